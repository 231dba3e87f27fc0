#pragma once
// One row of AUDITORIA, the audit of sale-document cancellations: who cancelled which document, with
// which supervisor approval and why.
// The order's document type is the parameters' enumeration, stored as its ordinal in the same column the
// sales screens write, so this record reaches up into parameters/ for that one type on purpose.
#include "parameters/UEnumerations.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UAuditoria {

// What was cancelled; stored as the ordinal.
enum TTipoAcao {
    taCancelamento,
    taCancelamentoCFe,
    taCancelamentoNFCe,
    taCancelamentoVendaAtual,
    taCancelamentoSistema
};
RTL_ENUM(TTipoAcao, taCancelamento, taCancelamentoCFe, taCancelamentoNFCe, taCancelamentoVendaAtual,
         taCancelamentoSistema)

enum TTipoAuditoria { taPedido };
RTL_ENUM(TTipoAuditoria, taPedido)

class TAuditoria : public Rtl::TPersistent {
    RTL_CLASS(TAuditoria, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Id)
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, Tipopedido)
    RTL_PROPERTY(QString, Codpedido)
    RTL_PROPERTY(QString, Numnf)
    RTL_PROPERTY(QString, Serie)
    RTL_PROPERTY(QString, Codempresapedido)
    RTL_PROPERTY(QString, Codcliente)
    RTL_PROPERTY(QString, Codvendedor)
    RTL_PROPERTY(Rtl::TDateTime, Datafaturamento)
    RTL_PROPERTY(QString, Codempresaimportado)
    RTL_PROPERTY(QString, Tipopedidoimportado)
    RTL_PROPERTY(QString, Codpedidoimportado)
    RTL_PROPERTY(double, Valor)
    RTL_PROPERTY(QString, Motivo)
    RTL_PROPERTY(TTipoAcao, Acao)
    RTL_PROPERTY(TTipoAuditoria, Tipo)
    RTL_PROPERTY(QString, Usuario)
    RTL_PROPERTY(QString, Usuariosolicitante)
    RTL_PROPERTY(QString, Usuarioalcada)
    RTL_PROPERTY(QString, Tipoliberacao)
    RTL_PROPERTY(Rtl::TDateTime, Data)
    RTL_PROPERTY(QString, Hora)
    RTL_PROPERTY(QString, Sistema)
    RTL_PROPERTY(QString, Observacao)
    RTL_PROPERTY(UEnumerations::TTipoDocumentoPedido, Tipodocumentopedido)
};

using PAuditoria = std::shared_ptr<TAuditoria>;

// Shares its records with whoever else holds them.
class TColAuditoria : public Rtl::TObjectList<TAuditoria> {
    RTL_CLASS(TColAuditoria, Rtl::TObjectList<TAuditoria>)
public:
    const PAuditoria &Retorna(int pIndex) const { return Items(pIndex); }
    int Adiciona(PAuditoria pAuditoria) { return Add(std::move(pAuditoria)); }
};

} // namespace UAuditoria
