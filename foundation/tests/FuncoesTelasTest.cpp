#include "foundation/funcoes/funcoes.h"
#include "foundation/helpers/UClassFuncoes.h"
#include "foundation/session/USessao.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSetModel.h"
#include "platform/os/Os.h"
#include "platform/os/Process.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageDlg.h"
#include "platform/os/Os.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A grid over a dataset of MARCADOR and NOME.
struct TGrade {
    Db::TClientDataSet Dados;
    Db::TDataSetModel Modelo{&Dados};
    QTableView Grid;
    QCheckBox Todos;

    explicit TGrade(const QStringList &marcadores)
    {
        Dados.FieldDefs().Add(QStringLiteral("MARCADOR"), Db::TFieldType::ftString, 1);
        Dados.FieldDefs().Add(QStringLiteral("NOME"), Db::TFieldType::ftString, 20);
        Dados.CreateDataSet();
        int i = 0;
        for (const QString &m : marcadores)
            Dados.AppendRecord({m, QStringLiteral("Nome %1").arg(marcadores.size() - i++)});
        Grid.setModel(&Modelo);
        Dados.First();
    }
    QStringList Marcadores()
    {
        QStringList r;
        for (int i = 0; i < Dados.RecordCount(); ++i)
            r << Dados.Value(i, 0).toString();
        return r;
    }
};

class FuncoesTelasTest : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::EnsureApplication(true); }
};

TEST_F(FuncoesTelasTest, MarcaDesmarcaRegistroMantemCaixaTodos)
{
    TGrade g({"S", "N", "S"});
    g.Dados.setRecNo(2);
    funcoes::MarcaDesmarcaRegistro(&g.Grid, &g.Dados, &g.Todos);
    EXPECT_EQ(g.Marcadores(), QStringList({"S", "S", "S"}));
    EXPECT_TRUE(g.Todos.isChecked());
    EXPECT_EQ(g.Dados.RecNo(), 2);
    EXPECT_FALSE(g.Dados.ControlsDisabled());

    g.Dados.setRecNo(3);
    funcoes::MarcaDesmarcaRegistro(&g.Grid, &g.Dados, &g.Todos);
    EXPECT_EQ(g.Marcadores(), QStringList({"S", "S", "N"}));
    EXPECT_FALSE(g.Todos.isChecked());

    // Marking while another row is still "N" leaves the box unticked; an empty mark does not count as "N".
    TGrade h({"", "N", ""});
    funcoes::MarcaDesmarcaRegistro(&h.Grid, &h.Dados, &h.Todos);
    EXPECT_EQ(h.Marcadores(), QStringList({"S", "N", ""}));
    EXPECT_FALSE(h.Todos.isChecked());
    h.Dados.setRecNo(2);
    funcoes::MarcaDesmarcaRegistro(&h.Grid, &h.Dados, &h.Todos);
    EXPECT_TRUE(h.Todos.isChecked());
}

TEST_F(FuncoesTelasTest, AlternaMarcadorCiclaPrimeiroCampo)
{
    TGrade g({"", "X"});
    for (const char *esperado : {"1", "N", "S", "N"}) {
        funcoes::AlternaMarcadorGrid(&g.Grid, &g.Dados);
        EXPECT_EQ(g.Dados.Value(0, 0).toString(), QString::fromLatin1(esperado));
        EXPECT_EQ(g.Dados.RecNo(), 1);
    }
    EXPECT_EQ(g.Dados.Value(1, 0).toString(), "X");

    // A pending edit is posted first.
    g.Dados.setRecNo(2);
    g.Dados.Edit();
    g.Dados.FieldByName(u"MARCADOR").setAsString("S");
    funcoes::AlternaMarcadorGrid(&g.Grid, &g.Dados);
    EXPECT_EQ(g.Dados.Value(1, 0).toString(), "N");
    EXPECT_EQ(g.Dados.State(), Db::TDataSetState::dsBrowse);
}

TEST_F(FuncoesTelasTest, MarcaTodosEDefineMarcador)
{
    TGrade g({"N", "S", ""});
    g.Dados.setRecNo(3);
    g.Todos.setChecked(true);
    funcoes::MarcaTodosRegistros(&g.Dados, &g.Todos);
    EXPECT_EQ(g.Marcadores(), QStringList({"S", "S", "S"}));
    EXPECT_EQ(g.Dados.RecNo(), 1);

    g.Todos.setChecked(false);
    funcoes::MarcaTodosRegistros(&g.Dados, &g.Todos);
    EXPECT_EQ(g.Marcadores(), QStringList({"N", "N", "N"}));

    funcoes::DefineMarcadorTodos(&g.Dados, "1");
    EXPECT_EQ(g.Marcadores(), QStringList({"1", "1", "1"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Controls disabled by someone else: nothing changes.
    g.Dados.DisableControls();
    funcoes::DefineMarcadorTodos(&g.Dados, "N");
    g.Dados.EnableControls();
    EXPECT_EQ(g.Marcadores(), QStringList({"1", "1", "1"}));

    Db::TClientDataSet fechado;
    funcoes::MarcaTodosRegistros(&fechado, &g.Todos); // closed: no error
}

TEST_F(FuncoesTelasTest, OrdenaColunaAlternaAscendenteDescendente)
{
    TGrade g({"A", "B", "C"}); // NOME: "Nome 3", "Nome 2", "Nome 1"
    auto nomes = [&] {
        QStringList r;
        for (g.Dados.First(); !g.Dados.Eof(); g.Dados.Next())
            r << g.Dados.FieldByName(u"NOME").AsString();
        return r;
    };
    funcoes::OrdenaColunaGrid(&g.Grid, 1, &g.Dados);
    EXPECT_EQ(g.Dados.IndexFieldNames(), "NOME");
    EXPECT_EQ(nomes(), QStringList({"Nome 1", "Nome 2", "Nome 3"}));

    g.Dados.Last();
    funcoes::OrdenaColunaGrid(&g.Grid, 1, &g.Dados);
    EXPECT_EQ(g.Dados.IndexName(), "NOME_INV");
    EXPECT_EQ(g.Dados.RecNo(), 1);
    EXPECT_EQ(nomes(), QStringList({"Nome 3", "Nome 2", "Nome 1"}));

    funcoes::OrdenaColunaGrid(&g.Grid, 1, &g.Dados);
    EXPECT_EQ(g.Dados.IndexFieldNames(), "NOME");
    EXPECT_EQ(nomes(), QStringList({"Nome 1", "Nome 2", "Nome 3"}));

    g.Dados.Close();
    funcoes::OrdenaColunaGrid(&g.Grid, 1, &g.Dados); // closed: nothing
}

QImage Desenha(const std::function<void(QPainter &, const QRect &)> &desenho)
{
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::gray);
    QPainter p(&img);
    desenho(p, QRect(0, 0, 40, 20));
    p.end();
    return img;
}

TEST_F(FuncoesTelasTest, DesenhaMarcadorUsaImagemDaMarca)
{
    TGrade g({"S", "N"});
    QPixmap vazio(4, 4), cheio(4, 4);
    vazio.fill(Qt::red);
    cheio.fill(Qt::green);
    const QList<QPixmap> imagens{vazio, cheio};
    auto celula = [&](int linha, int coluna, unsigned estado) {
        return Desenha([&](QPainter &p, const QRect &r) {
            funcoes::DesenhaMarcadorGrid(p, &g.Grid, r, g.Modelo.index(linha, coluna), estado, imagens);
        });
    };
    QImage marcado = celula(0, 0, 0);
    EXPECT_EQ(marcado.pixelColor(2, 2), QColor(Qt::green));
    EXPECT_EQ(marcado.pixelColor(30, 15), QColor(Qt::white));
    EXPECT_EQ(celula(1, 0, 0).pixelColor(2, 2), QColor(Qt::red));
    // Selected: sky blue background.
    EXPECT_EQ(celula(1, 1, UClassFuncoes::gdSelected).pixelColor(30, 15), QColor(166, 202, 240));
    // Another column gets the image only when focused.
    EXPECT_EQ(celula(0, 1, 0).pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(celula(0, 1, UClassFuncoes::gdFocused).pixelColor(2, 2), QColor(Qt::green));
}

TEST_F(FuncoesTelasTest, DesenhaCelulaZebrada)
{
    TGrade g({"S", "N"});
    auto celula = [&](int linha, unsigned estado, bool destaque) {
        return Desenha([&](QPainter &p, const QRect &r) {
                   funcoes::DesenhaCelulaZebrada(p, &g.Dados, &g.Grid, r, g.Modelo.index(linha, 1), estado, Qt::yellow,
                                                 Qt::cyan, destaque);
               })
            .pixelColor(39, 0);
    };
    EXPECT_EQ(celula(0, 0, false), QColor(Qt::yellow));
    EXPECT_EQ(celula(1, 0, false), QColor(Qt::cyan));
    EXPECT_EQ(celula(1, 0, true), QColor(Qt::yellow));
    EXPECT_EQ(celula(1, UClassFuncoes::gdSelected, false), QColor(0, 0, 128));
}

TEST_F(FuncoesTelasTest, FormulariosEEdits)
{
    QWidget form;
    form.resize(300, 200);
    funcoes::CentralizaFormulario(&form);
    QScreen *tela = QGuiApplication::primaryScreen();
    EXPECT_EQ(form.x(), (tela->geometry().width() - 300) / 2);
    EXPECT_EQ(form.y(), (tela->virtualGeometry().height() - 200) / 2 - 90);

    QLineEdit a(&form), b(&form);
    a.setText("  JOSE   DA  SILVA ");
    b.setText("X");
    funcoes::AjustaEspacosEdits(&form);
    EXPECT_EQ(a.text(), "JOSE DA SILVA");
    EXPECT_EQ(b.text(), "X");

    QLineEdit cep;
    funcoes::DefineMascaraCEP(&cep);
    cep.setText("12345678");
    EXPECT_EQ(cep.text(), "12345-678");
    EXPECT_EQ(Ui::ValorEdit(cep), "12345678"); // 8 characters for the CEP column
    cep.setText("12ab345678");
    EXPECT_EQ(cep.text(), "12345-678");
    cep.clear();
    cep.setText("123");
    EXPECT_EQ(Ui::ValorEdit(cep), "123");

    QTableView grid;
    grid.show();
    funcoes::FocaGrid(&grid);
    QTableView oculto;
    funcoes::FocaGrid(&oculto); // hidden: no focus, no error
    EXPECT_FALSE(oculto.hasFocus());
}

TEST_F(FuncoesTelasTest, TeclasEEstilos)
{
    QChar k = u'-';
    funcoes::BloqueiaSinalMenos(k);
    EXPECT_EQ(k, QChar(0));
    k = u'5';
    funcoes::BloqueiaSinalMenos(k);
    EXPECT_EQ(k, QChar(u'5'));

    const Rtl::TFontStyles estilos = funcoes::TextoParaEstiloFonte("[fsBold,fsUnderline,fsNada]");
    EXPECT_EQ(estilos, Rtl::TFontStyles({Rtl::fsBold, Rtl::fsUnderline}));
    EXPECT_TRUE(funcoes::TextoParaEstiloFonte("[").IsEmpty());
}

TEST_F(FuncoesTelasTest, TextosENumeros)
{
    struct {
        const char *Texto;
        const char *Esperado;
    } casos[] = {
        {"JOSE DA ZOVID", "Jose Da Zovid"}, {"  maria   ", "Maria"}, {"ÁGUA", "Água"},
        {"água fria", "água Fria"},         {"a  b c", "A  b C"},    {"", ""},
    };
    for (const auto &c : casos) {
        QString r = "lixo";
        funcoes::CapitalizaPalavras(QString::fromUtf8(c.Texto), r);
        EXPECT_EQ(r, QString::fromUtf8(c.Esperado)) << c.Texto;
    }

    QString d = "x";
    funcoes::ExtraiDigitos(" (11) 9876-5432 ", d);
    EXPECT_EQ(d, "1198765432");

    struct {
        const char *Telefone;
        const char *Esperado;
    } telefones[] = {
        {"0800 123 4567", "08001234567"}, {"3333-4444", "3333-4444"},        {"33334444", "3333-4444"},
        {"1133334444", "(11)3333-4444"},  {"11987654321", "(11)98765-4321"},
    };
    for (const auto &t : telefones) {
        QString r;
        funcoes::FormataTelefone(t.Telefone, r);
        EXPECT_EQ(r, t.Esperado) << t.Telefone;
    }

    EXPECT_EQ(funcoes::DivisaoSegura(10, 0), 0.0);
    EXPECT_EQ(funcoes::DivisaoSegura(10, 4), 2.5);
    EXPECT_EQ(funcoes::VersaoEmNumero("1.2.3.4"), 1234);
    EXPECT_EQ(funcoes::VersaoEmNumero("2.10.5B(beta)"), 21052);
    EXPECT_EQ(funcoes::VersaoEmNumero("xyz"), 0);
    EXPECT_EQ(funcoes::VersaoEmNumero(""), 0);
}

TEST_F(FuncoesTelasTest, ValidaInscricaoEstadual)
{
    EXPECT_TRUE(funcoes::ValidaInscricaoEstadual("ISENTO", "SP"));
    EXPECT_TRUE(funcoes::ValidaInscricaoEstadual("ISENTO", "XX"));
    EXPECT_FALSE(funcoes::ValidaInscricaoEstadual("isento", "SP"));
    EXPECT_FALSE(funcoes::ValidaInscricaoEstadual("", "SP"));
    EXPECT_FALSE(funcoes::ValidaInscricaoEstadual("./-,", "SP"));
    EXPECT_TRUE(funcoes::ValidaInscricaoEstadual("123", "XX"));
    // SP 110.042.490.114 is a well-known valid example; a changed check digit is refused.
    EXPECT_TRUE(funcoes::ValidaInscricaoEstadual("110.042.490.114", "SP"));
    EXPECT_FALSE(funcoes::ValidaInscricaoEstadual("110.042.490.115", "SP"));
    EXPECT_EQ(funcoes::ValidaInscricaoEstadual("110042490114", "SP"), funcoes::ValidaIESP("110042490114"));
}

TEST_F(FuncoesTelasTest, ContaEFinalizaProcessos)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString nome = QStringLiteral("plvTelasDorme");
    const QString exe = pasta.filePath(nome);
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), exe));
    QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);

    QProcess p1, p2;
    p1.start(exe, {"30"});
    p2.start(exe, {"30"});
    ASSERT_TRUE(p1.waitForStarted());
    ASSERT_TRUE(p2.waitForStarted());

    EXPECT_EQ(funcoes::ContaProcessos(nome), 2);
    EXPECT_EQ(funcoes::ContaProcessos(nome.toUpper()), 2);
    EXPECT_EQ(funcoes::ContaProcessos(exe), 2);

    // The name must match exactly to end them.
    funcoes::FinalizaProcessoPorNome(nome.toUpper());
    EXPECT_FALSE(p1.waitForFinished(200));

    Ui::TScriptedAnswerer respostas;
    funcoes::FinalizaProcessoPorNome(nome);
    EXPECT_TRUE(p1.waitForFinished(5000));
    EXPECT_TRUE(p2.waitForFinished(5000));
    EXPECT_EQ(funcoes::ContaProcessos(nome), 0);
    EXPECT_EQ(respostas.Count(), 0);
}

TEST_F(FuncoesTelasTest, ConectadoInternetAvisaQuandoNaoHa)
{
    Ui::TScriptedAnswerer respostas;
    const bool conectado = funcoes::ConectadoInternet(true);
    if (conectado) {
        EXPECT_EQ(respostas.Count(), 0);
    } else {
        ASSERT_EQ(respostas.Count(), 1);
        EXPECT_TRUE(respostas.LastText().startsWith("Não foi encontrada conexão com a internet!"));
    }
    respostas.Clear();
    EXPECT_EQ(funcoes::ConectadoInternet(false), conectado);
    EXPECT_EQ(respostas.Count(), 0);
}

// ---- on the database ----

class FuncoesTelasBancoTest : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        USessao::TSessao::get().DefineSistema("FAT");
        Conn().ExecSQL("insert into CADUSUA (USUARIO, ALFA, GERENTE) values ('ANA', '', 'S')");
        Conn().ExecSQL("insert into CADUSUA (USUARIO, ALFA, GERENTE) values ('BETO', '', 'N')");
        Conn().ExecSQL("insert into CADUSUA (USUARIO, ALFA, GERENTE) values ('CAIO', '91746', 'N')");
        Conn().ExecSQL("insert into CADUSUA (USUARIO, ALFA) values ('D''AVILA', '')");
        Conn().ExecSQL("insert into CADUSUA (USUARIO, ALFA) values ('MESTRE', '')");
        Conn().ExecSQL("insert into CADUSUA (USUARIO, ALFA, GERENTE, ATIVO) values ('ADMIN', '91746', 'N', 'N')");
        Conn().ExecSQL("insert into CADUSUA (USUARIO, ALFA, GERENTE, ATIVO) values ('EXGERENTE', '', 'S', 'N')");
        Conn().ExecSQL("insert into ACESSOS (USUARIO, OPCAOMENU, NIVELACESS) values ('EXGERENTE', 'CLIENTES', '3')");
        Os::SetSetting("CodigoAlfaAcessoTotal", "91746");
        Conn().ExecSQL("insert into ACESSOS (USUARIO, OPCAOMENU, NIVELACESS) values ('ANA', 'CLIENTES', '2')");
        Conn().ExecSQL("insert into ACESSOS (USUARIO, OPCAOMENU, NIVELACESS) values ('BETO', 'CLIENTES', '0')");
        Conn().ExecSQL("insert into ACESSOMODULO (SISTEMAC, USUARIO, TIPOACESSO) values ('FAT', 'BETO', 1)");
        Conn().ExecSQL("insert into ACESSOMODULO (SISTEMAC, USUARIO, TIPOACESSO) values ('ECF', 'ANA', 1)");
        Conn().ExecSQL("insert into ACESSOMODULO (SISTEMAC, USUARIO, TIPOACESSO) values ('FAT', 'ANA', null)");
    }
    void TearDown() override
    {
        Os::SetSetting("CodigoAlfaAcessoTotal", "");
        USessao::TSessao::Finaliza();
        TDatabaseTest::TearDown();
    }
    QString Nivel(const QString &form)
    {
        QString n;
        funcoes::RetornaNivelAcesso(form, n);
        return n;
    }
};

TEST_F(FuncoesTelasBancoTest, TipoAcessoModuloEGerente)
{
    EXPECT_EQ(funcoes::RetornaTipoAcessoModulo("BETO", Conn()), 1);
    EXPECT_EQ(funcoes::RetornaTipoAcessoModulo("ANA", Conn()), 0); // null for FAT; the ECF row is another system
    EXPECT_EQ(funcoes::RetornaTipoAcessoModulo("NINGUEM", Conn()), 0);
    USessao::TSessao::get().DefineSistema("ECF");
    EXPECT_EQ(funcoes::RetornaTipoAcessoModulo("ANA", Conn()), 1);

    EXPECT_TRUE(funcoes::UsuarioGerente(Conn(), "ANA"));
    EXPECT_FALSE(funcoes::UsuarioGerente(Conn(), "BETO"));
    EXPECT_FALSE(funcoes::UsuarioGerente(Conn(), "D'AVILA")); // a quote in the name stays a value
    EXPECT_TRUE(funcoes::UsuarioGerente(Conn(), "MESTRE"));
    // The built-in logins and managers count only as existing, active users.
    EXPECT_FALSE(funcoes::UsuarioGerente(Conn(), "ADMIN")); // inactive
    EXPECT_FALSE(funcoes::UsuarioGerente(Conn(), "EXGERENTE"));
    Conn().ExecSQL("delete from CADUSUA where USUARIO = 'MESTRE'");
    EXPECT_FALSE(funcoes::UsuarioGerente(Conn(), "MESTRE"));
    EXPECT_FALSE(funcoes::UsuarioGerente(Conn(), "X' or '1'='1"));
}

TEST_F(FuncoesTelasBancoTest, CarregaNivelAcessoForm)
{
    Conn().ExecSQL("update or insert into CADUSUA (USUARIO, ALFA, ATIVO) values ('ADMIN', '', 'N') matching (USUARIO)");
    Os::SetSetting(QStringLiteral("CodigoAlfaAcessoTotal"), QString());
    funcoes::CarregaAcessos(Conn());
    // The full-access code is off until set, and an inactive ADMIN is nobody special.
    funcoes::CarregaNivelAcessoForm("NADA", "FAlfaDesligado", "CAIO", Conn());
    funcoes::CarregaNivelAcessoForm("NADA", "FAdminInativo", "ADMIN", Conn());
    EXPECT_EQ(funcoes::TabelaAcessos()->RecordCount(), 0);
    Os::SetSetting(QStringLiteral("CodigoAlfaAcessoTotal"), QStringLiteral("91746"));
    struct TLimpa {
        ~TLimpa() { Os::SetSetting(QStringLiteral("CodigoAlfaAcessoTotal"), QString()); }
    } limpa;

    funcoes::CarregaNivelAcessoForm("clientes", "FCadCli", "ANA", Conn());
    EXPECT_EQ(Nivel("FCadCli"), "2");
    // Already there: the first level stays.
    funcoes::CarregaNivelAcessoForm("outra", "FCADCLI", "MESTRE", Conn());
    EXPECT_EQ(Nivel("FCadCli"), "2");

    funcoes::CarregaNivelAcessoForm("NADA", "FMestre", "MESTRE", Conn());
    EXPECT_EQ(Nivel("FMestre"), "3");
    funcoes::CarregaNivelAcessoForm("NADA", "FAlfa", "CAIO", Conn());
    EXPECT_EQ(Nivel("FAlfa"), "3");
    // Full access to the system through ACESSOMODULO, even with level 0 for the option.
    funcoes::CarregaNivelAcessoForm("CLIENTES", "FModulo", "BETO", Conn());
    EXPECT_EQ(Nivel("FModulo"), "3");

    USessao::TSessao::get().DefineSistema("ECF");
    funcoes::CarregaNivelAcessoForm("CLIENTES", "FZero", "BETO", Conn());         // level 0: stays closed
    funcoes::CarregaNivelAcessoForm("NADA", "FSemLinha", "D'AVILA", Conn());      // no row: none
    funcoes::CarregaNivelAcessoForm("CLIENTES", "FCli2", "DESCONHECIDO", Conn()); // not a user
    funcoes::CarregaNivelAcessoForm("NADA", "Sair", "MESTRE", Conn());
    // Inactive users get nothing: neither as ADMIN with the full-access code nor through ACESSOS.
    funcoes::CarregaNivelAcessoForm("NADA", "FAdmin", "ADMIN", Conn());
    funcoes::CarregaNivelAcessoForm("CLIENTES", "FEx", "EXGERENTE", Conn());
    EXPECT_EQ(funcoes::TabelaAcessos()->RecordCount(), 4);
    EXPECT_EQ(Nivel("FZero"), "0");
    EXPECT_FALSE(funcoes::TabelaAcessos()->Locate("FORM", "SAIR"));
}

} // namespace
