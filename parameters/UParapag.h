#pragma once
// The payables parameters of the installation: the one row of PARAPAG, and its list.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParapag {

// Every property also reads and writes as RetornaName()/DefineName().
class TParapag : public Rtl::TPersistent {
    RTL_CLASS(TParapag, Rtl::TPersistent)
public:
    // Texts empty, numbers and dates 0, booleans false.
    TParapag() = default;

    PARAM_PROPERTY(QString, Usardtmov)
    PARAM_PROPERTY(QString, Opentdocpagar)
    PARAM_PROPERTY(QString, Opliqdocpagar)
    PARAM_PROPERTY(QString, Numeroap)
    PARAM_PROPERTY(QString, Exigeap)
    PARAM_PROPERTY(QString, Entbcocart)
    PARAM_PROPERTY(QString, Codcartnomi)
    PARAM_PROPERTY(QString, Codcartfor)
    PARAM_PROPERTY(QString, Codcartcomp)
    PARAM_PROPERTY(QString, Codbancopad)
    PARAM_PROPERTY(QString, Codagenpad)
    PARAM_PROPERTY(QString, Contapad)
    PARAM_PROPERTY(QString, Peddtentrada)
    PARAM_PROPERTY(QString, Pedjurosmulta)
    PARAM_PROPERTY(QString, Utdt_vencini)
    PARAM_PROPERTY(QString, Infcentrocusto)
    PARAM_PROPERTY(QString, Predatadolancamoviban)
    PARAM_PROPERTY(QString, Liberadataemissao)
    PARAM_PROPERTY(QString, Contacxjurosrel)
    PARAM_PROPERTY(QString, Emitereciboliqind)
    PARAM_PROPERTY(QString, Liqchgeracxunico)
    PARAM_PROPERTY(int, Liqloteumdoctobanco)
    PARAM_PROPERTY(QString, Predatgerarcaixa2forma)
    PARAM_PROPERTY(QString, Usafiliaisliqcheque)
    PARAM_PROPERTY(QString, Manterobservacaodocto)
    PARAM_PROPERTY(QString, Imprimirobsrecibo)
    PARAM_PROPERTY(QString, Permiteliqdatainfemissao)
    PARAM_PROPERTY(QString, Permiteparcelaspagardatasiguais)
    PARAM_PROPERTY(QString, Informarhistoricoentdoc)
    PARAM_PROPERTY(QString, Ent_doc_varias_filiais)
    PARAM_PROPERTY(double, Txinadimplencia)
    PARAM_PROPERTY(int, PermiteCntCaixaLiquidacao)
};

// Does not own its records beyond the shared references it holds.
class TColParapag : public Rtl::TObjectList<TParapag> {
    RTL_CLASS(TColParapag, Rtl::TObjectList<TParapag>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParapag> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TParapag> pObj) { Add(std::move(pObj)); }
};

} // namespace UParapag
