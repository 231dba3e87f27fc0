#include "parameters/ParametrosBO.h"
#include "parameters/UParaDiv.h"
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
    EXPECT_EQ(Bo().getParamdav(QStringLiteral("02"))->Mascaravalor(), QStringLiteral("B"));

    const auto denovo = Bo().getParamdav(QStringLiteral("01"));
    EXPECT_NE(denovo, um);
    EXPECT_EQ(denovo->Mascaravalor(), QStringLiteral("C"));
    EXPECT_EQ(um->Mascaravalor(), QStringLiteral("A")); // what a caller holds stays valid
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

} // namespace
