#include "tests/support/LeitorBiometricoSimulado.h"
#include "platform/rtl/Exception.h"

using namespace ClassSenhaBiometrica;

namespace TestSupport {

void TLeitorBiometricoSimulado::ColocaDedo(const QString &digital)
{
    if (FBeforeCapture)
        FBeforeCapture(this);
    FCapturada = digital;
    FResultado = digital.isEmpty() ? rErro : rAceito;
    if (FAfterCapture) {
        // The handler may replace the events (or close the dialog that set them): call a copy.
        const TAfterCapture evento = FAfterCapture;
        evento(this, MensagemCaptura);
    }
}

void TLeitorBiometricoSimulado::IniciaCaptura(TStatusLeitor vfStatus)
{
    UltimoStatusPedido = vfStatus;
    TSenhaBiometrica::IniciaCaptura(vfStatus);
}

std::unique_ptr<TUsuarioBiometrico>
TLeitorBiometricoSimulado::FVerificaUsuario(const TColecaoUsuarioBiometrico &ColecaoUsuario)
{
    ++Verificacoes;
    if (FCapturada.isEmpty())
        return nullptr;
    for (int i = 0; i < ColecaoUsuario.Count(); ++i) {
        const TUsuarioBiometrico *c = ColecaoUsuario.getUsuario(i);
        const TDigitais &d = c->Digitais();
        if (d.Digital1 == FCapturada || d.Digital2 == FCapturada || d.Digital3 == FCapturada) {
            auto copia = std::make_unique<TUsuarioBiometrico>();
            copia->setUsuario(c->Usuario());
            copia->setSenha(c->Senha());
            copia->setDigitais(d);
            return copia;
        }
    }
    return nullptr;
}

bool TLeitorBiometricoSimulado::FAtivar()
{
    ++Ativacoes;
    if (!ErroAoLigar.isEmpty())
        throw Rtl::Exception(ErroAoLigar);
    if (LigaComSucesso)
        FLigado = true;
    return LigaComSucesso;
}

bool TLeitorBiometricoSimulado::FDesativar()
{
    ++Desativacoes;
    if (DesligaComSucesso)
        FLigado = false;
    return DesligaComSucesso;
}

} // namespace TestSupport
