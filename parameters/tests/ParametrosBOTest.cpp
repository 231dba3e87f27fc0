#include "parameters/ParametrosBO.h"
#include "foundation/session/USessao.h"
#include "parameters/Model.ParamDavOrcamento.h"
#include "parameters/UCamposhabilitadosusuario.h"
#include "parameters/UCamposobrigatorios.h"
#include "parameters/UParaDiv.h"
#include "parameters/UParaDivEmp.h"
#include "parameters/UParaban.h"
#include "parameters/UParacmp.h"
#include "parameters/UParactb.h"
#include "parameters/UParacxa.h"
#include "parameters/UParaecom.h"
#include "parameters/UParafat.h"
#include "parameters/UParafatemp.h"
#include "parameters/UParaint.h"
#include "parameters/UParamecf.h"
#include "parameters/UParamentrega.h"
#include "parameters/UParamfe.h"
#include "parameters/UParamsped.h"
#include "parameters/UParamtrocas.h"
#include "parameters/UParanf.h"
#include "parameters/UParanfce.h"
#include "parameters/UParanfe.h"
#include "parameters/UParanfse.h"
#include "parameters/UParapag.h"
#include "parameters/UParapdv.h"
#include "parameters/UParapesq.h"
#include "parameters/UParaproducao.h"
#include "parameters/UPararec.h"
#include "parameters/UParatlm.h"
#include "parameters/UPerfilimposto_config.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Properties.h"
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include "parameters/UParacad.h"
#include "parameters/UParamdav.h"
#include "parameters/UUsuarioalteraprecodav.h"
#include "parameters/tests/ParametrosTeste.h"
#include "tests/support/TestHelpers.h"

using ParametrosBO::TParametrosBO;
using TestSupport::MensagemDe;

namespace {

class ParametrosBOTest : public ParametrosTeste::TParametrosTeste {
protected:
    TParametrosBO &Bo() { return TParametrosBO::getInstancia(); }
};

TEST_F(ParametrosBOTest, ParaCadIsReadOnceAndKept)
{
    EXPECT_FALSE(Bo().RetornaParaCad()); // no row: nothing kept, asked again next time

    Exec("insert into PARACAD (USARLOG, CODEMPRESAPROD) values ('S', 'E')");
    const auto cad = Bo().ParaCad();
    ASSERT_TRUE(cad);
    EXPECT_EQ(cad->RetornaUsarlog(), QStringLiteral("S"));
    EXPECT_EQ(cad->RetornaCodempresaprod(), QStringLiteral("E"));

    Exec("update PARACAD set USARLOG = 'N'");
    EXPECT_EQ(Bo().RetornaParaCad(), cad);
    EXPECT_EQ(Bo().RetornaParaCad()->Usarlog(), QStringLiteral("S"));

    // A new facade reads anew.
    TParametrosBO::DestroyInstancia();
    EXPECT_EQ(Bo().RetornaParaCad()->Usarlog(), QStringLiteral("N"));
}

TEST_F(ParametrosBOTest, ReadersOfAnEmptyParaCadGetTheDefaults)
{
    const auto padrao = Bo().RetornaParaCadOuPadrao();
    ASSERT_TRUE(padrao);
    EXPECT_NE(padrao->Usarlog(), QStringLiteral("S")); // no row: no audit trail
    EXPECT_EQ(padrao->BuscaCEPBrasilApi(), 1);
    EXPECT_FALSE(Bo().RetornaParaCad()); // the stand-in is not kept

    Exec("insert into PARACAD (USARLOG) values ('S')");
    const auto cad = Bo().RetornaParaCadOuPadrao();
    EXPECT_EQ(cad->Usarlog(), QStringLiteral("S"));
    EXPECT_EQ(cad, Bo().RetornaParaCad());
}

TEST_F(ParametrosBOTest, ParaCadReadFailureNamesTheTable)
{
    Exec("insert into PARACAD (USARLOG) values ('S')");
    Exec("alter table PARACAD drop USARLOG");
    const QString msg = MensagemDe([&] { Bo().RetornaParaCad(); });
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Falha ao buscar paracad.\r"))) << qPrintable(msg);
    EXPECT_TRUE(msg.contains(QStringLiteral("USARLOG"))) << qPrintable(msg);
    // A broken table is not taken for an empty one.
    EXPECT_EQ(MensagemDe([&] { Bo().RetornaParaCadOuPadrao(); }), msg);
}

TEST_F(ParametrosBOTest, ParaDivIsReadOnEveryCall)
{
    Exec("insert into PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) values ('HORARIO_VERAO_ATIVO', 'I', 1)");
    auto div = Bo().getParaDiv(QStringLiteral("HORARIO_VERAO_ATIVO"));
    EXPECT_EQ(div->RetornaCampoInteger(), 1);
    const std::weak_ptr<UParaDiv::TParaDiv> anterior = div;
    div.reset();

    Exec("update PARADIV set CAMPOINTEGER = 2");
    EXPECT_EQ(Bo().getParaDiv(QStringLiteral("HORARIO_VERAO_ATIVO"))->RetornaCampoInteger(), 2);
    EXPECT_TRUE(anterior.expired()); // the facade let go of the record it gave before

    const auto faltante = Bo().getParaDiv(QStringLiteral("NAO_EXISTE"));
    ASSERT_TRUE(faltante);
    EXPECT_EQ(faltante->RetornaCampoInteger(), 0);
    EXPECT_EQ(faltante->Id_descricao(), QString());
}

TEST_F(ParametrosBOTest, ParaDivReadFailureNamesTheTable)
{
    Exec("drop table PARADIV");
    const QString msg = MensagemDe([&] { Bo().getParaDiv(QStringLiteral("HORARIO_VERAO_ATIVO")); });
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Falha ao buscar ParaDiv.\r"))) << qPrintable(msg);
    EXPECT_GT(msg.size(), QStringLiteral("Falha ao buscar ParaDiv.\r").size());
}

TEST_F(ParametrosBOTest, ParamdavIsKeptWhileTheCompanyIsTheSame)
{
    Exec("insert into PARAMDAV (CODEMPRESA, MASCARAVALOR) values ('01', 'A')");
    Exec("insert into PARAMDAV (CODEMPRESA, MASCARAVALOR) values ('02', 'B')");
    Exec("insert into USUARIOALTERAPRECODAV (CODEMPRESA, USUARIO) values ('01', 'ANA')");

    const auto um = Bo().getParamdav(QStringLiteral("01"));
    ASSERT_TRUE(um);
    EXPECT_TRUE(UUsuarioalteraprecodav::TColUsuarioalteraprecodav::existe(um->UsuarioAlteraPrecoDav().get(),
                                                                          QStringLiteral("01"), QStringLiteral("ANA")));

    Exec("update PARAMDAV set MASCARAVALOR = 'C' where CODEMPRESA = '01'");
    EXPECT_EQ(Bo().getParamdav(QStringLiteral("01")), um);
    const auto dois = Bo().getParamdav(QStringLiteral("02"));
    EXPECT_EQ(dois->Mascaravalor(), QStringLiteral("B"));

    // Each company keeps its own entry: asking for another one does not drop the first.
    EXPECT_EQ(Bo().getParamdav(QStringLiteral("01")), um);
    EXPECT_EQ(Bo().getParamdav(QStringLiteral("02")), dois);
    EXPECT_EQ(um->Mascaravalor(), QStringLiteral("A"));
}

TEST_F(ParametrosBOTest, ACompanyWithoutParamdavIsAskedAgain)
{
    EXPECT_FALSE(Bo().getParamdav(QStringLiteral("03")));
    Exec("insert into PARAMDAV (CODEMPRESA) values ('03')");
    const auto tres = Bo().getParamdav(QStringLiteral("03"));
    ASSERT_TRUE(tres);
    EXPECT_EQ(tres->Codempresa(), QStringLiteral("03"));
}

TEST_F(ParametrosBOTest, ParamdavReadFailureKeepsThePreviousRecord)
{
    Exec("insert into PARAMDAV (CODEMPRESA) values ('01')");
    const auto um = Bo().getParamdav(QStringLiteral("01"));
    ASSERT_TRUE(um);

    Db::TConnection semBanco; // names no database: every statement on it fails
    TParametrosBO &bo = TParametrosBO::getInstancia(&semBanco);
    const QString msg = MensagemDe([&] { bo.getParamdav(QStringLiteral("02")); });
    EXPECT_TRUE(msg.startsWith(
        QStringLiteral("Falha ao buscar paramdav.\rNão foi possível retornar o registro da tabela PARAMDAV. ")))
        << qPrintable(msg);
    EXPECT_EQ(bo.getParamdav(QStringLiteral("01")), um); // still kept, no read
    TParametrosBO::getInstancia();
}

TEST_F(ParametrosBOTest, EveryCallChoosesTheConnection)
{
    TestSupport::TTempDatabase outro;
    auto conexao = outro.Connect();
    conexao->ExecSQL("insert into PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) values ('X', 'I', 2)");
    Exec("insert into PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) values ('X', 'I', 1)");

    EXPECT_EQ(TParametrosBO::getInstancia(conexao.get()).getParaDiv(QStringLiteral("X"))->CampoInteger(), 2);
    EXPECT_EQ(TParametrosBO::get().getParaDiv(QStringLiteral("X"))->CampoInteger(), 1);
    EXPECT_EQ(TParametrosBO::get().Conexao(), Util::Conexao::TConexao::get().getConn());

    // A separate facade keeps caches of its own.
    Exec("insert into PARACAD (USARLOG) values ('S')");
    const auto proprio = TParametrosBO::NovaInstancia(conexao.get());
    EXPECT_FALSE(proprio->RetornaParaCad());
    EXPECT_TRUE(TParametrosBO::get().RetornaParaCad());
    TParametrosBO::DestroyInstancia();
}

// A second connection to the test's database, as another thread would hold.
std::unique_ptr<Db::TConnection> OutraConexao(const QString &caminho)
{
    auto c = std::make_unique<Db::TConnection>();
    c->setParam(QStringLiteral("SQLDialect"), QStringLiteral("1"));
    c->setParam(QStringLiteral("Database"), caminho);
    c->setParam(QStringLiteral("User_Name"), QStringLiteral("SYSDBA"));
    c->setParam(QStringLiteral("Password"), QStringLiteral("masterkey"));
    c->setParam(QStringLiteral("CharacterSet"), QStringLiteral("WIN1252"));
    c->Open();
    return c;
}

struct TTabelaUnica {
    const char *tabela;
    const char *prefixo;
    std::function<std::shared_ptr<void>(TParametrosBO &)> le;
};

TEST_F(ParametrosBOTest, EveryOneRowTableIsReadOnceAndKept)
{
    const TTabelaUnica tabelas[] = {
        {"PARAFAT", "Falha ao buscar parafat.", [](TParametrosBO &b) { return b.ParaFat(); }},
        {"PARANF", "Falha ao buscar paranf.", [](TParametrosBO &b) { return b.ParaNF(); }},
        {"PARACMP", "Falha ao buscar paracmp.", [](TParametrosBO &b) { return b.ParaCmp(); }},
        {"PARAPAG", "Falha ao buscar parapag.", [](TParametrosBO &b) { return b.ParaPag(); }},
        {"PARATLM", "Falha ao buscar paratlm.", [](TParametrosBO &b) { return b.ParaTlm(); }},
        {"PARAPESQ", "Falha ao buscar paraPesq.", [](TParametrosBO &b) { return b.ParaPesq(); }},
        {"PARACXA", "Falha ao buscar ParaCxa.", [](TParametrosBO &b) { return b.Paracxa(); }},
        {"PARABAN", "Falha ao buscar ParaBan.", [](TParametrosBO &b) { return b.Paraban(); }},
        {"PARACTB", "Falha ao buscar ParaCtb.", [](TParametrosBO &b) { return b.ParaCtb(); }},
        {"PARAPDV", "Falha ao buscar parapdv.", [](TParametrosBO &b) { return b.Parapdv(); }},
        {"PARAREC", "Falha ao buscar pararec.", [](TParametrosBO &b) { return b.Pararec(); }},
        {"PARAINT", "Falha ao buscar paraint.", [](TParametrosBO &b) { return b.Paraint(); }},
        {"PARAMENTREGA", "Falha ao buscar paramentrega.", [](TParametrosBO &b) { return b.ParamEntrega(); }},
        {"PARAMTROCAS", nullptr, [](TParametrosBO &b) { return b.ParamTrocas(); }},
    };
    Db::TConnection semBanco; // names no database: every statement on it fails
    for (const auto &t : tabelas) {
        SCOPED_TRACE(t.tabela);
        EXPECT_FALSE(t.le(Bo())); // empty table: nothing kept
        Exec(QStringLiteral("insert into %1 default values").arg(QLatin1String(t.tabela)));
        const auto lido = t.le(Bo());
        ASSERT_TRUE(lido);
        Exec(QStringLiteral("delete from %1").arg(QLatin1String(t.tabela)));
        EXPECT_EQ(t.le(Bo()), lido);                                   // kept: the table is not read again
        EXPECT_EQ(t.le(TParametrosBO::getInstancia(&semBanco)), lido); // every connection's view shares it

        const QString msg = MensagemDe([&] { t.le(*TParametrosBO::NovaInstancia(&semBanco)); });
        if (t.prefixo)
            EXPECT_TRUE(msg.startsWith(QString::fromUtf8(t.prefixo) + QLatin1Char('\r'))) << qPrintable(msg);
        else
            EXPECT_FALSE(msg.startsWith(QStringLiteral("Falha ao buscar"))) << qPrintable(msg);
    }
}

TEST_F(ParametrosBOTest, ConfigPerfilImpostoIsNeverNullAndFollowsItsWriter)
{
    const auto vazio = Bo().ConfigPerfilImposto();
    ASSERT_TRUE(vazio);
    EXPECT_FALSE(vazio->ObrigaPerfilImposto() || vazio->Usaclassificacaofiscal() || vazio->Usasegmento() ||
                 vazio->ConsiderarCSOSNPerfil());
    Exec("insert into PERFILIMPOSTO_CONFIG (OBRIGAPERFILIMPOSTO) values (1)");
    EXPECT_EQ(Bo().ConfigPerfilImposto(), vazio); // kept, even the empty stand-in

    UPerfilimposto_config::TPerfilimposto_config config;
    config.setUsasegmento(true);
    Bo().AlteraOuInsereConfigPerfilImposto(config);
    EXPECT_EQ(Valor("select count(*) from PERFILIMPOSTO_CONFIG"), QStringLiteral("1")); // rewritten, not added
    const auto gravado = Bo().ConfigPerfilImposto();
    EXPECT_TRUE(gravado->Usasegmento());
    EXPECT_FALSE(gravado->ObrigaPerfilImposto());
}

struct TTabelaPorEmpresa {
    const char *tabela;
    const char *insere; // %1: the company code
    bool vazioENulo;    // a company without a row: null, else an empty record
    // The record read for the company and the company code it carries.
    std::function<std::pair<std::shared_ptr<void>, QString>(TParametrosBO &, const QString &)> le;
};

TEST_F(ParametrosBOTest, EveryCompanyHasItsOwnEntry)
{
    const TTabelaPorEmpresa tabelas[] = {
        {"PARANFE", "insert into PARANFE (CODEMPRESA) values ('%1')", false,
         [](TParametrosBO &b, const QString &e) {
             const auto r = b.getParanfe(e);
             return std::make_pair(std::shared_ptr<void>(r), r ? r->Codempresa() : QString());
         }},
        {"PARANFCE", "insert into PARANFCE (CODEMPRESA) values ('%1')", true,
         [](TParametrosBO &b, const QString &e) {
             const auto r = b.getParaNfce(e);
             return std::make_pair(std::shared_ptr<void>(r), r ? r->Codempresa() : QString());
         }},
        {"PARAMFE", "insert into PARAMFE (CODEMPRESA, NUMEROSERIE) values ('%1', '1')", true,
         [](TParametrosBO &b, const QString &e) {
             const auto r = b.getParamfe(e);
             return std::make_pair(std::shared_ptr<void>(r), r ? r->Codempresa() : QString());
         }},
        {"PARAFATEMP", "insert into PARAFATEMP (CODEMPRESA) values ('%1')", false,
         [](TParametrosBO &b, const QString &e) {
             const auto r = b.getParaFatEmp(e);
             return std::make_pair(std::shared_ptr<void>(r), r ? r->Codempresa() : QString());
         }},
        {"PARAECOM", "insert into PARAECOM (CODEMPRESAECOM) values ('%1')", false,
         [](TParametrosBO &b, const QString &e) {
             const auto r = b.getParaecom(e);
             return std::make_pair(std::shared_ptr<void>(r), r ? r->Codempresaecom() : QString());
         }},
        {"PARAMDAV_ORCAMENTO", "insert into PARAMDAV_ORCAMENTO (CODEMPRESA) values ('%1')", true,
         [](TParametrosBO &b, const QString &e) {
             const auto r = b.getParamDavOrcamento(e);
             return std::make_pair(std::shared_ptr<void>(r), r ? r->CodEmpresa() : QString());
         }},
        {"PARAPRODUCAO", "insert into PARAPRODUCAO (CODEMPRESA) values ('%1')", false,
         [](TParametrosBO &b, const QString &e) {
             const auto r = b.getParaProducao(e);
             return std::make_pair(std::shared_ptr<void>(r), r ? r->Codempresa() : QString());
         }},
    };
    for (const auto &t : tabelas) {
        SCOPED_TRACE(t.tabela);
        Exec(QString::fromLatin1(t.insere).arg(QStringLiteral("01")));
        Exec(QString::fromLatin1(t.insere).arg(QStringLiteral("02")));

        const auto um = t.le(Bo(), QStringLiteral("01"));
        const auto dois = t.le(Bo(), QStringLiteral("02"));
        EXPECT_EQ(um.second, QStringLiteral("01"));
        EXPECT_EQ(dois.second, QStringLiteral("02")); // never the other company's record
        Exec(QStringLiteral("delete from %1").arg(QLatin1String(t.tabela)));
        EXPECT_EQ(t.le(Bo(), QStringLiteral("01")).first, um.first);
        EXPECT_EQ(t.le(Bo(), QStringLiteral("02")).first, dois.first);

        // A company without a row is asked again on every call.
        const auto tres = t.le(Bo(), QStringLiteral("03"));
        EXPECT_EQ(tres.first == nullptr, t.vazioENulo);
        EXPECT_EQ(tres.second, QString());
        Exec(QString::fromLatin1(t.insere).arg(QStringLiteral("03")));
        EXPECT_EQ(t.le(Bo(), QStringLiteral("03")).second, QStringLiteral("03"));
    }
}

TEST_F(ParametrosBOTest, PerCompanyReadFailureNamesTheTableAndKeepsTheEntries)
{
    Exec("insert into PARANFE (CODEMPRESA) values ('01')");
    const auto um = Bo().getParanfe(QStringLiteral("01"));
    Db::TConnection semBanco;
    auto &vista = TParametrosBO::getInstancia(&semBanco);
    const QString msg = MensagemDe([&] { vista.getParanfe(QStringLiteral("02")); });
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Falha ao buscar paranfe.\r"))) << qPrintable(msg);
    EXPECT_EQ(vista.getParanfe(QStringLiteral("01")), um);
}

TEST_F(ParametrosBOTest, NfseAndEcfFollowTheSessionsCompany)
{
    Exec("insert into FILIAIS (CODEMPRESA) values ('01')");
    Exec("insert into FILIAIS (CODEMPRESA) values ('02')");
    Exec("insert into PARANFSE (CODEMPRESA) values ('01')");
    Exec("insert into PARANFSE (CODEMPRESA) values ('02')");
    Exec("insert into PARAMECF (CODEMPRESA) values ('01')");
    Exec("insert into PARAMECF (CODEMPRESA) values ('02')");

    USessao::TSessao::get().DefineFilialLogada(QStringLiteral("01"));
    const auto nfse = Bo().ParaNfse();
    ASSERT_TRUE(nfse);
    EXPECT_EQ(nfse->Codempresa(), QStringLiteral("01"));
    EXPECT_EQ(Bo().ParamEcf()->Codempresa(), QStringLiteral("01"));
    EXPECT_EQ(Bo().ParaNfse(), nfse);

    USessao::TSessao::get().DefineFilialLogada(QStringLiteral("02"));
    EXPECT_EQ(Bo().ParaNfse()->Codempresa(), QStringLiteral("02"));
    EXPECT_EQ(Bo().ParamEcf()->Codempresa(), QStringLiteral("02"));
}

TEST_F(ParametrosBOTest, EveryCallReadsKeyValueSpedAndMandatoryFields)
{
    EXPECT_FALSE(Bo().getParaDivEmp(QStringLiteral("01"), QStringLiteral("X")));
    Exec("insert into PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) values ('01', 'X', 'I', 1)");
    EXPECT_EQ(Bo().getParaDivEmp(QStringLiteral("01"), QStringLiteral("X"))->CampoInteger(), 1);
    Exec("update PARADIVEMP set CAMPOINTEGER = 2");
    EXPECT_EQ(Bo().getParaDivEmp(QStringLiteral("01"), QStringLiteral("X"))->CampoInteger(), 2);

    Exec("insert into PARAMSPED (CODEMPRESA) values ('01')");
    ASSERT_TRUE(Bo().getParamsped(QStringLiteral("01")));
    EXPECT_EQ(Bo().getParamsped(QStringLiteral("01"))->Codempresa(), QStringLiteral("01"));

    const auto nenhum = Bo().getCamposObrigatorios(QStringLiteral("CLIENTES"), QStringLiteral("CPF"));
    ASSERT_TRUE(nenhum);
    EXPECT_EQ(nenhum->Id(), 0);
    EXPECT_EQ(nenhum->Obrigatorio(), 0);
    Bo().AlteraOuInsereCamposObrigatorios(QStringLiteral("clientes"), QStringLiteral("cpf"), 1);
    const auto um = Bo().getCamposObrigatorios(QStringLiteral("CLIENTES"), QStringLiteral("CPF"));
    EXPECT_GT(um->Id(), 0);
    EXPECT_EQ(um->Obrigatorio(), 1);
    Bo().AlteraOuInsereCamposObrigatorios(QStringLiteral("Clientes"), QStringLiteral("Cpf"), 0);
    EXPECT_EQ(Valor("select count(*) from CAMPOSOBRIGATORIOS"), QStringLiteral("1"));
    EXPECT_EQ(Bo().getCamposObrigatorios(QStringLiteral("CLIENTES"), QStringLiteral("CPF"))->Obrigatorio(), 0);
}

TEST_F(ParametrosBOTest, RecordWritersInsertUpdateAndKeepTheFreshRow)
{
    EXPECT_FALSE(Bo().ParaFat());
    UParafat::TParafat fat;
    Bo().AlteraOuInsereParafat(fat);
    const auto inserido = Bo().ParaFat();
    ASSERT_TRUE(inserido);
    EXPECT_EQ(Valor("select count(*) from PARAFAT"), QStringLiteral("1"));
    Bo().AlteraOuInsereParafat(*inserido);
    EXPECT_EQ(Valor("select count(*) from PARAFAT"), QStringLiteral("1")); // updated, not added
    EXPECT_NE(Bo().ParaFat(), inserido);                                   // the row read again replaced the kept one

    // Per company: the written company's entry is refreshed, the others stay.
    Exec("insert into PARAFATEMP (CODEMPRESA) values ('02')");
    const auto dois = Bo().getParaFatEmp(QStringLiteral("02"));
    UParafatemp::TParafatemp emp;
    emp.setCodempresa(QStringLiteral("01"));
    Bo().AlteraOuInsereParafatEmp(emp);
    EXPECT_EQ(Bo().getParaFatEmp(QStringLiteral("01"))->Codempresa(), QStringLiteral("01"));
    EXPECT_EQ(Bo().getParaFatEmp(QStringLiteral("02")), dois);

    // PARAPRODUCAO: what the writer stored is what the next request sees.
    UParaproducao::TParaproducao producao;
    producao.setCodempresa(QStringLiteral("01"));
    Bo().AlteraOuInsereParaProducao(producao);
    const auto primeira = Bo().getParaProducao(QStringLiteral("01"));
    EXPECT_EQ(primeira->Codempresa(), QStringLiteral("01"));
    Bo().AlteraOuInsereParaProducao(*primeira);
    EXPECT_EQ(Valor("select count(*) from PARAPRODUCAO"), QStringLiteral("1"));
    EXPECT_NE(Bo().getParaProducao(QStringLiteral("01")), primeira);
}

TEST_F(ParametrosBOTest, ParaNfeWriterInsertsOrUpdatesTheCompanysRow)
{
    EXPECT_FALSE(Bo().AlteraOuInsereParaNfe(nullptr));
    const auto vazio = Bo().getParanfe(QStringLiteral("01"));
    EXPECT_TRUE(vazio->Codempresa().isEmpty());

    UParanfe::TParanfe nfe;
    nfe.setCodempresa(QStringLiteral("01"));
    nfe.setVersaolayout(QStringLiteral("4.00"));
    EXPECT_TRUE(Bo().AlteraOuInsereParaNfe(&nfe));
    EXPECT_EQ(Bo().getParanfe(QStringLiteral("01"))->Versaolayout(), QStringLiteral("4.00"));

    nfe.setVersaolayout(QStringLiteral("3.10"));
    EXPECT_TRUE(Bo().AlteraOuInsereParaNfe(&nfe));
    EXPECT_EQ(Valor("select count(*) from PARANFE"), QStringLiteral("1"));
    EXPECT_EQ(Bo().getParanfe(QStringLiteral("01"))->Versaolayout(), QStringLiteral("3.10"));

    Db::TConnection semBanco;
    const QString msg = MensagemDe([&] { TParametrosBO::getInstancia(&semBanco).AlteraOuInsereParaNfe(&nfe); });
    // The reason, CR and the error's class name.
    const QString classe = msg.section(QLatin1Char('\r'), -1);
    EXPECT_TRUE(msg.contains(QLatin1Char('\r')) && !classe.isEmpty() && !classe.contains(QLatin1Char(' ')))
        << qPrintable(msg);
}

TEST_F(ParametrosBOTest, KeyValueWritersConvertByTypeLetter)
{
    struct TCaso {
        const char *tipo;
        QVariant conteudo;
        const char *coluna;
        const char *esperado;
    };
    const TCaso casos[] = {
        {"s", QStringLiteral("abc"), "CAMPOSTRING", "ABC"},
        {"C", QStringLiteral("x"), "CAMPOCHAR", "X"},
        {"I", QStringLiteral("42"), "CAMPOINTEGER", "42"},
        {"i", 7, "CAMPOINTEGER", "7"},
        {"F", 2.5, "CAMPOFLOAT", "2,5"}, // read back with the regional separator
        {"B", QStringLiteral("texto longo"), "CAMPOBLOB", "TEXTO LONGO"},
        {"Z", QStringLiteral("nada"), "CAMPOSTRING", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        TParametrosBO::AlteraOuInsereParaDiv(QStringLiteral("chave_teste"), QString::fromLatin1(c.tipo), c.conteudo);
        EXPECT_EQ(Valor(QStringLiteral("select TIPO from PARADIV where ID_DESCRICAO = 'CHAVE_TESTE'")),
                  QString::fromLatin1(c.tipo).toUpper());
        EXPECT_EQ(Valor(QStringLiteral("select %1 from PARADIV where ID_DESCRICAO = 'CHAVE_TESTE'")
                            .arg(QLatin1String(c.coluna))),
                  QString::fromLatin1(c.esperado));
        Exec("delete from PARADIV");
    }

    // A text that does not convert writes nothing.
    EXPECT_FALSE(MensagemDe([] {
                     TParametrosBO::AlteraOuInsereParaDiv(QStringLiteral("N"), QStringLiteral("I"),
                                                          QStringLiteral("doze"));
                 }).isEmpty());
    EXPECT_EQ(Valor("select count(*) from PARADIV"), QStringLiteral("0"));

    // Per company: the blob keeps its letters unless asked, caption and panel flag as given.
    TParametrosBO::AlteraOuInsereParaDivEmp(QStringLiteral("0a"), QStringLiteral("msg"), QStringLiteral("b"),
                                            QStringLiteral("Obrigado"), QStringLiteral("Mensagem"), 1, nullptr, false);
    EXPECT_EQ(Valor("select CAMPOBLOB from PARADIVEMP where ID_CODEMPRESA = '0A' and ID_DESCRICAO = 'MSG'"),
              QStringLiteral("Obrigado"));
    EXPECT_EQ(Valor("select LEGENDA || UTILIZA_PAINEL_REGRAS from PARADIVEMP"), QStringLiteral("Mensagem1"));
    TParametrosBO::AlteraOuInsereParaDivEmp(QStringLiteral("0a"), QStringLiteral("msg"), QStringLiteral("b"),
                                            QStringLiteral("Obrigado"), QStringLiteral("Mensagem"), 1);
    EXPECT_EQ(Valor("select CAMPOBLOB from PARADIVEMP"), QStringLiteral("OBRIGADO"));
    EXPECT_EQ(Bo().getParaDivEmp(QStringLiteral("0A"), QStringLiteral("MSG"))->CampoBlob(), QStringLiteral("OBRIGADO"));
}

TEST_F(ParametrosBOTest, ProtectedFieldIsClosedUntilSomeoneIsEnabled)
{
    LogaUsuario(QStringLiteral("MESTRE"));
    Exec("insert into CADUSUA (USUARIO, ATIVO) values ('ADMIN', 'N')");

    struct TCaso {
        int id;
        const char *usuario;
        bool pode;
    };
    // Nobody enabled for field 5: only existing, active administrators.
    for (const TCaso &c : {TCaso{0, "MESTRE", false}, TCaso{5, "   ", false}, TCaso{5, "ANA", false},
                           TCaso{5, "MESTRE", true}, TCaso{5, "ADMIN", false}}) {
        SCOPED_TRACE(c.usuario);
        EXPECT_EQ(Bo().UsuarioTemPermissaoNoCampo(c.id, QString::fromLatin1(c.usuario)), c.pode);
    }

    EXPECT_FALSE(Bo().AlteraOuInsereUsuariosComAcessosACamposDeTela(nullptr));
    UCamposhabilitadosusuario::TColCamposhabilitadosusuario vazia;
    EXPECT_FALSE(Bo().AlteraOuInsereUsuariosComAcessosACamposDeTela(&vazia));

    UCamposhabilitadosusuario::TColCamposhabilitadosusuario lista;
    auto ana = std::make_shared<UCamposhabilitadosusuario::TCamposhabilitadosusuario>();
    ana->setId_CadastroCamposRotina(5);
    ana->setUsuario(QStringLiteral("ANA"));
    ana->setPermitido(1);
    lista.Adiciona(ana);
    EXPECT_TRUE(Bo().AlteraOuInsereUsuariosComAcessosACamposDeTela(&lista));

    for (const TCaso &c :
         {TCaso{5, "ana", true}, TCaso{5, "ANA", true}, TCaso{5, "MESTRE", false}, TCaso{6, "ANA", false}}) {
        SCOPED_TRACE(c.usuario);
        EXPECT_EQ(Bo().UsuarioTemPermissaoNoCampo(c.id, QString::fromLatin1(c.usuario)), c.pode);
    }
}

TEST_F(ParametrosBOTest, FieldPermissionsAreWrittenAllOrNone)
{
    UCamposhabilitadosusuario::TColCamposhabilitadosusuario lista;
    for (const QString &usuario : {QStringLiteral("ANA"), QString(300, QLatin1Char('X'))}) {
        auto r = std::make_shared<UCamposhabilitadosusuario::TCamposhabilitadosusuario>();
        r->setId_CadastroCamposRotina(5);
        r->setUsuario(usuario);
        r->setPermitido(1);
        lista.Adiciona(r);
    }
    const QString msg = MensagemDe([&] { Bo().AlteraOuInsereUsuariosComAcessosACamposDeTela(&lista); });
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Houve um problema ao atualizar/inserir controle de acessos por "
                                              "usuários.\r")))
        << qPrintable(msg);
    EXPECT_EQ(Valor("select count(*) from CAMPOSHABILITADOSUSUARIO"), QStringLiteral("0"));
}

TEST_F(ParametrosBOTest, ACallersConnectionServesThatCallOnly)
{
    TestSupport::TTempDatabase outro;
    auto conexao = outro.Connect();
    conexao->ExecSQL("insert into PARATLM default values");

    EXPECT_TRUE(TParametrosBO::getInstancia(conexao.get()).ParaTlm()); // read on the caller's connection
    EXPECT_EQ(TParametrosBO::getInstancia(conexao.get()).Conexao(), conexao.get());
    // The shared facade stays on the default connection.
    EXPECT_EQ(TParametrosBO::get().Conexao(), Util::Conexao::TConexao::get().getConn());
    EXPECT_FALSE(TParametrosBO::get().ParaPag());
    Exec("insert into PARAPAG default values");
    EXPECT_TRUE(TParametrosBO::get().ParaPag());
}

TEST_F(ParametrosBOTest, ThreadsReadAndRewriteAtOnce)
{
    Exec("insert into PARANFE (CODEMPRESA, VERSAOLAYOUT) values ('01', '0')");
    Exec("insert into PARANFE (CODEMPRESA, VERSAOLAYOUT) values ('02', '0')");
    Exec("insert into PARACAD (USARLOG) values ('S')");

    constexpr int kThreads = 4;
    constexpr int kVoltas = 25;
    std::atomic<int> falhas{0};
    std::mutex travaErro;
    QString erro;
    std::vector<std::unique_ptr<Db::TConnection>> conexoes;
    for (int i = 0; i < kThreads; ++i)
        conexoes.push_back(OutraConexao(DatabasePath()));

    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            try {
                auto &bo = TParametrosBO::getInstancia(conexoes[i].get());
                const QString empresa = i % 2 ? QStringLiteral("01") : QStringLiteral("02");
                for (int v = 0; v < kVoltas; ++v) {
                    if (bo.getParanfe(empresa)->Codempresa() != empresa || !bo.ParaCad())
                        ++falhas;
                    if (i < 2 && v % 5 == 0) { // two threads rewrite their own company, one PARACAD too
                        UParanfe::TParanfe nfe;
                        nfe.setCodempresa(empresa);
                        nfe.setVersaolayout(QString::number(v));
                        bo.AlteraOuInsereParaNfe(&nfe);
                        if (i == 0)
                            bo.AlteraOuInsereParacad(*bo.ParaCad());
                    }
                }
            } catch (const std::exception &e) {
                ++falhas;
                std::lock_guard trava(travaErro);
                erro = Rtl::ExceptionMessage(e);
            }
        });
    }
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(falhas.load(), 0) << qPrintable(erro);

    // What is kept is the last write of each company.
    for (const QString empresa : {QStringLiteral("01"), QStringLiteral("02")})
        EXPECT_EQ(Bo().getParanfe(empresa)->Versaolayout(),
                  Valor(QStringLiteral("select VERSAOLAYOUT from PARANFE where CODEMPRESA = '%1'").arg(empresa)));
    TParametrosBO::DestroyInstancia();
}

} // namespace
