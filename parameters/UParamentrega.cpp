#include "parameters/UParamentrega.h"

namespace UParamentrega {

RTL_PUBLISHED(TParamentrega, Entregasofaturado, Solicitasenhadesbloqmotorista, Alteraitemaposentrega,
              Controlapesoveiculo, Horarioinicioseg_a_sexta, Horariofinalseg_a_sexta, Horarioiniciosabado,
              Horariofinalsabado, Horarioiniciodomingo, Horariofinaldomingo, Senhaalteraitemaposentrega,
              Senhadesbloqueiomotorista, Senhacontrolepesoveiculo, Senhavalorfretesuperior, Senhareemissaovalefrete,
              Senhaliberaentregaloja, Senhacancelasaidaveiculo, Senhatrocaveiculo, Senhacancelafechamento,
              Contacaixafrete, Centrocustofrete, Bloqueiaitemaposentrega, Bloqueiapesoacima,
              Naoimprimefreteentregaparcial, Diasfiltroreemissaovalefrete, Desabbotoesexpedicao, Utilizatipoproduto,
              Cdoperdentrouf, Cdoperforauf, Numviasvalefrete, Desabmarcadesmarca, Remontadefineentrega,
              Solicitaimpressao, Utilizachecklist, Intervaloimpressoespendentes, Montacargaveictemp,
              Imprimeitensbaixados, Imprimeentregafinalpdv, Qtdviastipo_r, Qtdviastipo_l, Qtdviastipo_c, Qtdviastipo_e,
              Qtdviastipo_s, Qtdviastipo_d, Qtdviasobscompra, Imprimesaldoestoque, Incluiitemdetroca, Imprimefabricante,
              Entregaitensoutrafilial, Transferestoqentregoutrempresa, Unidadecaminhao, Gerarecebercontrentrega,
              Geraentregacliavulso, Obrigafretemontagedecarga, Usalotenfentrega, Cstdentrouf, Cstforauf,
              Imprimirvolumes, Unidadesespecificas, Modelorelatorioexpinterna, AbateItemTroca,
              RegraQtdInformadaMenorTrocada, OcultarItensEntreguesExpedicao, Visualizaprecosreldistribuicao,
              Exibeprevendasemfinanceiro, EntregaApenasComDocFiscal)
RTL_PUBLISHED(TColParamentrega)

} // namespace UParamentrega
