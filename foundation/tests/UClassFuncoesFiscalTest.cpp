#include "foundation/session/USessao.h"
#include "foundation/connection/Util.Conexao.h"
#include "foundation/helpers/UClassFuncoes.h"
#include "platform/db/Db.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestSupport.h"
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using UClassFuncoes::TFuncoes;
using USessao::TSessao;

namespace {

TEST(UClassFuncoesFiscal, SerieNasDuasFormas)
{
    const struct {
        const char *serie, *numerica, *normalizada, *letra;
    } casos[] = {
        {"1", "01", "01", "01"},          {"01", "01", "01", "01"},
        {"001", "01", "01", "01"},        {"010", "10", "10", "10"},
        {"100", "100", "100", "100"},     {"910", "910", "910", "A0"},
        {"979", "979", "979", "G9"},      {"A0", "910", "10", "A0"},
        {"a5", "915", "15", "a5"},        {"H1", "000", "000", "H1"},
        {"", "000", "000", ""},           {"191", "191", "191", "1A"},
        {"1234", "1234", "1234", "1234"}, {" 1234 ", " 1234 ", " 1234 ", " 1234 "},
        {"E5", "955", "55", "E5"},        {"975", "975", "975", "G5"},
    };
    for (const auto &c : casos) {
        const QString s = QString::fromUtf8(c.serie);
        EXPECT_EQ(TFuncoes::RetornaSerieConvertida(s, false, false).toStdString(), c.numerica) << c.serie;
        EXPECT_EQ(TFuncoes::RetornaSerieConvertida(s, false, true).toStdString(), c.normalizada) << c.serie;
        EXPECT_EQ(TFuncoes::RetornaSerieConvertida(s, true, false).toStdString(), c.letra) << c.serie;
    }
    const struct {
        const char *serie;
        bool contingencia;
    } contingencia[] = {{"909", false}, {"910", true}, {"A0", true}, {"a0", false}, {"H1", false}, {"001", false}};
    for (const auto &c : contingencia)
        EXPECT_EQ(TFuncoes::VerificaSerieContingencia(QString::fromUtf8(c.serie)), c.contingencia) << c.serie;
}

TEST(UClassFuncoesFiscal, CestCodigoAleatorioESuframa)
{
    EXPECT_TRUE(TFuncoes::VerificaUtilizacaoCEST("0500", "", true));
    EXPECT_FALSE(TFuncoes::VerificaUtilizacaoCEST("0102", "060", true)); // the CSOSN decides
    EXPECT_TRUE(TFuncoes::VerificaUtilizacaoCEST("", "060", false));
    EXPECT_FALSE(TFuncoes::VerificaUtilizacaoCEST("", "00", false));
    EXPECT_FALSE(TFuncoes::VerificaUtilizacaoCEST("0500", "000", false));

    EXPECT_FALSE(TFuncoes::ValidaNumeroNaoPermitido("12345678", "", 8));
    EXPECT_TRUE(TFuncoes::ValidaNumeroNaoPermitido("1234", "", 8));
    EXPECT_FALSE(TFuncoes::ValidaNumeroNaoPermitido("1234", "00001234", 8));
    EXPECT_FALSE(TFuncoes::ValidaNumeroNaoPermitido("1234", "", 4)); // inside 12345678
    EXPECT_TRUE(TFuncoes::ValidaNumeroNaoPermitido("48213907", "12345678", 8));

    const struct {
        const char *estado, *municipio;
        bool soEstado, zona;
    } suframa[] = {
        {"AMAPÁ", "1600303", false, true}, {"Amapá", "1600303", false, false}, {"AP", "Oiapoque", false, false},
        {"AP", "Oiapoque", true, true},    {"ap", "Santana", false, true},     {"AP", "1600600", false, true},
        {"AP", "macapá", false, false},    {"AP", "Macapa", false, true},      {"SP", "", true, false},
        {"amazonas", "", false, true},     {"Rondônia", "", false, false},     {"RONDÔNIA", "", false, true},
    };
    for (const auto &c : suframa)
        EXPECT_EQ(TFuncoes::validaEstadoCidadeSUFRAMA(QString::fromUtf8(c.estado), QString::fromUtf8(c.municipio),
                                                      c.soEstado),
                  c.zona)
            << c.estado << " / " << c.municipio;

    EXPECT_EQ(TFuncoes::RetornaNomeEstado("SP", false), QStringLiteral("São Paulo"));
    EXPECT_EQ(TFuncoes::RetornaNomeEstado("SP", true), QStringLiteral("SãO PAULO"));
    EXPECT_EQ(TFuncoes::RetornaNomeEstado("MS", true), QStringLiteral("MATO GROSSO DO SUL"));
    EXPECT_EQ(TFuncoes::RetornaNomeEstado("XX", false), QString());
    EXPECT_EQ(TFuncoes::RetornaNomeEstado("sp", false), QString());
}

TEST(UClassFuncoesFiscal, DiretorioXMLEImpressora)
{
    Ui::TScriptedAnswerer respostas;
    QTemporaryDir pasta;
    EXPECT_TRUE(TFuncoes::ValidaDiretorioXML(pasta.path(), UClassFuncoes::tDirNFe, true));
    EXPECT_FALSE(TFuncoes::ValidaDiretorioXML("  ", UClassFuncoes::tDirNFCe, false));
    EXPECT_EQ(respostas.Count(), 0);
    EXPECT_FALSE(TFuncoes::ValidaDiretorioXML(" ", UClassFuncoes::tDirNFCe, true));
    EXPECT_EQ(respostas.LastText(),
              QStringLiteral("Diretório informado para XML   está vazio.\r\rRevise o diretório "
                             "definido nas configurações da NFC-e."));
    const QString semPasta = pasta.filePath("nao-ha");
    EXPECT_FALSE(TFuncoes::ValidaDiretorioXML(semPasta, UClassFuncoes::tDirMDFe, true));
    EXPECT_EQ(respostas.LastText(),
              QStringLiteral("Diretório informado para XML ") + semPasta +
                  QStringLiteral(" não existe.\r\rAcesse as Configurações (engrenagens) do "
                                 "MDF-e e confira o Local\rde Armazenamento dos Arquivos XML."));
    EXPECT_FALSE(TFuncoes::ValidaDiretorioXML(semPasta, UClassFuncoes::tDirNFSe, true));
    EXPECT_TRUE(respostas.LastText().endsWith(QStringLiteral(" não existe.\r\r")));
    EXPECT_EQ(respostas.Dialogs().back().Type, Ui::TMsgDlgType::mtWarning);

    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a default printer is installed here";
    respostas.Clear();
    EXPECT_FALSE(TFuncoes::ImpressoraPadraoDisponivel(false, UClassFuncoes::tDirNFe));
    EXPECT_EQ(respostas.Count(), 0);
    EXPECT_FALSE(TFuncoes::ImpressoraPadraoDisponivel(true, UClassFuncoes::tDirNFe));
    ASSERT_EQ(respostas.Count(), 1);
    EXPECT_TRUE(respostas.LastText().startsWith(
        QStringLiteral("Não foi possível acessar a impressora padrão necessária para   \rprosseguir com a "
                       "emissão/impressão da NF-e.      \r\rAntes de continuar,")));
    EXPECT_TRUE(respostas.LastText().endsWith(
        QStringLiteral("validar a mudança.                                             ")));
}

class UClassFuncoesFiscalBanco : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        TSessao::Finaliza();
        Util::Conexao::TConexao::get().DefineParametrosConexaoTemp(DatabasePath(), "SYSDBA", "masterkey");
        Exec("insert into FILIAIS (CODEMPRESA, NOMEEMPRESA) values ('01', 'LOJA')");
        Exec("insert into CADUSUA (USUARIO, ATIVO) values ('ADMIN', 'S')");
        Exec("insert into CADUSUA (USUARIO, ATIVO) values ('MESTRE', 'N')");
        Exec("insert into CADUSUA (USUARIO, ATIVO) values ('admin', 'S')");
        Exec("insert into CADUSUA (USUARIO, ATIVO) values ('VENDEDOR', 'S')");
        Exec("insert into CADUSUA (USUARIO, ATIVO) values ('INATIVO', 'N')");
        Exec("insert into ACESSOS (USUARIO, OPCAOMENU, NIVELACESS) values ('admin', 'PRODINS', '1')");
        Exec("insert into ACESSOS (USUARIO, OPCAOMENU, NIVELACESS) values ('VENDEDOR', 'PRODINS', '2')");
        Exec("insert into ACESSOS (USUARIO, OPCAOMENU, NIVELACESS) values ('INATIVO', 'PRODINS', '3')");
        TSessao::get().DefineFilialLogada("01");
    }
    void TearDown() override
    {
        TSessao::Finaliza();
        Util::Conexao::TConexao::Finaliza();
        TDatabaseTest::TearDown();
    }
    int ContaLinks()
    {
        Db::TQuery q(&Conn());
        q.SQL().setText("select count(*) from CST_CFOP");
        q.Open();
        return q.Fields(0).AsInteger();
    }
    void NotaEmContingencia(const QString &numero, Rtl::TDateTime emissao)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText("insert into NFSAIDC (CODEMPRESA, NUMNF, DT_EMISSAO) values ('01', :N, :D)");
        q.ParamByName("N").setAsString(numero);
        q.ParamByName("D").setAsDate(emissao);
        q.ExecSQL();
        Exec(QStringLiteral("insert into COMPLNFE (CODEMPRESA, NUMNF, STATUS) values ('01', '%1', 'T')").arg(numero));
    }
};

TEST_F(UClassFuncoesFiscalBanco, NivelDeAcessoPorOpcaoDeMenu)
{
    const struct {
        const char *usuario;
        int nivel;
    } casos[] = {{"ADMIN", 3}, {"MESTRE", 0}, {"admin", 1}, {"VENDEDOR", 2}, {"INATIVO", 0}, {"NINGUEM", 0}};
    for (const auto &c : casos)
        EXPECT_EQ(TFuncoes::RetornaNivelAcesso(Conn(), QString::fromUtf8(c.usuario), "PRODINS"), c.nivel) << c.usuario;
    EXPECT_EQ(TFuncoes::RetornaNivelAcesso(Conn(), "VENDEDOR", "OUTRA"), 0);
}

TEST_F(UClassFuncoesFiscalBanco, EmissaoDeNFeEContingencia)
{
    TestSupport::EnsureApplication(true);
    Ui::TScriptedAnswerer respostas;
    QWidget form;
    form.setWindowTitle(" Vendas ");
    // No environment for the company: nothing to ask.
    EXPECT_FALSE(TFuncoes::EmitirNFe(Conn()));
    EXPECT_EQ(TFuncoes::ValidaContingenciaEpec(Conn(), "01", &form), 0);
    Exec("insert into PARANFE (CODEMPRESA, TIPOAMBIENTE) values ('01', '2')");
    EXPECT_FALSE(TFuncoes::EmitirNFe(Conn())); // the NF-e module is off
    TSessao::get().Links().setNFe(true);
    EXPECT_TRUE(TFuncoes::EmitirNFe(Conn()));
    EXPECT_EQ(respostas.Count(), 0);

    // Portal and distribution version missing: warned, 0.
    EXPECT_FALSE(TFuncoes::VerificaInfParaNFe(Conn(), "01"));
    EXPECT_EQ(TFuncoes::ValidaContingenciaEpec(Conn(), "01", &form), 0);
    EXPECT_TRUE(respostas.LastText().startsWith(QStringLiteral("Falta informação de parâmetro da nota fiscal")));
    Exec("update PARANFE set PORTALFISCAL = 'x', VERSAOPROCDISTXML = '4.00'");
    EXPECT_TRUE(TFuncoes::VerificaInfParaNFe(Conn(), "01"));
    EXPECT_FALSE(TFuncoes::VerificaInfParaNFe(Conn(), "02"));

    respostas.Clear();
    EXPECT_EQ(TFuncoes::ValidaContingenciaEpec(Conn(), "01", &form), 0); // nothing in contingency
    NotaEmContingencia("1", Rtl::Date());
    EXPECT_EQ(TFuncoes::ValidaContingenciaEpec(Conn(), "01", &form), 0); // issued today
    EXPECT_EQ(respostas.Count(), 0);
    EXPECT_EQ(form.windowTitle(), " Vendas ");

    NotaEmContingencia("2", Rtl::TDateTime(Rtl::Date().Value() - 2));
    respostas.Push(Ui::mrYes);
    respostas.Push(Ui::mrNo);
    EXPECT_EQ(TFuncoes::ValidaContingenciaEpec(Conn(), "01", &form), 1);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vendas - EXISTE NF-E EM CONTINGÊNCIA QUE NÃO FOI TRANSMITIDA"));
    EXPECT_TRUE(
        respostas.LastText().startsWith(QStringLiteral("Existe NF-e em contingência que não foi transmitida.\r\n")));
    EXPECT_EQ(TFuncoes::ValidaContingenciaEpec(Conn(), "01", nullptr), 0);

    // Three days or more: as PARADIV says.
    NotaEmContingencia("3", Rtl::TDateTime(Rtl::Date().Value() - 3));
    respostas.Clear();
    EXPECT_EQ(TFuncoes::ValidaContingenciaEpec(Conn(), "01", nullptr), 0); // no PARADIV row
    EXPECT_EQ(respostas.Count(), 0);
    Exec("insert into PARADIV (ID_DESCRICAO, CAMPOINTEGER) values ('TRANSMISSAONFECONTIGENCIA', 1)");
    respostas.Push(Ui::mrYes);
    EXPECT_EQ(TFuncoes::ValidaContingenciaEpec(Conn(), "01", nullptr), 1);
    EXPECT_TRUE(respostas.LastText().contains(QStringLiteral("há mais de 3 dias.\r\nDeseja abrir")));
    Exec("update PARADIV set CAMPOINTEGER = 0");
    EXPECT_EQ(TFuncoes::ValidaContingenciaEpec(Conn(), "01", nullptr), 2);
    EXPECT_TRUE(respostas.LastText().endsWith(QStringLiteral("será aberta para realizar a transmissão.")));
    EXPECT_EQ(respostas.Dialogs().back().Type, Ui::TMsgDlgType::mtWarning);
}

TEST_F(UClassFuncoesFiscalBanco, VinculoDeCSTComCFOP)
{
    Ui::TScriptedAnswerer respostas;
    EXPECT_TRUE(TFuncoes::InsereCST_CFOP(Conn(), "060", "5102, 6102,       5405"));
    EXPECT_EQ(ContaLinks(), 3);
    EXPECT_FALSE(TFuncoes::InsereCST_CFOP(Conn(), " ", "5102"));
    EXPECT_EQ(respostas.Count(), 0);
    // A link already there: the failure is shown and the answer is false.
    EXPECT_FALSE(TFuncoes::InsereCST_CFOP(Conn(), "060", "5102"));
    EXPECT_TRUE(respostas.LastText().startsWith(QStringLiteral("Falha ao vincular CST ao CFOP.\rMotivo: ")));
    EXPECT_EQ(ContaLinks(), 3);

    // Existing link: nothing asked.
    respostas.Clear();
    EXPECT_TRUE(TFuncoes::ValidaCSTCFOP(Conn(), "060", "5405", "000123", 1));
    EXPECT_EQ(respostas.Count(), 0);

    // Without the right to the CST routine: the warning only.
    TSessao::get().DefineUsuarioLogado("VENDEDOR");
    TSessao::get().DefineNivelAcesso("3", "FOUTRA");
    const QString aviso = QStringLiteral("O CST 000 não está vinculado ao(s) CFOP(s) 5102.\rPara vincular um CFOP a um "
                                         "CST acesse: \r'Cadastros > Produtos > Dados Tributários > CST'.");
    EXPECT_FALSE(TFuncoes::ValidaCSTCFOP(Conn(), "000", "5102", "000123", 1));
    EXPECT_EQ(respostas.Count(), 1);
    EXPECT_EQ(respostas.LastText(), aviso);

    // With it: asked; No gives the warning, Yes links.
    TSessao::get().DefineNivelAcesso("2", "FCST");
    respostas.Clear();
    respostas.Push(Ui::mrNo);
    EXPECT_FALSE(TFuncoes::AssociaCSTCFOP(Conn(), "000", "5102", "000123", 1));
    ASSERT_EQ(respostas.Count(), 2);
    EXPECT_EQ(respostas.Dialogs()[0].Text,
              QStringLiteral("O CFOP 5102 não está vinculado ao CST 000 do produto 000123."
                             "\rDeseja vincular os cadastros?"));
    EXPECT_EQ(respostas.LastText(), aviso);
    respostas.Clear();
    respostas.Push(Ui::mrYes);
    EXPECT_TRUE(TFuncoes::ValidaCSTCFOP(Conn(), "000", "5102", "", 1));
    EXPECT_EQ(respostas.Dialogs()[0].Text,
              QStringLiteral("O CFOP 5102 não está vinculado ao CST 000.\rDeseja vincular os cadastros?"));
    EXPECT_EQ(respostas.LastText(), QStringLiteral("Cadastros vinculados."));
    EXPECT_EQ(ContaLinks(), 4);

    // The user ADMIN, active, needs no entry for the routine.
    TSessao::get().limpaAcessos();
    TSessao::get().DefineUsuarioLogado("ADMIN");
    respostas.Clear();
    respostas.Push(Ui::mrYes);
    EXPECT_TRUE(TFuncoes::AssociaCSTCFOP(Conn(), "010", "5102  6102", "000123", 2));
    EXPECT_EQ(respostas.Dialogs()[0].Text,
              QStringLiteral("Os CFOPs do tipo de operação não estão vinculados ao CST 010 "
                             "do produto 000123.\rDeseja vincular os cadastros?"));
    EXPECT_EQ(ContaLinks(), 6);
}

} // namespace
