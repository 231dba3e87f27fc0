#include "parameters/UParapag.h"

namespace UParapag {

RTL_PUBLISHED(TParapag, Usardtmov, Opentdocpagar, Opliqdocpagar, Numeroap, Exigeap, Entbcocart, Codcartnomi, Codcartfor,
              Codcartcomp, Codbancopad, Codagenpad, Contapad, Peddtentrada, Pedjurosmulta, Utdt_vencini, Infcentrocusto,
              Predatadolancamoviban, Liberadataemissao, Contacxjurosrel, Emitereciboliqind, Liqchgeracxunico,
              Liqloteumdoctobanco, Predatgerarcaixa2forma, Usafiliaisliqcheque, Manterobservacaodocto,
              Imprimirobsrecibo, Permiteliqdatainfemissao, Permiteparcelaspagardatasiguais, Informarhistoricoentdoc,
              Ent_doc_varias_filiais, Txinadimplencia, PermiteCntCaixaLiquidacao)
RTL_PUBLISHED(TColParapag)

} // namespace UParapag
