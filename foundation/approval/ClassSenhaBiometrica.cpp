#include "foundation/approval/ClassSenhaBiometrica.h"
#include "platform/rtl/Exception.h"

namespace ClassSenhaBiometrica {

namespace {
std::unique_ptr<TSenhaBiometrica> &leitorGlobal()
{
    static std::unique_ptr<TSenhaBiometrica> leitor;
    return leitor;
}

const QString kDriver =
    QStringLiteral("Verifique se o mesmo possui seu respectivo driver instalado e se está conectado.");
} // namespace

TSenhaBiometrica *objSenhaBiometrica()
{
    return leitorGlobal().get();
}

void setObjSenhaBiometrica(std::unique_ptr<TSenhaBiometrica> leitor)
{
    leitorGlobal() = std::move(leitor);
}

// ---- candidates

int TColecaoUsuarioBiometrico::AdicionaUsuario(std::unique_ptr<TUsuarioBiometrico> Usuario)
{
    FItens.push_back(std::move(Usuario));
    return static_cast<int>(FItens.size()) - 1;
}

TUsuarioBiometrico *TColecaoUsuarioBiometrico::getUsuario(int Indice) const
{
    if (Indice < 0 || Indice >= Count())
        throw Rtl::Exception(QStringLiteral("Índice da lista fora dos limites (%1).").arg(Indice));
    return FItens[static_cast<size_t>(Indice)].get();
}

// ---- reader

TSenhaBiometrica::TSenhaBiometrica()
{
    FStatus = sNone;
    FResultado = rNone;
    ClearDigitais();
}

int TSenhaBiometrica::GetLeitorAtual() const
{
    return -1;
}
int TSenhaBiometrica::GetNumLeitores() const
{
    return 0;
}
QString TSenhaBiometrica::GetNumSerie() const
{
    return QString();
}
bool TSenhaBiometrica::GetAtivo() const
{
    return false;
}
bool TSenhaBiometrica::FAtivar()
{
    return false;
}
bool TSenhaBiometrica::FDesativar()
{
    return false;
}

void TSenhaBiometrica::IniciaCaptura(TStatusLeitor vfStatus)
{
    FStatus = vfStatus;
}

std::unique_ptr<TUsuarioBiometrico> TSenhaBiometrica::FVerificaUsuario(const TColecaoUsuarioBiometrico &)
{
    return nullptr;
}

QString TSenhaBiometrica::FGetDigital()
{
    return QString();
}

void TSenhaBiometrica::ClearDigitais()
{
    FDigitais = TDigitais();
}

void TSenhaBiometrica::FinalizaCaptura()
{
    FStatus = sNone;
}

bool TSenhaBiometrica::AtivarLeitor()
{
    if (Ativo())
        return true;
    try {
        return FAtivar();
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Erro de comunicação com o leitor biométrico.\r") + kDriver +
                             QStringLiteral("\rNão será possível ativar o dispositivo.\rErro: ") +
                             Rtl::ExceptionMessage(e));
    }
}

bool TSenhaBiometrica::Desativa()
{
    try {
        return FDesativar();
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Erro de comunicação com leitor biométrico.\r") + kDriver +
                             QStringLiteral("\rNão será possível desativar o dispositivo.\rErro: ") +
                             Rtl::ExceptionMessage(e));
    }
}

bool TSenhaBiometrica::DesativarLeitor()
{
    if (!Ativo())
        return true;
    return Desativa();
}

bool TSenhaBiometrica::ReAtivarLeitor()
{
    if (!Desativa())
        return false;
    return AtivarLeitor();
}

} // namespace ClassSenhaBiometrica
