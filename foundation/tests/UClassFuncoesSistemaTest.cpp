#include <gtest/gtest.h>
#include <unistd.h>

#include "foundation/helpers/UClassFuncoes.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSetModel.h"
#include "platform/os/Os.h"
#include "platform/os/Process.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Exception.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QDateTime>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QResource>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <archive.h>
#include <archive_entry.h>
#include <atomic>
#include <functional>
#include <thread>

using TestSupport::Espera;
using TestSupport::GravaArquivo;
using TestSupport::IniciaCom;
using TestSupport::LeArquivo;
using TestSupport::MensagemDe;
using TestSupport::TDorminhoco;
using UClassFuncoes::TFuncoes;

namespace {

// ---------------------------------------------------------------------------------------------------
// Processes

TEST(UClassFuncoesSistema, ProcessosPorNome)
{
    TDorminhoco dorme;
    const quint32 a = TFuncoes::CriaProcesso(dorme.Caminho() + QStringLiteral(" 30"));
    const quint32 b = TFuncoes::CriaProcesso(QLatin1Char('"') + dorme.Caminho() + QStringLiteral("\" 30"));
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_EQ(TFuncoes::CriaProcesso(QStringLiteral("/nao/existe/programa")), 0u);

    EXPECT_TRUE(TFuncoes::ProcessoExiste(dorme.Nome().mid(8).toLower(), static_cast<int>(a)));
    EXPECT_TRUE(TFuncoes::ProcessoExiste(dorme.Nome().toUpper(), static_cast<int>(b)));
    EXPECT_FALSE(TFuncoes::ProcessoExiste(QStringLiteral("outro_programa"), static_cast<int>(a)));
    EXPECT_FALSE(TFuncoes::ProcessoExiste(dorme.Nome(), -1));

    // Every instance ends, not only the first.
    TFuncoes::FinalizaProcesso(dorme.Nome().toUpper());
    EXPECT_TRUE(Espera([&] { return !Os::ProcessRunning(a) && !Os::ProcessRunning(b); }));
    EXPECT_FALSE(TFuncoes::ProcessoExiste(dorme.Nome(), static_cast<int>(a)));

    // The full path names the program too.
    const quint32 c = TFuncoes::CriaProcesso(dorme.Caminho() + QStringLiteral(" 30"));
    ASSERT_NE(c, 0u);
    TFuncoes::FinalizaProcesso(dorme.Caminho());
    EXPECT_TRUE(Espera([&] { return !Os::ProcessRunning(c); }));
}

TEST(UClassFuncoesSistema, MaquinaEHash)
{
    EXPECT_LE(TFuncoes::NomeComputador().size(), 15);
    EXPECT_FALSE(TFuncoes::NomeComputador().isEmpty());
    EXPECT_EQ(TFuncoes::SerialNumHd(), TFuncoes::SerialNumHd());

    const QString numeros = TFuncoes::GeraStringHash(8, 4);
    EXPECT_EQ(numeros.size(), 8);
    for (QChar c : numeros)
        EXPECT_TRUE(c.isDigit()) << numeros.toStdString();
    const QString maiusculas = TFuncoes::GeraStringHash(20, 5);
    for (QChar c : maiusculas)
        EXPECT_TRUE(c >= u'A' && c <= u'Z') << maiusculas.toStdString();
    EXPECT_EQ(TFuncoes::GeraStringHash(8, 9), QString());
}

TEST(UClassFuncoesSistema, VerificaBuildWindows)
{
    QTemporaryDir pasta;
    qputenv("PLOVANT_REGISTRY_DIR", pasta.path().toUtf8());
    EXPECT_THROW(TFuncoes::VerificaBuildWindows(19045), Rtl::EConvertError); // no build value
    {
        Registry::TRegistry registro(Registry::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registro.OpenKey(QStringLiteral("\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"), true));
        registro.WriteString(QStringLiteral("CurrentBuild"), QStringLiteral("19045"));
    }
    EXPECT_TRUE(TFuncoes::VerificaBuildWindows(19045));
    EXPECT_TRUE(TFuncoes::VerificaBuildWindows(22000));
    EXPECT_FALSE(TFuncoes::VerificaBuildWindows(19044));
    qunsetenv("PLOVANT_REGISTRY_DIR");
}

// ---------------------------------------------------------------------------------------------------
// Network: the shared loopback site (/ok 200, /redir 302 to /nao, anything else 404).

TEST(UClassFuncoesSistema, ValidaLink)
{
    TestSupport::TLinkTestServer servidor("/nao");
    EXPECT_TRUE(TFuncoes::ValidaLink(servidor.Address("/ok"))); // http:// put in front
    EXPECT_EQ(servidor.LastAgent(), QByteArray("InetURL:/1.0"));
    EXPECT_TRUE(TFuncoes::ValidaLink(QStringLiteral("HTTP://") + servidor.Address("/ok")));
    EXPECT_TRUE(TFuncoes::ValidaLink(QStringLiteral("http://") + servidor.Address("/redir"))); // 302 not followed
    EXPECT_FALSE(TFuncoes::ValidaLink(QStringLiteral("http://") + servidor.Address("/nao")));

    EXPECT_FALSE(TFuncoes::ValidaLink(QStringLiteral("127.0.0.1:%1/ok").arg(TestSupport::ClosedPort())));
}

// ---------------------------------------------------------------------------------------------------
// Files

TEST(UClassFuncoesSistema, ExtraiRecurso)
{
    const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/rcc");
    if (!QFileInfo(rcc).isExecutable())
        GTEST_SKIP() << "rcc not found";
    QTemporaryDir fonte;
    GravaArquivo(fonte.filePath(QStringLiteral("leiame.txt")), "conteudo do recurso");
    GravaArquivo(fonte.filePath(QStringLiteral("r.qrc")),
                 "<RCC><qresource prefix=\"/TEXT\"><file alias=\"LEIAME_TESTE\">leiame.txt</file></qresource>"
                 "<qresource prefix=\"/EXEFILE\"><file alias=\"PROG_TESTE\">leiame.txt</file></qresource></RCC>");
    const QString binario = fonte.filePath(QStringLiteral("r.rcc"));
    ASSERT_EQ(
        QProcess::execute(
            rcc, {QStringLiteral("--binary"), fonte.filePath(QStringLiteral("r.qrc")), QStringLiteral("-o"), binario}),
        0);
    ASSERT_TRUE(QResource::registerResource(binario));

    QTemporaryDir destino;
    const QString alvo = destino.filePath(QStringLiteral("leiame.txt"));
    EXPECT_TRUE(TFuncoes::ExtraiRecurso(QStringLiteral("LEIAME_TESTE"), QStringLiteral("leiame.txt"),
                                        UClassFuncoes::tpTXT, destino.path()));
    EXPECT_EQ(LeArquivo(alvo), QByteArray("conteudo do recurso"));

    // A file equal to the resource is left alone; a stale one is replaced.
    const QDateTime gravado = QFileInfo(alvo).lastModified();
    EXPECT_TRUE(TFuncoes::ExtraiRecurso(QStringLiteral("LEIAME_TESTE"), QStringLiteral("leiame.txt"),
                                        UClassFuncoes::tpTXT, destino.path()));
    EXPECT_EQ(QFileInfo(alvo).lastModified(), gravado);
    GravaArquivo(alvo, "alterado");
    EXPECT_TRUE(TFuncoes::ExtraiRecurso(QStringLiteral("LEIAME_TESTE"), QStringLiteral("leiame.txt"),
                                        UClassFuncoes::tpTXT, destino.path()));
    EXPECT_EQ(LeArquivo(alvo), QByteArray("conteudo do recurso"));
    // A stale file that cannot be replaced: the answer says so and the file stays as it was.
    GravaArquivo(alvo, "velho");
    QFile::setPermissions(destino.path(), QFile::ReadOwner | QFile::ExeOwner);
    if (::geteuid() != 0) { // root writes anyway
        EXPECT_FALSE(TFuncoes::ExtraiRecurso(QStringLiteral("LEIAME_TESTE"), QStringLiteral("leiame.txt"),
                                             UClassFuncoes::tpTXT, destino.path()));
        EXPECT_EQ(LeArquivo(alvo), QByteArray("velho"));
    }
    QFile::setPermissions(destino.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_FALSE(TFuncoes::ExtraiRecurso(QStringLiteral("NAO_EXISTE"), QStringLiteral("x.txt"), UClassFuncoes::tpTXT,
                                         destino.path()));
    EXPECT_FALSE(QFileInfo::exists(destino.filePath(QStringLiteral("x.txt"))));
    // The type chooses the folder of the resource.
    EXPECT_FALSE(TFuncoes::ExtraiRecurso(QStringLiteral("LEIAME_TESTE"), QStringLiteral("y.txt"), UClassFuncoes::tpDLL,
                                         destino.path()));

    // Without a folder, the program's folder; a program comes out runnable.
    const QString antes = Os::ProgramDir();
    Os::SetProgramDir(destino.path());
    EXPECT_TRUE(
        TFuncoes::ExtraiRecurso(QStringLiteral("PROG_TESTE"), QStringLiteral("prog"), UClassFuncoes::tpEXE, QString()));
    Os::SetProgramDir(antes);
    EXPECT_TRUE(QFileInfo(destino.filePath(QStringLiteral("prog"))).isExecutable());
    QResource::unregisterResource(binario);
}

TEST(UClassFuncoesSistema, ListaCriaEApagaArquivos)
{
    QTemporaryDir pasta;
    GravaArquivo(pasta.filePath(QStringLiteral("a.txt")), "a");
    GravaArquivo(pasta.filePath(QStringLiteral(".oculto")), "b");
    GravaArquivo(pasta.filePath(QStringLiteral("sub/dentro.txt")), "c");

    auto arquivos = TFuncoes::ListarArquivos(pasta.path(), false);
    ASSERT_EQ(arquivos->Count(), 2);
    EXPECT_EQ(arquivos->Strings(0), pasta.path() + QStringLiteral("/.oculto"));
    EXPECT_EQ(arquivos->Strings(1), pasta.path() + QStringLiteral("/a.txt"));
    auto comPastas = TFuncoes::ListarArquivos(pasta.path(), true);
    ASSERT_EQ(comPastas->Count(), 3);
    EXPECT_TRUE(comPastas->IndexOf(pasta.path() + QStringLiteral("/sub")) >= 0);
    EXPECT_EQ(TFuncoes::ListarArquivos(pasta.filePath(QStringLiteral("nao_existe")), true)->Count(), 0);

    TFuncoes::DeletaTodosArquivosNoDiretorio(pasta.path());
    EXPECT_EQ(TFuncoes::ListarArquivos(pasta.path(), false)->Count(), 0);
    EXPECT_TRUE(QFileInfo::exists(pasta.filePath(QStringLiteral("sub/dentro.txt"))));

    const QString antes = Os::ProgramDir();
    Os::SetProgramDir(pasta.path());
    TFuncoes::CriaPastaNoFilePath(QStringLiteral("xml"));
    TFuncoes::CriaPastaNoFilePath(QStringLiteral("xml"));
    Os::SetProgramDir(antes);
    EXPECT_TRUE(QFileInfo(pasta.filePath(QStringLiteral("xml"))).isDir());
}

// A zip with the given entries; a name ending in '/' is a folder.
void CriaZip(const QString &caminho, const QList<QPair<QByteArray, QByteArray>> &entradas)
{
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(caminho).constData()), ARCHIVE_OK);
    for (const auto &[nome, dados] : entradas) {
        archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, nome.constData());
        const bool pasta = nome.endsWith('/');
        archive_entry_set_filetype(e, pasta ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(e, pasta ? 0755 : 0644);
        archive_entry_set_size(e, pasta ? 0 : dados.size());
        archive_write_header(a, e);
        if (!pasta)
            archive_write_data(a, dados.constData(), dados.size());
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
}

TEST(UClassFuncoesSistema, ShellUnzip)
{
    QTemporaryDir pasta;
    const QString zip = pasta.filePath(QStringLiteral("arquivo.zip"));
    CriaZip(zip, {{"a.txt", "A"}, {"b.xml", "B"}, {"docs/", ""}, {"docs/c.txt", "C"}});

    const QString todos = pasta.filePath(QStringLiteral("todos"));
    GravaArquivo(todos + QStringLiteral("/a.txt"), "antigo"); // replaced without asking
    EXPECT_TRUE(TFuncoes::ShellUnzip(zip, todos, QString()));
    EXPECT_EQ(LeArquivo(todos + QStringLiteral("/a.txt")), QByteArray("A"));
    EXPECT_EQ(LeArquivo(todos + QStringLiteral("/b.xml")), QByteArray("B"));
    EXPECT_EQ(LeArquivo(todos + QStringLiteral("/docs/c.txt")), QByteArray("C"));

    const QString filtrado = pasta.filePath(QStringLiteral("filtrado"));
    EXPECT_TRUE(TFuncoes::ShellUnzip(zip, filtrado, QStringLiteral("*.TXT")));
    EXPECT_TRUE(QFileInfo::exists(filtrado + QStringLiteral("/a.txt")));
    EXPECT_FALSE(QFileInfo::exists(filtrado + QStringLiteral("/b.xml")));
    EXPECT_FALSE(QFileInfo::exists(filtrado + QStringLiteral("/docs")));
    const QString soPasta = pasta.filePath(QStringLiteral("sopasta"));
    EXPECT_TRUE(TFuncoes::ShellUnzip(zip, soPasta, QStringLiteral("docs")));
    EXPECT_EQ(LeArquivo(soPasta + QStringLiteral("/docs/c.txt")), QByteArray("C"));
    EXPECT_FALSE(QFileInfo::exists(soPasta + QStringLiteral("/a.txt")));

    // Entries that climb out of the folder are refused; the rest is extracted.
    const QString malicioso = pasta.filePath(QStringLiteral("mal.zip"));
    CriaZip(malicioso, {{"../fora.txt", "X"}, {"/tmp/absoluto_plovant.txt", "Y"}, {"bom.txt", "ok"}});
    const QString destino = pasta.filePath(QStringLiteral("dest/sub"));
    EXPECT_FALSE(TFuncoes::ShellUnzip(malicioso, destino, QString()));
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(QStringLiteral("dest/fora.txt"))));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/absoluto_plovant.txt")));
    EXPECT_EQ(LeArquivo(destino + QStringLiteral("/bom.txt")), QByteArray("ok"));

    EXPECT_FALSE(TFuncoes::ShellUnzip(pasta.filePath(QStringLiteral("nao.zip")), destino, QString()));
    GravaArquivo(pasta.filePath(QStringLiteral("texto.zip")), "isto nao e um zip");
    EXPECT_FALSE(TFuncoes::ShellUnzip(pasta.filePath(QStringLiteral("texto.zip")), destino, QString()));
}

TEST(UClassFuncoesSistema, ShellUnzipStaysInsideTheFolderAndWithinItsLimit)
{
    QTemporaryDir pasta;
    const QString fora = pasta.filePath(QStringLiteral("fora"));
    QDir().mkpath(fora);
    GravaArquivo(fora + QStringLiteral("/alvo.txt"), "intacto");
    const QString destino = pasta.filePath(QStringLiteral("destino"));
    QDir().mkpath(destino);
    // Links already in the destination, to a folder and to a file outside it.
    ASSERT_TRUE(QFile::link(fora, destino + QStringLiteral("/saida")));
    ASSERT_TRUE(QFile::link(fora + QStringLiteral("/alvo.txt"), destino + QStringLiteral("/alvo.txt")));

    const QString zip = pasta.filePath(QStringLiteral("links.zip"));
    {
        archive *a = archive_write_new();
        archive_write_set_format_zip(a);
        ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(zip).constData()), ARCHIVE_OK);
        const auto entrada = [&](const char *nome, mode_t tipo, const QByteArray &dados, const char *link = nullptr) {
            archive_entry *e = archive_entry_new();
            archive_entry_set_pathname(e, nome);
            archive_entry_set_filetype(e, tipo);
            archive_entry_set_perm(e, 0644);
            if (link)
                archive_entry_set_symlink(e, link);
            archive_entry_set_size(e, tipo == AE_IFREG ? dados.size() : 0);
            archive_write_header(a, e);
            if (tipo == AE_IFREG)
                archive_write_data(a, dados.constData(), dados.size());
            archive_entry_free(e);
        };
        entrada("./", AE_IFDIR, {});
        entrada("saida/novo.txt", AE_IFREG, "X");
        entrada("saida/sub/", AE_IFDIR, {});
        entrada("alvo.txt", AE_IFREG, "sobrescrito");
        entrada("atalho", AE_IFLNK, {}, "/etc/passwd");
        entrada("bom.txt", AE_IFREG, "ok");
        archive_write_close(a);
        archive_write_free(a);
    }
    EXPECT_FALSE(TFuncoes::ShellUnzip(zip, destino, QString()));
    EXPECT_FALSE(QFileInfo::exists(fora + QStringLiteral("/novo.txt")));
    EXPECT_FALSE(QFileInfo::exists(fora + QStringLiteral("/sub")));
    EXPECT_EQ(LeArquivo(fora + QStringLiteral("/alvo.txt")), QByteArray("intacto"));
    EXPECT_FALSE(QFileInfo(destino + QStringLiteral("/atalho")).isSymLink());
    EXPECT_EQ(LeArquivo(destino + QStringLiteral("/bom.txt")), QByteArray("ok"));

    // "." alone is the destination itself: no error.
    const QString ponto = pasta.filePath(QStringLiteral("ponto.zip"));
    CriaZip(ponto, {{"./", ""}, {"a.txt", "A"}});
    EXPECT_TRUE(TFuncoes::ShellUnzip(ponto, pasta.filePath(QStringLiteral("p")), QString()));
    EXPECT_EQ(LeArquivo(pasta.filePath(QStringLiteral("p/a.txt"))), QByteArray("A"));

    // More bytes than the limit: extraction stops, nothing past it is kept.
    const QString bomba = pasta.filePath(QStringLiteral("bomba.zip"));
    CriaZip(bomba,
            {{"pequeno.txt", QByteArray(600, 'a')}, {"grande.txt", QByteArray(100000, 'z')}, {"depois.txt", "d"}});
    qputenv("PLOVANT_LIMITE_DESCOMPACTAR", "10000");
    const bool extraiu = TFuncoes::ShellUnzip(bomba, pasta.filePath(QStringLiteral("b")), QString());
    qunsetenv("PLOVANT_LIMITE_DESCOMPACTAR");
    EXPECT_FALSE(extraiu);
    EXPECT_EQ(LeArquivo(pasta.filePath(QStringLiteral("b/pequeno.txt"))).size(), 600);
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(QStringLiteral("b/grande.txt"))));
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(QStringLiteral("b/depois.txt"))));
    EXPECT_TRUE(TFuncoes::ShellUnzip(bomba, pasta.filePath(QStringLiteral("b")), QString()));
}

// ---------------------------------------------------------------------------------------------------
// Windows and grids

class UClassFuncoesTela : public ::testing::Test {
protected:
    // Before the fixture's widgets are made.
    static void SetUpTestSuite() { TestSupport::EnsureApplication(true); }

    void SetUp() override
    {
        Dados.FieldDefs().Add(QStringLiteral("MARCADOR"), Db::TFieldType::ftInteger);
        Dados.FieldDefs().Add(QStringLiteral("NOME"), Db::TFieldType::ftString, 20);
        Dados.CreateDataSet();
        for (const char *nome : {"Bruno", "Ana", "Carla"})
            Dados.AppendRecord({0, QString::fromLatin1(nome)});
        Dados.First();
        Modelo = std::make_unique<Db::TDataSetModel>(&Dados);
        Grid.setModel(Modelo.get());
        Modelo->Bind(&Grid);
    }

    QStringList Nomes()
    {
        QStringList r;
        for (int i = 0; i < Dados.RecordCount(); ++i)
            r << Dados.Value(i, 1).toString();
        return r;
    }
    QList<int> Marcas()
    {
        QList<int> r;
        for (int i = 0; i < Dados.RecordCount(); ++i)
            r << Dados.Value(i, 0).toInt();
        return r;
    }

    Db::TClientDataSet Dados;
    std::unique_ptr<Db::TDataSetModel> Modelo;
    QTableView Grid;
};

TEST_F(UClassFuncoesTela, OrdenaColuna)
{
    Dados.Last();
    TFuncoes::ordenaColuna(&Grid, 1, &Dados, QString());
    EXPECT_EQ(Dados.IndexFieldNames(), QStringLiteral("NOME"));
    EXPECT_EQ(Nomes(), (QStringList{QStringLiteral("Ana"), QStringLiteral("Bruno"), QStringLiteral("Carla")}));
    EXPECT_EQ(Dados.RecNo(), 1);

    TFuncoes::ordenaColuna(&Grid, 1, &Dados, QString()); // the same column again: descending
    EXPECT_EQ(Dados.IndexName(), QStringLiteral("NOME_INV"));
    EXPECT_EQ(Nomes(), (QStringList{QStringLiteral("Carla"), QStringLiteral("Bruno"), QStringLiteral("Ana")}));
    TFuncoes::ordenaColuna(&Grid, 1, &Dados, QString()); // and ascending once more
    EXPECT_EQ(Nomes().first(), QStringLiteral("Ana"));
    TFuncoes::ordenaColuna(&Grid, 1, &Dados, QString()); // the descending index is reused
    EXPECT_EQ(Nomes().first(), QStringLiteral("Carla"));

    TFuncoes::ordenaColuna(&Grid, 1, &Dados, QStringLiteral("MARCADOR;"));
    EXPECT_EQ(Dados.IndexFieldNames(), QStringLiteral("MARCADOR;NOME"));

    Dados.Close();
    TFuncoes::ordenaColuna(&Grid, 1, &Dados, QString()); // closed: nothing happens
    EXPECT_EQ(Dados.IndexFieldNames(), QStringLiteral("MARCADOR;NOME"));
}

TEST_F(UClassFuncoesTela, Marcadores)
{
    QCheckBox todos;
    todos.setChecked(true);
    TFuncoes::DBGridMarcaTodosGenerico(&Dados, &todos);
    EXPECT_EQ(Marcas(), (QList<int>{1, 1, 1}));
    EXPECT_EQ(Dados.RecNo(), 1);
    todos.setChecked(false);
    TFuncoes::DBGridMarcaTodosGenerico(&Dados, &todos);
    EXPECT_EQ(Marcas(), (QList<int>{0, 0, 0}));

    // Marking row by row sets "all" only with the last one, and the cursor stays put.
    Dados.setRecNo(2);
    TFuncoes::DBGridMarcadorGenerico(&Grid, &Dados, &todos);
    EXPECT_EQ(Marcas(), (QList<int>{0, 1, 0}));
    EXPECT_FALSE(todos.isChecked());
    EXPECT_EQ(Dados.RecNo(), 2);
    Dados.setRecNo(1);
    TFuncoes::DBGridMarcadorGenerico(&Grid, &Dados, &todos);
    Dados.setRecNo(3);
    TFuncoes::DBGridMarcadorGenerico(&Grid, &Dados, &todos);
    EXPECT_EQ(Marcas(), (QList<int>{1, 1, 1}));
    EXPECT_TRUE(todos.isChecked());
    EXPECT_EQ(Dados.RecNo(), 3);
    EXPECT_EQ(Dados.State(), Db::TDataSetState::dsBrowse);
    // Unmarking one clears "all".
    TFuncoes::DBGridMarcadorGenerico(&Grid, &Dados, &todos);
    EXPECT_EQ(Marcas(), (QList<int>{1, 1, 0}));
    EXPECT_FALSE(todos.isChecked());

    Dados.EmptyDataSet();
    TFuncoes::DBGridMarcadorGenerico(&Grid, &Dados, &todos); // no rows: nothing to do
    TFuncoes::DBGridMarcaTodosGenerico(&Dados, &todos);
    EXPECT_EQ(Dados.RecordCount(), 0);
}

QPixmap Cor(Qt::GlobalColor cor)
{
    QPixmap p(8, 8);
    p.fill(cor);
    return p;
}

TEST_F(UClassFuncoesTela, Desenho)
{
    const QList<QPixmap> imagens{Cor(Qt::green), Cor(Qt::red)};
    QImage tela(200, 40, QImage::Format_RGB32);
    tela.fill(Qt::gray);
    {
        QPainter p(&tela);
        TFuncoes::DesenhaNoGrid(p, &Grid, 1, QRect(0, 0, 50, 20), imagens, QStringLiteral("marcador"), 1);
    }
    EXPECT_EQ(tela.pixelColor(2, 2), QColor(Qt::gray)); // the column shows another field
    {
        QPainter p(&tela);
        TFuncoes::DesenhaNoGrid(p, &Grid, 0, QRect(0, 0, 50, 20), imagens, QStringLiteral("marcador"), 1);
    }
    EXPECT_EQ(tela.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(tela.pixelColor(0, 0), Grid.palette().base().color());
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] {
                            QPainter p(&tela);
                            TFuncoes::DesenhaNoGrid(p, &Grid, 0, QRect(0, 0, 50, 20), imagens,
                                                    QStringLiteral("MARCADOR"), 5);
                        }),
                        QStringLiteral("Erro ao inserir imagem no grid.\r"));

    // The marker column: image 1 for a marked row, centred in the column, on the selection colour.
    Dados.setRecNo(2);
    Dados.Edit();
    Dados.FieldByName(QStringLiteral("MARCADOR")).setAsInteger(1);
    Dados.Post();
    Grid.setColumnWidth(0, 40);
    const QRect celula(0, 20, 40, 20);
    tela.fill(Qt::gray);
    {
        QPainter p(&tela);
        TFuncoes::DBGridImgMarcadorGenerico(p, &Grid, celula, Modelo->index(1, 0), UClassFuncoes::gdSelected, imagens);
        TFuncoes::DBGridImgMarcadorGenerico(p, &Grid, QRect(0, 0, 40, 20), Modelo->index(0, 0), 0, imagens);
        TFuncoes::DBGridImgMarcadorGenerico(p, &Grid, QRect(40, 0, 60, 20), Modelo->index(0, 1), 0, imagens);
    }
    EXPECT_EQ(tela.pixelColor(20 - 4, 21), QColor(Qt::red));
    EXPECT_EQ(tela.pixelColor(20 - 5, 21), QColor(166, 202, 240));
    EXPECT_EQ(tela.pixelColor(16, 1), QColor(Qt::green));
    EXPECT_EQ(tela.pixelColor(99, 19), QColor(Qt::white)); // other columns: plain background
}

TEST_F(UClassFuncoesTela, RodaDoMouse)
{
    bool tratado = true;
    const QWheelEvent frente(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
    auto tecla = TFuncoes::PScrollDbGrid(frente, tratado);
    ASSERT_TRUE(tecla);
    EXPECT_EQ(tecla->type(), QEvent::KeyPress);
    EXPECT_EQ(tecla->key(), Qt::Key_Up);
    EXPECT_FALSE(tratado);

    const QWheelEvent tras(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
    EXPECT_EQ(TFuncoes::PScrollDbGrid(tras, tratado)->key(), Qt::Key_Down);

    tratado = true;
    const QKeyEvent outro(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(TFuncoes::PScrollDbGrid(outro, tratado), nullptr);
    EXPECT_TRUE(tratado);
}

TEST_F(UClassFuncoesTela, CentralizaForm)
{
    QMainWindow principal;
    principal.setGeometry(100, 50, 800, 600);
    principal.show();
    QDialog dialogo;
    dialogo.resize(200, 100);
    TFuncoes::CentralizaForm(&dialogo);
    EXPECT_EQ(dialogo.pos(), principal.mapToGlobal(QPoint(0, 0)) + QPoint(400 - 100, 300 - 50));

    QWidget janela;
    janela.resize(400, 300);
    QWidget filho(&janela);
    filho.resize(100, 50);
    TFuncoes::CentralizaForm(&filho);
    EXPECT_EQ(filho.pos(), QPoint(150, 125));

    QWidget neto(&filho);
    neto.move(3, 4);
    TFuncoes::CentralizaForm(&neto); // its owner is no window: left alone
    EXPECT_EQ(neto.pos(), QPoint(3, 4));
}

TEST_F(UClassFuncoesTela, JanelaDoProcesso)
{
    EXPECT_EQ(TFuncoes::GetHWNDFromPID(0), 0u);
    Grid.show();
    EXPECT_NE(TFuncoes::GetHWNDFromPID(static_cast<quint32>(QCoreApplication::applicationPid())), 0u);
}

} // namespace
