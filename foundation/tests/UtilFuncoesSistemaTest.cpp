// Machine, disks, processes, services, files and network of the newer helper class.
#include <gtest/gtest.h>
#include "foundation/helpers/Util.Funcoes.h"
#include "platform/os/Machine.h"
#include "platform/os/Os.h"
#include "platform/os/Process.h"
#include "platform/os/Window.h"
#include "platform/rtl/Exception.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <thread>
#include <unistd.h>

using TestSupport::Espera;
using TestSupport::GravaArquivo;
using TestSupport::LeArquivo;
using TestSupport::MensagemDe;
using TestSupport::TDorminhoco;
using Util::Funcoes::TFuncoes;
using Util::Funcoes::TInfoProcesso_ExecComando;

namespace {

TFuncoes &F()
{
    return TFuncoes::get();
}

class UtilFuncoesSistema : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::EnsureApplication(true); }
    void TearDown() override { Os::SetSystemRoot(QString()); }
};

} // namespace

// ---- machine ----

TEST_F(UtilFuncoesSistema, NomesDaMaquinaEDoUsuario)
{
    const QByteArray computador = qgetenv("COMPUTERNAME");
    const QByteArray usuario = qgetenv("USERNAME");
    qputenv("COMPUTERNAME", "CAIXA01");
    qputenv("USERNAME", "operador");
    EXPECT_EQ(F().RetornaNomeMaquina(), QStringLiteral("CAIXA01"));
    EXPECT_EQ(F().RetornaNomeUsuarioMaquina(), QStringLiteral("operador"));
    qunsetenv("COMPUTERNAME");
    qunsetenv("USERNAME");
    EXPECT_EQ(F().RetornaNomeMaquina(), F().NomeComputador());
    EXPECT_FALSE(F().NomeComputador().isEmpty());
    EXPECT_FALSE(F().RetornaNomeUsuarioMaquina().isEmpty());
    EXPECT_FALSE(F().UsuarioLogadoWindows().isEmpty());
    if (!computador.isNull())
        qputenv("COMPUTERNAME", computador);
    if (!usuario.isNull())
        qputenv("USERNAME", usuario);

    const QString ip = F().RetornaIPLocalMaquina();
    if (!ip.isEmpty())
        EXPECT_EQ(QHostAddress(ip).protocol(), QAbstractSocket::IPv4Protocol) << ip.toStdString();
    EXPECT_EQ(F().RetornaCaminhoAplicacaoAtual(), Os::ProgramDir());
    EXPECT_TRUE(F().PathSystem().endsWith(QLatin1Char('/')));
}

TEST_F(UtilFuncoesSistema, FatosDaMaquinaLidosDoSistema)
{
    QTemporaryDir raiz;
    GravaArquivo(raiz.filePath(QStringLiteral("proc/cpuinfo")),
                 "processor\t: 0\nvendor_id\t: Teste\nmodel name\t: Processador Teste 3000\n\nprocessor\t: 1\n");
    GravaArquivo(raiz.filePath(QStringLiteral("proc/meminfo")),
                 "MemTotal:        8388608 kB\nMemFree:          100000 kB\nMemAvailable:    2097152 kB\n");
    GravaArquivo(raiz.filePath(QStringLiteral("etc/os-release")),
                 "NAME=\"Teste\"\nPRETTY_NAME=\"Distribuição Teste 1.0\"\n");
    GravaArquivo(raiz.filePath(QStringLiteral("proc/stat")), "cpu  100 0 100 800 0 0 0 0 0 0\ncpu0 1 1 1 1\n");
    Os::SetSystemRoot(raiz.path());

    EXPECT_EQ(F().RetornaModeloCPU(), QStringLiteral("Processador Teste 3000"));
    EXPECT_EQ(F().RetornaTotalMemoriaRAMEmMegabytes(), 8192);
    EXPECT_EQ(F().RetornaUsoMemoriaRAMEmMegabytes(), 6144);
    EXPECT_EQ(F().RetornaSistemaOperacionalMaquina(), QString::fromUtf8("Distribuição Teste 1.0"));
    EXPECT_EQ(F().RetornaPorcetagemUsoCPU(), 0); // the counters did not move

    // Nothing readable.
    QTemporaryDir vazia;
    Os::SetSystemRoot(vazia.path());
    EXPECT_EQ(F().RetornaModeloCPU(), QString::fromUtf8("Erro ao obter informações da CPU"));
    EXPECT_EQ(F().RetornaSistemaOperacionalMaquina(),
              QString::fromUtf8("Não foi possível obter o nome do sistema operacional"));
    EXPECT_EQ(MensagemDe([] { F().RetornaTotalMemoriaRAMEmMegabytes(); }),
              QString::fromUtf8("Falha ao obter a informação sobre a memória total."));
    EXPECT_EQ(MensagemDe([] { F().RetornaUsoMemoriaRAMEmMegabytes(); }),
              QString::fromUtf8("Falha ao obter a informação sobre a memória usada."));
    EXPECT_TRUE(MensagemDe([] { F().RetornaPorcetagemUsoCPU(); }).startsWith(QLatin1String("Erro: ")));

    // The real machine.
    Os::SetSystemRoot(QString());
    EXPECT_NE(F().RetornaModeloCPU(), QString::fromUtf8("Erro ao obter informações da CPU"));
    EXPECT_GT(F().RetornaTotalMemoriaRAMEmMegabytes(), 0);
    const int cpu = F().RetornaPorcetagemUsoCPU();
    EXPECT_GE(cpu, 0);
    EXPECT_LE(cpu, 100);
}

TEST_F(UtilFuncoesSistema, IdentificacaoDoDisco)
{
    // A fake system: the root file system on /dev/vda1, a partition of the disk vda.
    QTemporaryDir raiz;
    const QString r = raiz.path() + QLatin1Char('/');
    GravaArquivo(r + QStringLiteral("proc/self/mountinfo"),
                 "22 28 0:21 / /proc rw - proc proc rw\n28 1 254:1 / / rw,relatime - ext4 /dev/vda1 rw\n");
    QDir().mkpath(r + QStringLiteral("sys/devices/virtio1/block/vda/device"));
    GravaArquivo(r + QStringLiteral("sys/devices/virtio1/block/vda/vda1/partition"), "1\n");
    GravaArquivo(r + QStringLiteral("sys/devices/virtio1/block/vda/dev"), "254:0\n");
    QDir().mkpath(r + QStringLiteral("sys/dev/block"));
    QDir().mkpath(r + QStringLiteral("sys/class/block"));
    QDir().mkpath(r + QStringLiteral("sys/block"));
    QFile::link(QStringLiteral("../../devices/virtio1/block/vda/vda1"), r + QStringLiteral("sys/dev/block/254:1"));
    QFile::link(QStringLiteral("../../devices/virtio1/block/vda/vda1"), r + QStringLiteral("sys/class/block/vda1"));
    QFile::link(QStringLiteral("../../devices/virtio1/block/vda"), r + QStringLiteral("sys/class/block/vda"));
    QFile::link(QStringLiteral("../devices/virtio1/block/vda"), r + QStringLiteral("sys/block/vda"));
    Os::SetSystemRoot(raiz.path());

    // Nothing identifies disk or file system.
    EXPECT_EQ(F().SerialSmart(), QString());
    EXPECT_EQ(F().SerialNumHd(), QString());

    // The machine id, when the file system has no id.
    GravaArquivo(r + QStringLiteral("etc/machine-id"), "0123456789abcdef0123456789abcdef\n");
    EXPECT_EQ(F().SerialVolume(), QStringLiteral("01234567"));
    EXPECT_EQ(F().SerialNumHd(), QStringLiteral("01234567"));

    // The file system's UUID: eight hexadecimal digits, as the volume serial.
    QDir().mkpath(r + QStringLiteral("dev/disk/by-uuid"));
    QFile::link(QStringLiteral("../../vda1"),
                r + QStringLiteral("dev/disk/by-uuid/1b2c3d4e-aaaa-bbbb-cccc-ddddeeeeffff"));
    EXPECT_EQ(F().SerialVolume(), QStringLiteral("1B2C3D4E"));
    EXPECT_EQ(F().SerialNumHd(), QStringLiteral("1B2C3D4E"));

    // The serial number page of a SCSI/SATA disk.
    GravaArquivo(r + QStringLiteral("sys/devices/virtio1/block/vda/device/vpd_pg80"),
                 QByteArray("\x00\x80\x00\x0aSN-0000042", 14));
    EXPECT_EQ(F().SerialSmart(), QStringLiteral("SN-0000042"));
    EXPECT_EQ(F().SerialNumHd(), QStringLiteral("SN-0000042"));

    // The disk's own serial, trimmed.
    GravaArquivo(r + QStringLiteral("sys/devices/virtio1/block/vda/device/serial"), "   WD-ABC123  \n");
    EXPECT_EQ(F().SerialNumHd(), QStringLiteral("WD-ABC123"));

    // The real machine: the same text on every call.
    Os::SetSystemRoot(QString());
    EXPECT_EQ(F().SerialNumHd(), F().SerialNumHd());
}

// ---- processes ----

TEST_F(UtilFuncoesSistema, ExecutaComando)
{
    EXPECT_TRUE(F().ExecComando(QStringLiteral("/bin/true")));
    EXPECT_FALSE(F().ExecComando(QStringLiteral("/bin/false")));
    EXPECT_FALSE(F().ExecComando(QStringLiteral("/nao/existe/programa")));
    EXPECT_FALSE(F().ExecComando(QString()));
    EXPECT_TRUE(F().ExecComando(QStringLiteral("/bin/sh -c \"exit 0\"")));
    EXPECT_FALSE(F().ExecComando(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")}));
    EXPECT_TRUE(F().InfoProcessos_ExecComando().isEmpty());

    // The command line goes to the program, never through a shell.
    QTemporaryDir pasta;
    const QString marca = pasta.filePath(QStringLiteral("marca"));
    EXPECT_TRUE(F().ExecComando(QStringLiteral("/bin/echo a; touch ") + marca));
    EXPECT_FALSE(QFile::exists(marca));
}

TEST_F(UtilFuncoesSistema, CapturaSaida)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("saida.txt"));
    GravaArquivo(arquivo, "conteúdo antigo que deve sumir\n");
    QString recebido;
    EXPECT_TRUE(F().ExecComandoECapturaSaida(
        QStringLiteral("/bin/echo \"Olá mundo\""), [&](const QString &t) { recebido += t; },
        QStringLiteral(" ") + arquivo));
    EXPECT_EQ(recebido, QString::fromUtf8("Olá mundo\n"));
    EXPECT_EQ(LeArquivo(arquivo), QByteArray("Olá mundo\n"));

    // Standard error comes along; the exit code decides the answer.
    recebido.clear();
    EXPECT_FALSE(F().ExecComandoECapturaSaida(
        QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo saida; echo erro 1>&2; exit 2")},
        [&](const QString &t) { recebido += t; }, QString()));
    EXPECT_TRUE(recebido.contains(QLatin1String("saida\n")));
    EXPECT_TRUE(recebido.contains(QLatin1String("erro\n")));

    // Only the file; only the answer.
    const QString outro = pasta.filePath(QStringLiteral("outro.txt"));
    EXPECT_TRUE(F().ExecComandoECapturaSaida(QStringLiteral("/bin/echo 1 2 3"), nullptr, outro));
    EXPECT_EQ(LeArquivo(outro), QByteArray("1 2 3\n"));
    EXPECT_TRUE(F().ExecComandoECapturaSaida(QStringLiteral("/bin/echo nada"), nullptr, QString()));
    EXPECT_FALSE(F().ExecComandoECapturaSaida(QStringLiteral("/bin/false"), nullptr, QString()));

    // A file that cannot be created starts nothing.
    const QString marca = pasta.filePath(QStringLiteral("marca"));
    EXPECT_THROW(F().ExecComandoECapturaSaida(QStringLiteral("/usr/bin/touch ") + marca, nullptr,
                                              pasta.filePath(QStringLiteral("nao/existe/saida.txt"))),
                 Rtl::EInOutError);
    EXPECT_FALSE(QFile::exists(marca));
    EXPECT_TRUE(F().InfoProcessos_ExecComando().isEmpty());
}

TEST_F(UtilFuncoesSistema, FinalizaComandosEmAndamento)
{
    TDorminhoco dorme;
    std::atomic<int> resultado{-1};
    QElapsedTimer relogio;
    relogio.start();
    std::thread executor([&] { resultado = F().ExecComando(dorme.Caminho() + QStringLiteral(" 30")) ? 1 : 0; });

    ASSERT_TRUE(Espera([] { return F().InfoProcessos_ExecComando().size() == 1; }));
    const TInfoProcesso_ExecComando info = F().InfoProcessos_ExecComando().first();
    EXPECT_EQ(info.ProcessName, dorme.Caminho());
    EXPECT_TRUE(F().ProcessoExiste(dorme.Nome(), info.ProcessInfo.dwProcessId));
    EXPECT_EQ(F().RetornaNomeProcessoDoProcessInformation(info.ProcessInfo), dorme.Caminho());

    F().FinalizarProcessos_ExecComando();
    executor.join();
    EXPECT_EQ(resultado, 0); // an ended command did not succeed
    EXPECT_LT(relogio.elapsed(), 15000);
    EXPECT_FALSE(F().ProcessoExiste(dorme.Nome(), info.ProcessInfo.dwProcessId));
    EXPECT_TRUE(F().InfoProcessos_ExecComando().isEmpty());
    EXPECT_FALSE(F().BloqueiaNovosProcessos_ExecComando());
}

TEST_F(UtilFuncoesSistema, BloqueioDeNovosComandos)
{
    QTemporaryDir pasta;
    const QString marca = pasta.filePath(QStringLiteral("marca"));
    std::thread finalizador([] { F().FinalizarProcessos_ExecComando(2); });
    ASSERT_TRUE(Espera([] { return F().BloqueiaNovosProcessos_ExecComando(); }));
    EXPECT_FALSE(F().ExecComando(QStringLiteral("/usr/bin/touch ") + marca));
    EXPECT_FALSE(F().ExecComandoECapturaSaida(QStringLiteral("/usr/bin/touch ") + marca, nullptr, QString()));
    EXPECT_FALSE(QFile::exists(marca));
    finalizador.join();
    EXPECT_FALSE(F().BloqueiaNovosProcessos_ExecComando());
    EXPECT_TRUE(F().ExecComando(QStringLiteral("/usr/bin/touch ") + marca));
    EXPECT_TRUE(QFile::exists(marca));
}

TEST_F(UtilFuncoesSistema, ProcessosPorIdENome)
{
    TDorminhoco dorme;
    const qint64 pid = F().CriaProcesso(QStringLiteral("\"") + dorme.Caminho() + QStringLiteral("\" 30"));
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(F().ProcessoExiste(dorme.Nome().toUpper(), pid));
    EXPECT_TRUE(F().ProcessoExiste(QStringLiteral("dorme"), pid));
    EXPECT_FALSE(F().ProcessoExiste(QStringLiteral("outro"), pid));
    EXPECT_FALSE(F().ProcessoExiste(dorme.Nome(), -1));
    EXPECT_EQ(F().RetornaNomeProcessoDoPID(pid), dorme.Caminho());
    EXPECT_EQ(F().RetornaNomeProcessoDoPID(-5), QString());
    EXPECT_EQ(F().QuantidaProcessoRodando(dorme.Nome()), 1);

    F().FinalizarProcessoPeloPID(pid);
    EXPECT_TRUE(Espera([&] { return !F().ProcessoExiste(dorme.Nome(), pid); }));
    EXPECT_EQ(F().QuantidaProcessoRodando(dorme.Nome()), 0);

    EXPECT_EQ(F().CriaProcesso(QStringLiteral("/nao/existe")), 0);
    EXPECT_EQ(F().CriaProcesso(QString()), 0);
    const QByteArray linhaDeComando = LeArquivo(QStringLiteral("/proc/self/cmdline"));
    EXPECT_EQ(QFileInfo(F().RetornaNomeProcessoDoPID(::getpid())).fileName(),
              QFileInfo(QString::fromLocal8Bit(linhaDeComando.left(linhaDeComando.indexOf('\0')))).fileName());
}

TEST_F(UtilFuncoesSistema, FinalizaArvoreDeProcessos)
{
    TDorminhoco dorme;
    // A shell with two children of that name: by id the whole tree goes.
    const QString script = QStringLiteral("\"%1\" 30 & \"%1\" 30 & wait").arg(dorme.Caminho());
    QStringList argumentos{QStringLiteral("-c"), script};
    const qint64 shell = Os::StartDetached(QStringLiteral("/bin/sh"), argumentos);
    ASSERT_GT(shell, 0);
    ASSERT_TRUE(Espera([&] { return F().QuantidaProcessoRodando(dorme.Nome()) == 2; }));
    F().FinalizarProcessoPeloPID(shell);
    EXPECT_TRUE(Espera([&] { return F().QuantidaProcessoRodando(dorme.Nome()) == 0 && !Os::ProcessRunning(shell); }));

    // By name: every process of that executable.
    const qint64 a = F().CriaProcesso(dorme.Caminho() + QStringLiteral(" 30"));
    const qint64 b = F().CriaProcesso(dorme.Caminho() + QStringLiteral(" 30"));
    ASSERT_TRUE(a > 0 && b > 0);
    ASSERT_TRUE(Espera([&] { return F().QuantidaProcessoRodando(dorme.Nome().toUpper()) == 2; }));
    F().FinalizarProcessoPeloNome(dorme.Nome().toUpper());
    EXPECT_TRUE(Espera([&] { return F().QuantidaProcessoRodando(dorme.Nome()) == 0; }));
}

TEST_F(UtilFuncoesSistema, Servicos)
{
    if (!QFileInfo::exists(QStringLiteral("/run/systemd/system"))) {
        // No service manager: nothing can be known or done.
        EXPECT_EQ(F().VerificaServico(QStringLiteral("cron")), Util::Enum::ssIndefinido);
        EXPECT_FALSE(F().IniciarServico(QStringLiteral("plovant-nao-existe")));
        EXPECT_FALSE(F().PararServico(QStringLiteral("plovant-nao-existe")));
        return;
    }
    EXPECT_EQ(F().VerificaServico(QStringLiteral("plovant-nao-existe-%1").arg(::getpid())), Util::Enum::ssNaoInstalado);
    EXPECT_FALSE(F().IniciarServico(QStringLiteral("plovant-nao-existe-%1").arg(::getpid())));
    EXPECT_EQ(F().VerificaServico(QStringLiteral("--help")), Util::Enum::ssNaoInstalado);
}

// ---- files ----

TEST_F(UtilFuncoesSistema, TamanhoDeArquivos)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("dados.bin"));
    GravaArquivo(arquivo, QByteArray(1234, 'x'));
    EXPECT_EQ(F().TamanhoArquivo(arquivo), 1234);
    EXPECT_EQ(F().TamanhoArquivo(pasta.filePath(QStringLiteral("nao.bin"))), 0);
    EXPECT_EQ(F().TamanhoArquivo(pasta.path()), 0); // a folder is no file
    if (::geteuid() != 0) {
        QFile::setPermissions(arquivo, QFileDevice::WriteOwner);
        EXPECT_TRUE(MensagemDe([&] {
                        F().TamanhoArquivo(arquivo);
                    }).startsWith(QLatin1String("Falha ao capturar tamanho do arquivo: ")));
    }

    const struct {
        int de; // 0 bytes, 1 KB, 2 MB
        qint64 valor;
        bool arredondado;
        const char *esperado;
    } casos[] = {
        {0, 0, false, "Nenhum"},           {0, 1048575, false, "1024,00 KB"},
        {0, 1048576, false, "1,00 MB"},    {0, 1073741823, false, "1024,00 MB"},
        {0, 1073741824, false, "1,00 GB"}, {0, 999999, true, "1000,00 KB"},
        {0, 1000000, true, "1,00 MB"},     {0, 1500000000, true, "1,50 GB"},
        {0, 512, true, "0,51 KB"},         {1, 0, true, "Nenhum"},
        {1, 500, true, "500,00 KB"},       {1, 1000, true, "1,00 MB"},
        {1, 2500000, true, "2,50 GB"},     {1, 1023, false, "1023,00 KB"},
        {1, 1024, false, "1,00 MB"},       {1, 1048576, false, "1,00 GB"},
        {2, 0, false, "Nenhum"},           {2, 999, true, "999,00 MB"},
        {2, 1000, true, "1,00 GB"},        {2, 1023, false, "1023,00 MB"},
        {2, 1536, false, "1,50 GB"},
    };
    for (const auto &c : casos) {
        const QString texto = c.de == 0 ? F().TamanhoArquivoFromBytesToString(c.valor, c.arredondado)
            : c.de == 1                 ? F().TamanhoArquivoFromKilobytesToString(c.valor, c.arredondado)
                                        : F().TamanhoArquivoFromMegabytesToString(c.valor, c.arredondado);
        EXPECT_EQ(texto, QString::fromUtf8(c.esperado)) << c.de << " " << c.valor;
    }
}

TEST_F(UtilFuncoesSistema, UltimasLinhasEPastas)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("log.txt"));
    GravaArquivo(arquivo, "primeira\r\n  segunda  \r\nterceira\r\n");
    EXPECT_EQ(F().RetornaUltimasLinhasArquivo(arquivo, 2), QStringLiteral("segunda | terceira | "));
    EXPECT_EQ(F().RetornaUltimasLinhasArquivo(arquivo, -1), QStringLiteral("primeira | segunda | terceira | "));
    EXPECT_EQ(F().RetornaUltimasLinhasArquivo(arquivo, 3), QStringLiteral("primeira | segunda | terceira | "));
    EXPECT_EQ(F().RetornaUltimasLinhasArquivo(arquivo, 9), QStringLiteral("primeira | segunda | terceira | "));
    EXPECT_EQ(F().RetornaUltimasLinhasArquivo(arquivo, 0), QString());
    EXPECT_EQ(F().RetornaUltimasLinhasArquivo(pasta.filePath(QStringLiteral("nao.txt")), 2), QString());

    EXPECT_EQ(F().ExtractFileNameFromURL(QStringLiteral("http://exemplo.com.br/dir/arq.zip")),
              QStringLiteral("arq.zip"));
    EXPECT_EQ(F().ExtractFileNameFromURL(QStringLiteral("c:arq.txt")), QStringLiteral("arq.txt"));
    EXPECT_EQ(F().ExtractFileNameFromURL(QStringLiteral("arq.txt")), QStringLiteral("arq.txt"));

    const QString d = pasta.filePath(QStringLiteral("d"));
    EXPECT_TRUE(F().ValidaDiretorioVazio(d)); // missing
    QDir().mkpath(d);
    EXPECT_TRUE(F().ValidaDiretorioVazio(d));
    QDir().mkpath(d + QStringLiteral("/sub"));
    EXPECT_FALSE(F().ValidaDiretorioVazio(d)); // one empty sub-folder
    QDir(d).rmdir(QStringLiteral("sub"));
    GravaArquivo(d + QStringLiteral("/.oculto"), "x");
    EXPECT_FALSE(F().ValidaDiretorioVazio(d));
}

// ---- network ----

TEST_F(UtilFuncoesSistema, Conectividade)
{
    TestSupport::TLinkTestServer servidor;
    EXPECT_TRUE(F().VerificaConectividade(servidor.Url("/ok")));
    EXPECT_EQ(servidor.LastAgent(), QByteArray("InetURL:/1.0"));
    EXPECT_TRUE(F().VerificaConectividade(servidor.Url("/trezentos")));
    EXPECT_TRUE(F().VerificaConectividade(servidor.Url("/redir")));
    EXPECT_FALSE(F().VerificaConectividade(servidor.Url("/nao")));
    EXPECT_FALSE(F().VerificaConectividade(QStringLiteral("http://127.0.0.1:%1/ok").arg(TestSupport::ClosedPort())));
    EXPECT_FALSE(F().VerificaConectividade(QStringLiteral("ftp://127.0.0.1/")));
    EXPECT_FALSE(F().VerificaConectividade(QString()));

    Os::SetSetting(QStringLiteral("TESTEINTERNETURL"), servidor.Url("/ok"));
    EXPECT_TRUE(F().VerificaConexaoInternet());
    Os::SetSetting(QStringLiteral("TESTEINTERNETURL"), servidor.Url("/nao"));
    EXPECT_FALSE(F().VerificaConexaoInternet());
    Os::SetSetting(QStringLiteral("TESTEINTERNETURL"),
                   QStringLiteral("http://127.0.0.1:%1/").arg(TestSupport::ClosedPort()));
    EXPECT_FALSE(F().VerificaConexaoInternet());
    Os::SetSetting(QStringLiteral("TESTEINTERNETURL"), QString());
}

TEST_F(UtilFuncoesSistema, ConexaoSemResposta)
{
    // A server that accepts and never answers: the read time-out of 3 s ends the wait.
    QTcpServer mudo;
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost, 0));
    Os::SetSetting(QStringLiteral("TESTEINTERNETURL"), QStringLiteral("http://127.0.0.1:%1/").arg(mudo.serverPort()));
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_FALSE(F().VerificaConexaoInternet());
    EXPECT_GE(relogio.elapsed(), 2900);
    EXPECT_LT(relogio.elapsed(), 10000);
    Os::SetSetting(QStringLiteral("TESTEINTERNETURL"), QString());
}
