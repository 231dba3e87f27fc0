#pragma once
// A fingerprint reader of our own for tests: it is switched on and off on request, and a test "lays a
// finger" by naming the template the capture reads. Identification matches that template exactly against
// the candidates' three stored ones, as a real reader's SDK compares its templates.
//
//   auto leitor = std::make_unique<TestSupport::TLeitorBiometricoSimulado>();
//   auto *l = leitor.get();
//   ClassSenhaBiometrica::setObjSenhaBiometrica(std::move(leitor));
//   l->ColocaDedo(QStringLiteral("DIGITAL-ANA"));   // runs OnBeforeCapture / OnAfterCapture
#include "foundation/approval/ClassSenhaBiometrica.h"
#include <QString>

namespace TestSupport {

class TLeitorBiometricoSimulado : public ClassSenhaBiometrica::TSenhaBiometrica {
public:
    // ---- script
    bool LigaComSucesso = true;    // what FAtivar answers
    bool DesligaComSucesso = true; // what FDesativar answers
    QString ErroAoLigar;           // when set, FAtivar raises it
    QString MensagemCaptura = QStringLiteral("Digital capturada.");

    // ---- what was asked of it
    int Ativacoes = 0;
    int Desativacoes = 0;
    int Finalizacoes = 0;
    int Verificacoes = 0;
    ClassSenhaBiometrica::TStatusLeitor UltimoStatusPedido = ClassSenhaBiometrica::sNone;

    void setLigado(bool value) { FLigado = value; }

    // A finger laid on the reader: its template is `digital`. Calls the capture events as a reader does.
    void ColocaDedo(const QString &digital);

    void IniciaCaptura(ClassSenhaBiometrica::TStatusLeitor vfStatus) override;
    std::unique_ptr<ClassSenhaBiometrica::TUsuarioBiometrico>
    FVerificaUsuario(const ClassSenhaBiometrica::TColecaoUsuarioBiometrico &ColecaoUsuario) override;
    QString FGetDigital() override { return FCapturada; }

protected:
    bool GetAtivo() const override { return FLigado; }
    int GetNumLeitores() const override { return 1; }
    int GetLeitorAtual() const override { return FLigado ? 0 : -1; }
    QString GetNumSerie() const override { return QStringLiteral("SIM-0001"); }
    bool FAtivar() override;
    bool FDesativar() override;

private:
    bool FLigado = false;
    QString FCapturada;
};

} // namespace TestSupport
