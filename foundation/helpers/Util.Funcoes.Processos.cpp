// Commands and the processes they start.
#include "foundation/helpers/Util.Funcoes.h"
#include "foundation/helpers/Util.Funcoes.Internos.h"
#include "platform/os/Process.h"
#include "platform/os/Window.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStringDecoder>
#include <QThread>
#include <mutex>

namespace Util::Funcoes {

using Rtl::Trim;

// ====================================================================================================
// Processes

namespace {

// Removes the record when the call that started the process ends, whatever way it ends.
class TRemoveAoSair {
public:
    TRemoveAoSair(std::function<void()> acao) : FAcao(std::move(acao)) {}
    ~TRemoveAoSair() { FAcao(); }
    TRemoveAoSair(const TRemoveAoSair &) = delete;
    TRemoveAoSair &operator=(const TRemoveAoSair &) = delete;

private:
    std::function<void()> FAcao;
};

} // namespace

bool TFuncoes::ExecComando(const QString &pComando)
{
    QString programa;
    QStringList argumentos;
    return Os::SplitCommandLine(pComando, programa, argumentos) && ExecComando(programa, argumentos);
}

bool TFuncoes::ExecComando(const QString &pPrograma, const QStringList &pArgumentos)
{
    return ExecComandoECapturaSaida(pPrograma, pArgumentos, nullptr, QString());
}

bool TFuncoes::ExecComandoECapturaSaida(const QString &pComando,
                                        const TCallBackSaida_ExecComando &pCallBackSaida_ExecComando,
                                        const QString &pCaminhoArquivoSaida_ExecComando)
{
    QString programa;
    QStringList argumentos;
    return Os::SplitCommandLine(pComando, programa, argumentos) &&
        ExecComandoECapturaSaida(programa, argumentos, pCallBackSaida_ExecComando, pCaminhoArquivoSaida_ExecComando);
}

bool TFuncoes::ExecComandoECapturaSaida(const QString &pPrograma, const QStringList &pArgumentos,
                                        const TCallBackSaida_ExecComando &pCallBackSaida_ExecComando,
                                        const QString &pCaminhoArquivoSaida_ExecComando)
{
    if (FEstado->Bloqueia)
        return false;
    const QString caminho = Os::FindProgram(pPrograma);
    if (caminho.isEmpty())
        return false;

    const bool capturar = pCallBackSaida_ExecComando || !Trim(pCaminhoArquivoSaida_ExecComando).isEmpty();
    // The output file is created before anything starts, so a file that cannot be written starts nothing.
    QFile arquivo;
    if (!Trim(pCaminhoArquivoSaida_ExecComando).isEmpty()) {
        arquivo.setFileName(Trim(pCaminhoArquivoSaida_ExecComando));
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Rtl::EInOutError(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2")
                                       .arg(arquivo.fileName(), arquivo.errorString()));
    }

    QProcess processo;
    processo.setProgram(caminho);
    processo.setArguments(pArgumentos);
    processo.setStandardInputFile(QProcess::nullDevice());
    if (capturar) {
        processo.setProcessChannelMode(QProcess::MergedChannels);
    } else {
        processo.setStandardOutputFile(QProcess::nullDevice());
        processo.setStandardErrorFile(QProcess::nullDevice());
    }

    auto registro = std::make_shared<TEstado::TRegistro>();
    {
        std::lock_guard<std::mutex> lock(FEstado->Mutex);
        if (FEstado->Bloqueia)
            return false;
        processo.start();
        if (!processo.waitForStarted(-1))
            return false;
        registro->Info.ProcessName = caminho;
        registro->Info.ProcessInfo.dwProcessId = processo.processId();
        FEstado->Processos.push_back(registro);
    }
    TRemoveAoSair remove([this, registro] { FEstado->Remove(registro); });

    QStringDecoder decodificador(QStringDecoder::System);
    auto repassa = [&](const QByteArray &dados) {
        if (dados.isEmpty())
            return;
        const QString texto = decodificador.decode(dados);
        if (texto.isEmpty())
            return;
        if (pCallBackSaida_ExecComando)
            pCallBackSaida_ExecComando(texto);
        if (arquivo.isOpen()) {
            arquivo.write(texto.toUtf8());
            arquivo.flush();
        }
    };

    while (processo.state() != QProcess::NotRunning) {
        if (registro->Finalizar)
            processo.kill();
        if (capturar)
            processo.waitForReadyRead(100);
        else
            processo.waitForFinished(100);
        if (capturar)
            repassa(processo.readAll());
    }
    if (capturar)
        repassa(processo.readAll());
    arquivo.close();

    // A process ended by FinalizarProcessos_ExecComando was killed, so it did not exit normally; one that
    // had already finished keeps its own answer.
    return processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0;
}

void TFuncoes::FinalizarProcessos_ExecComando(int pSegundosBloqueioNovosProcessos_ExecComando)
{
    const bool bloqueia = pSegundosBloqueioNovosProcessos_ExecComando >= 0;
    if (bloqueia) {
        std::lock_guard<std::mutex> lock(FEstado->Mutex);
        FEstado->Bloqueia = true;
    }
    TRemoveAoSair libera([&] {
        if (!bloqueia)
            return;
        QThread::sleep(static_cast<unsigned long>(pSegundosBloqueioNovosProcessos_ExecComando));
        FEstado->Bloqueia = false;
    });
    for (;;) {
        bool esvaziou = false;
        {
            std::lock_guard<std::mutex> lock(FEstado->Mutex);
            if (FEstado->Processos.empty())
                break;
            // The call that started the process ends it at once and releases it.
            FEstado->Processos.front()->Finalizar = true;
            FEstado->Processos.erase(FEstado->Processos.begin());
            esvaziou = FEstado->Processos.empty();
        }
        if (esvaziou)
            QThread::msleep(1000);
    }
}

QList<TInfoProcesso_ExecComando> TFuncoes::InfoProcessos_ExecComando() const
{
    std::lock_guard<std::mutex> lock(FEstado->Mutex);
    QList<TInfoProcesso_ExecComando> r;
    for (const auto &registro : FEstado->Processos)
        r << registro->Info;
    return r;
}

bool TFuncoes::BloqueiaNovosProcessos_ExecComando() const
{
    return FEstado->Bloqueia;
}

qint64 TFuncoes::CriaProcesso(const QString &pCommand) const
{
    QString programa;
    QStringList argumentos;
    if (!Os::SplitCommandLine(pCommand, programa, argumentos))
        return 0;
    return Os::StartDetached(programa, argumentos);
}

QString TFuncoes::RetornaNomeProcessoDoProcessInformation(const TProcessInformation &pProcessInformation) const
{
    return RetornaNomeProcessoDoPID(pProcessInformation.dwProcessId);
}

QString TFuncoes::RetornaNomeProcessoDoPID(qint64 pProcessID) const
{
    return pProcessID > 0 ? Os::ProcessExePath(pProcessID) : QString();
}

int TFuncoes::QuantidaProcessoRodando(const QString &pNome) const
{
    int quantidade = 0;
    for (qint64 pid : Os::ProcessIds())
        if (Os::ProcessImageName(pid).compare(pNome, Qt::CaseInsensitive) == 0 && Os::ProcessRunning(pid))
            ++quantidade;
    return quantidade;
}

bool TFuncoes::ProcessoExiste(const QString &pExeName, qint64 pIDProcesso) const
{
    if (pIDProcesso < 0 || !Os::ProcessRunning(pIDProcesso))
        return false;
    return Rtl::AnsiUpperCase(Os::ProcessImageName(pIDProcesso)).contains(Rtl::AnsiUpperCase(pExeName));
}

quintptr TFuncoes::GetHWNDFromPID(qint64 pId) const
{
    return Os::TopLevelWindowOfProcess(pId);
}

void TFuncoes::SetaFocoProcessoExterno(quintptr pHandle) const
{
    Os::RestoreAndActivateWindow(pHandle);
}

void TFuncoes::FinalizarProcessoPeloNome(const QString &pNomeProcesso) const
{
    if (Trim(pNomeProcesso).isEmpty())
        return;
    for (qint64 pid : Os::ProcessIds())
        if (Os::ProcessImageName(pid).compare(pNomeProcesso, Qt::CaseInsensitive) == 0 && Os::ProcessRunning(pid))
            Os::KillProcessTree(pid);
}

void TFuncoes::FinalizarProcessoPeloPID(qint64 pProcessID) const
{
    if (pProcessID > 0)
        Os::KillProcessTree(pProcessID);
}

} // namespace Util::Funcoes
