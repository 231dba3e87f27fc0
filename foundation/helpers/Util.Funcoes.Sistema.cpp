// Machine, operating system, disks, services and network.
#include "foundation/helpers/Util.Funcoes.h"
#include "platform/os/Machine.h"
#include "platform/os/Network.h"
#include "platform/os/Os.h"
#include "platform/os/Service.h"
#include "platform/os/Window.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace Util::Funcoes {

using Rtl::Trim;

// ====================================================================================================
// Machine and operating system

QString TFuncoes::RetornaNomeMaquina() const
{
    const QString nome = qEnvironmentVariable("COMPUTERNAME");
    return nome.isEmpty() ? Os::HostName() : nome;
}

QString TFuncoes::NomeComputador() const
{
    return Os::HostName();
}

QString TFuncoes::RetornaNomeUsuarioMaquina() const
{
    for (const char *variavel : {"USERNAME", "USER", "LOGNAME"})
        if (const QString nome = qEnvironmentVariable(variavel); !nome.isEmpty())
            return nome;
    return Os::LoggedUserName();
}

QString TFuncoes::UsuarioLogadoWindows() const
{
    return Os::LoggedUserName();
}

QString TFuncoes::RetornaIPLocalMaquina() const
{
    return Os::LocalIPv4();
}

QString TFuncoes::RetornaCaminhoAplicacaoAtual() const
{
    return Os::ProgramDir();
}

QString TFuncoes::PathSystem() const
{
    return Os::SystemProgramsDir();
}

QString TFuncoes::RetornaModeloCPU() const
{
    QString modelo;
    if (!Os::CpuModel(modelo))
        return QStringLiteral("Erro ao obter informações da CPU");
    return modelo;
}

QString TFuncoes::RetornaSistemaOperacionalMaquina() const
{
    const QString nome = Os::OperatingSystemName();
    return nome.isEmpty() ? QStringLiteral("Não foi possível obter o nome do sistema operacional") : nome;
}

int TFuncoes::RetornaPorcetagemUsoCPU() const
{
    int percentual = 0;
    if (!Os::CpuUsagePercent(percentual))
        throw Rtl::Exception(QStringLiteral("Erro: não foi possível ler o uso do processador."));
    return percentual;
}

qint64 TFuncoes::RetornaTotalMemoriaRAMEmMegabytes() const
{
    qint64 total = 0, disponivel = 0;
    if (!Os::PhysicalMemory(total, disponivel))
        throw Rtl::Exception(QStringLiteral("Falha ao obter a informação sobre a memória total."));
    return total / 1048576;
}

qint64 TFuncoes::RetornaUsoMemoriaRAMEmMegabytes() const
{
    qint64 total = 0, disponivel = 0;
    if (!Os::PhysicalMemory(total, disponivel))
        throw Rtl::Exception(QStringLiteral("Falha ao obter a informação sobre a memória usada."));
    return total / 1048576 - disponivel / 1048576;
}

void TFuncoes::LigaDesligaCapsLock(bool pLigar) const
{
    bool ligado = false;
    if (Os::CapsLockState(ligado) && ligado == pLigar)
        return;
    Os::SetCapsLock(pLigar);
}

// ====================================================================================================
// Disk identification

QString TFuncoes::SerialNumHd() const
{
    const QString serial = SerialSmart();
    return serial.isEmpty() ? SerialVolume() : serial;
}

QString TFuncoes::SerialSmart() const
{
    return Trim(Os::DiskSerial());
}

QString TFuncoes::SerialVolume() const
{
    return Os::VolumeSerial();
}

// ====================================================================================================
// Services

bool TFuncoes::IniciarServico(const QString &pNomeServico) const
{
    return Os::StartService(pNomeServico);
}

bool TFuncoes::PararServico(const QString &pNomeServico) const
{
    return Os::StopService(pNomeServico);
}

Util::Enum::TStatusServico TFuncoes::VerificaServico(const QString &pNomeServico) const
{
    switch (Os::ServiceState(pNomeServico)) {
    case Os::TServiceState::NotInstalled: return Util::Enum::ssNaoInstalado;
    case Os::TServiceState::Running: return Util::Enum::ssEmExecucao;
    case Os::TServiceState::Stopped: return Util::Enum::ssParado;
    case Os::TServiceState::Paused: return Util::Enum::ssPausado;
    case Os::TServiceState::Unknown: break;
    }
    return Util::Enum::ssIndefinido;
}

// ====================================================================================================
// Network

bool TFuncoes::VerificaRedeConfigurada() const
{
    return Os::HasNetworkConnection();
}

bool TFuncoes::VerificaConexaoInternet() const
{
    const QString endereco = Os::Setting(QStringLiteral("TESTEINTERNETURL"), QStringLiteral("http://www.google.com/"));
    const int status = Os::HttpGetStatus(endereco, 3000, 3000, QByteArray(), 5);
    return status >= 200 && status <= 299;
}

bool TFuncoes::VerificaConectividade(const QString &pUrl) const
{
    const int status = Os::HttpGetStatus(pUrl, 60000, 30000, QByteArrayLiteral("InetURL:/1.0"), 10);
    return status == 200 || status == 300;
}

} // namespace Util::Funcoes
