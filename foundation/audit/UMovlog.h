#pragma once
// One row of the audit trail MOVLOG, its list, and the kinds of audited action.
#include "platform/rtl/DateTime.h"
#include <QString>
#include <memory>
#include <vector>

namespace UMovlog {

// The ordinals are the callers' (some pass them as numbers).
enum TTipoAcaoLog {
    tpInclusao,
    tpExclusao,
    tpAlteracao,
    tpDesativou,
    tpLiquidacao,
    tpProtesto,
    tpProrrogacao,
    tpTransferencia,
    tpEstorno,
    tpLiberacao,
    tpRecusa,
    tpReimpressao,
    tpAcessoRemoto,
    tpErro,
    tpConferencia
};

// The ACAO text of an action ("Inclusão", ..., "Reimpressao" without its accent); empty for an ordinal
// outside the enumeration.
QString TextoAcaoLog(TTipoAcaoLog pAcao);

class TMovlog {
public:
    const QString &Nometab() const { return vNometab; }
    void setNometab(const QString &v) { vNometab = v; }
    const QString &Chave() const { return vChave; }
    void setChave(const QString &v) { vChave = v; }
    const QString &Acao() const { return vAcao; }
    void setAcao(const QString &v) { vAcao = v; }
    const QString &Usuario() const { return vUsuario; }
    void setUsuario(const QString &v) { vUsuario = v; }
    Rtl::TDateTime Data() const { return vData; }
    void setData(Rtl::TDateTime v) { vData = v; }
    const QString &Hora() const { return vHora; }
    void setHora(const QString &v) { vHora = v; }
    const QString &Sistema() const { return vSistema; }
    void setSistema(const QString &v) { vSistema = v; }
    const QString &Observacao() const { return vObservacao; }
    void setObservacao(const QString &v) { vObservacao = v; }

private:
    QString vNometab;
    QString vChave;
    QString vAcao;
    QString vUsuario;
    Rtl::TDateTime vData;
    QString vHora;
    QString vSistema;
    QString vObservacao;
};

using PMovlog = std::shared_ptr<TMovlog>;

class TColMovlog {
public:
    int Count() const { return static_cast<int>(FItens.size()); }
    // Raises for an index out of range.
    const PMovlog &FRetorna(int pIndex) const;
    void PAdiciona(PMovlog pObjMovlog) { FItens.push_back(std::move(pObjMovlog)); }
    // A new row with those values, appended.
    void Adiciona(const QString &pTabela, const QString &pChave, const QString &pTipo, const QString &pObservacao);

    auto begin() const { return FItens.cbegin(); }
    auto end() const { return FItens.cend(); }

private:
    std::vector<PMovlog> FItens;
};

} // namespace UMovlog
