#include <gtest/gtest.h>

#include "foundation/connection/Util.Conexao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/funcoes/funcoes.h"
#include "foundation/session/USessao.h"
#include "parameters/ParametrosBO.h"
#include "platform/db/Db.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <functional>

using TestSupport::MensagemDe;

namespace {

class FuncoesFiscalTest : public TestSupport::TSessaoTest {
protected:
    void SetUp() override
    {
        TSessaoTest::SetUp();
        funcoes::EmpresaAtual = "01";
    }
    void TearDown() override
    {
        TSessaoTest::TearDown();
        funcoes::EmpresaAtual.clear();
    }
    void Filial(const QString &cod, const QString &estado, const QString &codCidade = QString())
    {
        Exec(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, ESTADO, CODCIDADE) VALUES (%1, %2, %3)")
                 .arg(Db::QuoteLiteral(cod), Db::QuoteLiteral(estado), Db::QuoteLiteral(codCidade)));
    }
};

TEST_F(FuncoesFiscalTest, TabelaECampoExistemEmQualquerCaixa)
{
    EXPECT_TRUE(funcoes::TabelaExiste(&Conn(), "filiais"));
    EXPECT_FALSE(funcoes::TabelaExiste(&Conn(), "naoexiste"));
    EXPECT_TRUE(funcoes::CampoExiste(&Conn(), "Filiais", "estado"));
    EXPECT_FALSE(funcoes::CampoExiste(&Conn(), "FILIAIS", "NAOEXISTE"));
    // Without a connection the shared one answers.
    EXPECT_TRUE(funcoes::TabelaExiste(nullptr, "CDOPERC"));
    EXPECT_TRUE(funcoes::CampoExiste(nullptr, "NFECERT", "SERIALHD"));
}

TEST_F(FuncoesFiscalTest, RetornaValorCampoComESemCondicao)
{
    Filial("01", "SP");
    Filial("02", "MT");
    QString valor = "x";
    funcoes::RetornaValorCampo("FILIAIS", "ESTADO", &Conn(), valor, "CODEMPRESA = '02'");
    EXPECT_EQ(valor, "MT");
    funcoes::RetornaValorCampo("FILIAIS", "ESTADO", &Conn(), valor, "CODEMPRESA = '99'");
    EXPECT_EQ(valor, "");
    funcoes::RetornaValorCampo("FILIAIS", "CODEMPRESA", &Conn(), valor, "");
    EXPECT_FALSE(valor.isEmpty());
    const QString erro = MensagemDe([&] { funcoes::RetornaValorCampo("NAOEXISTE", "X", &Conn(), valor, ""); });
    EXPECT_NE(erro, TestSupport::SemErro());
    EXPECT_FALSE(erro.isEmpty());
}

TEST_F(FuncoesFiscalTest, AmbientesDosModulosFiscais)
{
    struct Caso {
        const char *tabela;
        bool (*verifica)(Db::TConnection *);
    };
    const Caso casos[] = {{"PARANFE", funcoes::VerificaAmbienteNFe},
                          {"PARANFCE", funcoes::VerificaAmbienteNFCe},
                          {"PARANFSE", funcoes::VerificaAmbienteNFSe}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tabela);
        const QString t = QString::fromLatin1(c.tabela);
        EXPECT_FALSE(c.verifica(&Conn())); // no row of the company
        Exec(QStringLiteral("INSERT INTO %1 (CODEMPRESA, TIPOAMBIENTE) VALUES ('02', '1')").arg(t));
        Exec(QStringLiteral("INSERT INTO %1 (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', NULL)").arg(t));
        EXPECT_FALSE(c.verifica(&Conn()));
        Exec(QStringLiteral("UPDATE %1 SET TIPOAMBIENTE = ' ' WHERE CODEMPRESA = '01'").arg(t));
        EXPECT_FALSE(c.verifica(&Conn()));
        Exec(QStringLiteral("UPDATE %1 SET TIPOAMBIENTE = '2' WHERE CODEMPRESA = '01'").arg(t));
        EXPECT_TRUE(c.verifica(&Conn()));
        Exec(QStringLiteral("DROP TABLE %1").arg(t));
        EXPECT_FALSE(c.verifica(&Conn())); // no table: an answer, not an error
    }
}

TEST_F(FuncoesFiscalTest, TabelaSATPrecisaDaColunaDaEmpresa)
{
    EXPECT_FALSE(funcoes::VerificaTabelaSAT(&Conn()));
    Exec("CREATE TABLE PARASAT (ID INTEGER)");
    EXPECT_FALSE(funcoes::VerificaTabelaSAT(&Conn()));
    Exec("ALTER TABLE PARASAT ADD CODEMPRESA VARCHAR(2)");
    EXPECT_TRUE(funcoes::VerificaTabelaSAT(&Conn()));
}

TEST_F(FuncoesFiscalTest, TipoAmbienteNFe)
{
    Exec("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2')");
    Exec("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('02', NULL)");
    EXPECT_EQ(funcoes::RetornaTipoAmbienteNFe(&Conn(), "01"), 2);
    EXPECT_EQ(funcoes::RetornaTipoAmbienteNFe(&Conn(), "02"), 0);
    EXPECT_EQ(funcoes::RetornaTipoAmbienteNFe(&Conn(), "03"), 0);

    Exec("DROP TABLE PARANFE");
    const QString erro = MensagemDe([&] { funcoes::RetornaTipoAmbienteNFe(&Conn(), "01"); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Não foi possível consultar tipo de ambiente eletrônico.\r")))
        << erro.toStdString();
    EXPECT_GT(erro.size(), 60);
}

TEST_F(FuncoesFiscalTest, IntegracaoG2KA)
{
    EXPECT_FALSE(funcoes::VerificaIntegracaoG2KA(&Conn())); // no row of the company

    struct Caso {
        const char *ambiente, *integ, *offline;
        bool esperado;
    };
    const Caso casos[] = {{"1", "S", "S", true}, {"2", "S", "S", true},  {"3", "S", "S", false},
                          {"", "S", "S", false}, {"1", "N", "S", false}, {"1", "S", "N", false}};
    Exec("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE, INTEGG2KA, UTILIZAOFFLINEG2KA) VALUES ('01', '1', 'S', 'S')");
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.ambiente, c.integ, c.offline).toStdString());
        Exec(QStringLiteral("UPDATE PARANFSE SET TIPOAMBIENTE = %1, INTEGG2KA = %2, UTILIZAOFFLINEG2KA = %3")
                 .arg(Db::QuoteLiteral(c.ambiente), Db::QuoteLiteral(c.integ), Db::QuoteLiteral(c.offline)));
        EXPECT_EQ(funcoes::VerificaIntegracaoG2KA(&Conn()), c.esperado);
    }

    Exec("ALTER TABLE PARANFSE DROP UTILIZAOFFLINEG2KA");
    EXPECT_FALSE(funcoes::VerificaIntegracaoG2KA(&Conn())); // older table without the integration columns
    Exec("DROP TABLE PARANFSE");
    EXPECT_FALSE(funcoes::VerificaIntegracaoG2KA(&Conn()));
}

TEST_F(FuncoesFiscalTest, REDFSomenteParaEmpresaDeSaoPaulo)
{
    Filial("01", "SP ");
    Filial("02", "RJ");
    EXPECT_FALSE(funcoes::UtilizaREDF(&Conn())); // no row
    Exec("INSERT INTO PARANF (UTILIZAREDF) VALUES ('N')");
    EXPECT_FALSE(funcoes::UtilizaREDF(&Conn()));
    Exec("UPDATE PARANF SET UTILIZAREDF = 'S'");
    EXPECT_TRUE(funcoes::UtilizaREDF(&Conn()));
    funcoes::EmpresaAtual = "02";
    EXPECT_FALSE(funcoes::UtilizaREDF(&Conn()));
    funcoes::EmpresaAtual = "01";
    Exec("ALTER TABLE PARANF DROP UTILIZAREDF");
    EXPECT_FALSE(funcoes::UtilizaREDF(&Conn())); // older database without the column
    Exec("DROP TABLE PARANF");
    EXPECT_FALSE(funcoes::UtilizaREDF(&Conn())); // nor the table
}

TEST_F(FuncoesFiscalTest, CertificadoDaMaquinaOuOPrimeiroDaEmpresa)
{
    const QString serial = USessao::TSessao::get().SerialHD();
    auto insere = [&](const QString &emp, const QString &serialHd, const QString &texto) {
        Exec(QStringLiteral("INSERT INTO NFECERT (CODEMPRESA, SERIALHD, TEXTOCERTIFICADO) VALUES (%1, %2, %3)")
                 .arg(Db::QuoteLiteral(emp), Db::QuoteLiteral(serialHd), Db::QuoteLiteral(texto)));
    };
    QString texto = "inalterado";
    funcoes::RetornaCertificadoNFe(&Conn(), "01", texto);
    EXPECT_EQ(texto, "inalterado"); // the company has no certificate

    insere("01", "OUTRA", "[NFe]\nnomeCertificado=A");
    insere("02", serial, "[NFe]\nnomeCertificado=EMPRESA2");
    funcoes::RetornaCertificadoNFe(&Conn(), "01", texto);
    EXPECT_EQ(texto, "[NFe]\nnomeCertificado=A"); // another machine's, for want of this one's

    insere("01", serial, "[NFe]\nnomeCertificado=ESTA");
    funcoes::RetornaCertificadoNFe(&Conn(), "01", texto);
    EXPECT_EQ(texto, "[NFe]\nnomeCertificado=ESTA");

    Exec("DROP TABLE NFECERT");
    texto = "inalterado";
    funcoes::RetornaCertificadoNFe(&Conn(), "01", texto);
    EXPECT_EQ(texto, "inalterado");
}

TEST_F(FuncoesFiscalTest, AutorizadorDeContingenciaPeloEstado)
{
    const struct {
        const char *estado, *autorizador;
    } casos[] = {{"MT", "VR"}, {"SP", "VA"}, {"AC", "VA"}, {"TO", "VA"}, {"PR", "VR"}, {"AM", "VR"}, {"XX", ""}};
    int n = 0;
    for (const auto &c : casos)
        Filial(QString::number(++n).rightJustified(2, '0'), c.estado);
    n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.estado);
        QString autorizador = "??";
        funcoes::RetornaSVCContingencia(QString::number(++n).rightJustified(2, '0'), &Conn(), autorizador);
        EXPECT_EQ(autorizador, QString::fromLatin1(c.autorizador));
    }
    QString autorizador = "??";
    funcoes::RetornaSVCContingencia("99", &Conn(), autorizador);
    EXPECT_EQ(autorizador, "");
}

TEST_F(FuncoesFiscalTest, MensagemDeNFeDenegada)
{
    Exec("DROP TABLE COMPLNFE");
    Exec("CREATE TABLE COMPLNFE (CODEMPRESA VARCHAR(2), NUMNF VARCHAR(9), SERIE VARCHAR(3), "
         "SERIEARQUIVOELETRONICO VARCHAR(3), STATUS VARCHAR(1), STATUSPROC VARCHAR(3))");
    const struct {
        const char *status;
        bool curto;
        QString texto;
    } casos[] = {
        {"301", true, QStringLiteral("Uso denegado: Irregularidade fiscal do emitente junto à SEFAZ.")},
        {"301", false, QStringLiteral("NF-e denegada, irregularidade fiscal do emitente junto à SEFAZ.")},
        {"302", true, QStringLiteral("Uso denegado: Irregularidade fiscal do destinatário junto à SEFAZ.")},
        {"302", false, QStringLiteral("NF-e denegada, irregularidade fiscal do destinatário junto à SEFAZ.")},
        {"303", true, QStringLiteral("Uso denegado: Destinatário não habilitado a operar na UF.")},
        {"303", false, QStringLiteral("NF-e denegada, destinatário não habilitado a operar na UF.")},
        {"100", true, QString()},
    };
    Exec("INSERT INTO COMPLNFE VALUES ('01', '123', '1', '9', 'D', '301')");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.status);
        Exec(QStringLiteral("UPDATE COMPLNFE SET STATUSPROC = %1").arg(Db::QuoteLiteral(c.status)));
        QString texto = "antigo";
        funcoes::MensagemDenegacaoNFe("01", "123", "1", &Conn(), c.curto, false, texto);
        EXPECT_EQ(texto, c.texto);
    }
    Exec("UPDATE COMPLNFE SET STATUSPROC = '303'");
    QString texto = "antigo";
    funcoes::MensagemDenegacaoNFe("01", "124", "1", &Conn(), true, false, texto);
    EXPECT_EQ(texto, ""); // another number
    funcoes::MensagemDenegacaoNFe("01", "123", "1", &Conn(), true, true, texto);
    EXPECT_EQ(texto, ""); // the file series is 9
    funcoes::MensagemDenegacaoNFe("01", "123", "9", &Conn(), true, true, texto);
    EXPECT_FALSE(texto.isEmpty());
    Exec("UPDATE COMPLNFE SET STATUS = 'A'");
    funcoes::MensagemDenegacaoNFe("01", "123", "1", &Conn(), true, false, texto);
    EXPECT_EQ(texto, "");
}

TEST_F(FuncoesFiscalTest, OperacaoDeExportacao)
{
    Exec("INSERT INTO CDOPERC (CODOPER, OPERACAOEXPORTACAO) VALUES ('001', NULL)");
    Exec("INSERT INTO CDOPERC (CODOPER, OPERACAOEXPORTACAO) VALUES ('002', ' ')");
    Exec("INSERT INTO CDOPERC (CODOPER, OPERACAOEXPORTACAO) VALUES ('003', '2')");
    EXPECT_EQ(funcoes::RetornaOperacaoExportacao(&Conn(), "001"), 0);
    EXPECT_EQ(funcoes::RetornaOperacaoExportacao(&Conn(), "002"), 0);
    EXPECT_EQ(funcoes::RetornaOperacaoExportacao(&Conn(), "003"), 2);
    EXPECT_EQ(funcoes::RetornaOperacaoExportacao(&Conn(), "999"), 0);
}

class FuncoesFusoHorarioTest : public FuncoesFiscalTest {
protected:
    void SetUp() override
    {
        FuncoesFiscalTest::SetUp();
        FTzAnterior = qgetenv("TZ");
        FTinhaTz = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PLOVANT_REGISTRY_DIR", FRegistro.path().toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("PLOVANT_REGISTRY_DIR");
        if (FTinhaTz)
            qputenv("TZ", FTzAnterior);
        else
            qunsetenv("TZ");
        FuncoesFiscalTest::TearDown();
    }
    void Bias(int minutos)
    {
        Registry::TRegistry reg(Registry::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey("\\SYSTEM\\CurrentControlSet\\Control\\TimeZoneInformation", true));
        reg.WriteInteger("ActiveTimeBias", minutos);
    }
    void HorarioVeraoParametro(int valor)
    {
        Exec(QStringLiteral("DELETE FROM PARADIV WHERE ID_DESCRICAO = 'HORARIO_VERAO_ATIVO'"));
        Exec(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES "
                            "('HORARIO_VERAO_ATIVO', 'I', %1)")
                 .arg(valor));
    }

private:
    QTemporaryDir FRegistro;
    QByteArray FTzAnterior;
    bool FTinhaTz = false;
};

TEST_F(FuncoesFusoHorarioTest, HorarioDeVeraoPeloRegistro)
{
    EXPECT_FALSE(funcoes::HorarioVeraoAtivo()); // no value
    Bias(180);
    EXPECT_FALSE(funcoes::HorarioVeraoAtivo());
    Bias(120);
    EXPECT_TRUE(funcoes::HorarioVeraoAtivo());
}

TEST_F(FuncoesFusoHorarioTest, FusoDeBrasilia)
{
    QString fuso;
    funcoes::RetornaFusoHorario(false, fuso);
    EXPECT_EQ(fuso, "-03:00");

    Bias(120);
    funcoes::RetornaFusoHorario(false, fuso);
    EXPECT_EQ(fuso, "-03:00"); // daylight saving not considered
    funcoes::RetornaFusoHorario(true, fuso);
    EXPECT_EQ(fuso, "-03:00"); // parameter missing
    HorarioVeraoParametro(0);
    funcoes::RetornaFusoHorario(true, fuso);
    EXPECT_EQ(fuso, "-03:00");
    HorarioVeraoParametro(1);
    funcoes::RetornaFusoHorario(true, fuso);
    EXPECT_EQ(fuso, "-02:00");
    Bias(180);
    funcoes::RetornaFusoHorario(true, fuso);
    EXPECT_EQ(fuso, "-03:00");
}

TEST_F(FuncoesFusoHorarioTest, FusoAManhaOuLesteDeGreenwich)
{
    QString fuso;
    qputenv("TZ", "America/Manaus");
    funcoes::RetornaFusoHorario(false, fuso);
    EXPECT_EQ(fuso, "-04:00");
    qputenv("TZ", "Europe/Moscow");
    funcoes::RetornaFusoHorario(false, fuso);
    EXPECT_EQ(fuso, "+03:00");
}

class FuncoesServicosTest : public FuncoesFiscalTest {
protected:
    void SetUp() override
    {
        FuncoesFiscalTest::SetUp();
        Exec("CREATE TABLE SERVICO_CODATIVIDADE (CODPROD VARCHAR(6), CODMUNICIPIO VARCHAR(10), "
             "CODIGOATIVIDADE VARCHAR(20), CODIGOLISTASERVICO VARCHAR(10))");
        Exec("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('100', 'CAMPINAS', 'SP', "
             "'3509502')");
        Exec("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('200', 'SANTOS', 'SP', '3548500')");
        Filial("01", "SP", "100");
        Lista("A1", "Conserto", 5, "N", "14.01", "Lubrificação", "3509502");
        Lista("A2", "Limpeza", 2.5, "S", "7.10", "Limpeza de imóveis", "3548500");
        Lista("A3", "Sem taxa", -99, "N", "1.01", "Análise", "3509502");
        Exec("UPDATE LISTASERVICOSNFSE SET ALIQUOTAISS = NULL WHERE CODIGOATIVIDADE = 'A3'");
        Servico("000010", "3509502", "A1", "14.01");
        Servico("000020", "3548500", "A2", "7.10");
        Servico("000030", "3509502", "A3", "1.01");
    }
    void Lista(const QString &ativ, const QString &desc, double aliq, const QString &isento, const QString &item,
               const QString &descItem, const QString &munic)
    {
        Exec(QStringLiteral(
                 "INSERT INTO LISTASERVICOSNFSE (CODIGOATIVIDADE, DESCRICAOATIVIDADE, ALIQUOTAISS, ISENTO, "
                 "CODIGOLISTASERVICO, DESCRICAOLISTASERVICO, CODMUNICIPIO) VALUES (%1, %2, %3, %4, %5, %6, %7)")
                 .arg(Db::QuoteLiteral(ativ), Db::QuoteLiteral(desc), QString::number(aliq), Db::QuoteLiteral(isento),
                      Db::QuoteLiteral(item), Db::QuoteLiteral(descItem), Db::QuoteLiteral(munic)));
    }
    void Servico(const QString &prod, const QString &munic, const QString &ativ, const QString &item)
    {
        Exec(QStringLiteral("INSERT INTO SERVICO_CODATIVIDADE VALUES (%1, %2, %3, %4)")
                 .arg(Db::QuoteLiteral(prod), Db::QuoteLiteral(munic), Db::QuoteLiteral(ativ), Db::QuoteLiteral(item)));
    }
};

TEST_F(FuncoesServicosTest, AliquotaISSNoMunicipioDaEmpresa)
{
    EXPECT_DOUBLE_EQ(funcoes::RetornaAliquotaISS(&Conn(), "000010", "01"), 5);
    EXPECT_DOUBLE_EQ(funcoes::RetornaAliquotaISS(&Conn(), "000020", "01"), -1); // activity in another city
    EXPECT_DOUBLE_EQ(funcoes::RetornaAliquotaISS(&Conn(), "000030", "01"), -1); // rate not filled
    EXPECT_DOUBLE_EQ(funcoes::RetornaAliquotaISS(&Conn(), "999999", "01"), -1); // no activity row
}

TEST_F(FuncoesServicosTest, ListaDeServicoDoProduto)
{
    funcoes::TListaServicosNfe lista;
    funcoes::RetornaListaServicoProduto(&Conn(), "000010", "01", "  ", lista);
    EXPECT_EQ(lista.CodMunicipio, "3509502");
    EXPECT_EQ(lista.CodAtividade, "A1");
    EXPECT_EQ(lista.DescAtividade, "Conserto");
    EXPECT_EQ(lista.codListaServico, "14.01");
    EXPECT_EQ(lista.DescListaServico, "Lubrificação");
    EXPECT_DOUBLE_EQ(lista.Aliquota, 5);
    EXPECT_FALSE(lista.Isento);

    // The city given wins over the company's.
    funcoes::RetornaListaServicoProduto(&Conn(), "000020", "01", " 200 ", lista);
    EXPECT_EQ(lista.CodAtividade, "A2");
    EXPECT_DOUBLE_EQ(lista.Aliquota, 2.5);
    EXPECT_TRUE(lista.Isento);

    funcoes::RetornaListaServicoProduto(&Conn(), "000020", "01", "", lista);
    EXPECT_EQ(lista.CodAtividade, "");
    EXPECT_EQ(lista.DescListaServico, "");
    EXPECT_DOUBLE_EQ(lista.Aliquota, 0);
    EXPECT_FALSE(lista.Isento);
}

TEST_F(FuncoesServicosTest, ListaDeServicoPelosCodigos)
{
    Exec("UPDATE LISTASERVICOSNFSE SET CODMUNICIPIO = '3548500 ' WHERE CODIGOATIVIDADE = 'A2'");
    funcoes::TListaServicosNfe lista;
    lista.Isento = true;
    funcoes::RetornaListaServico("7.10", "A2", "3548500", &Conn(), lista);
    EXPECT_EQ(lista.CodAtividade, "A2");
    EXPECT_EQ(lista.DescAtividade, "Limpeza");
    EXPECT_EQ(lista.codListaServico, "7.10");
    EXPECT_DOUBLE_EQ(lista.Aliquota, 2.5);
    EXPECT_TRUE(lista.Isento); // not read here

    lista = funcoes::TListaServicosNfe();
    lista.DescAtividade = "antes";
    funcoes::RetornaListaServico("7.10", "A2", "3509502", &Conn(), lista);
    EXPECT_EQ(lista.DescAtividade, "antes");
}

TEST(FuncoesFiscalCEST, CSTeCSOSNQueExigemCEST)
{
    const struct {
        const char *csosn, *cst;
        bool simples, esperado;
    } casos[] = {
        {"0500", "", true, true},  {"500", "", true, true},       {"201", "", true, true}, {"0102", "060", true, false},
        {"", "000", false, false}, {"", "060", false, true},      {"", "10", false, true}, {"", "090", false, true},
        {"", "040", false, false}, {"0500", "000", false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.csosn, c.cst).arg(c.simples).toStdString());
        EXPECT_EQ(funcoes::VerificaUtilizacaoCEST(c.csosn, c.cst, c.simples), c.esperado);
    }
}

TEST(FuncoesFiscalXML, CaracteresInvalidos)
{
    Ui::TScriptedAnswerer respostas;
    EXPECT_FALSE(funcoes::VerificaCaracteresInvalidosXML("Rua das Flores, 10 & cia", "Endereço"));
    EXPECT_EQ(respostas.Count(), 0);

    EXPECT_TRUE(funcoes::VerificaCaracteresInvalidosXML("D'Ávila d'Oeste <", "Nome"));
    EXPECT_EQ(respostas.LastText(),
              QStringLiteral(
                  "No campo \"Nome\" os caracteres \"'\", \"<\" são considerados inválidos para a "
                  "geração de arquivos \rXML, como a NF-e e a integração OFF-Line, por isso devem ser removidos."));

    EXPECT_TRUE(funcoes::VerificaCaracteresInvalidosXML("A|B|C", "Obs"));
    EXPECT_EQ(respostas.LastText(),
              QStringLiteral("No campo \"Obs\" o caractere \"|\" é considerado inválido para a geração de arquivos\r"
                             "XML, como a NF-e e a integração OFF-Line, por isso deve ser removido. "));

    EXPECT_TRUE(funcoes::VerificaCaracteresInvalidosXML("a\tb", "Obs"));
    EXPECT_TRUE(respostas.LastText().contains(QStringLiteral("\"\t\"")));
    EXPECT_EQ(respostas.Count(), 3);
}

} // namespace
