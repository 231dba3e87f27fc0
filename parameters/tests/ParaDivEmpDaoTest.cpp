#include "parameters/UParaDiv.h"
#include "parameters/UParaDivDao.h"
#include "parameters/UParaDivEmp.h"
#include "parameters/UParaDivEmpDao.h"
#include "parameters/UParacad.h"
#include "parameters/UParacadDao.h"
#include "parameters/tests/ParametrosTeste.h"
#include "platform/rtl/DateTime.h"
#include "tests/support/TestHelpers.h"

using TestSupport::Contem;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using UParaDivEmp::TColParaDivEmp;
using UParaDivEmp::TParaDivEmp;
using UParaDivEmpDao::TParaDivEmpDao;

namespace {

class ParaDivEmpDaoTest : public ParametrosTeste::TParametrosTeste {
protected:
    TParaDivEmpDao Dao() { return TParaDivEmpDao(&Conn()); }

    static std::shared_ptr<TParaDivEmp> Parametro(const QString &empresa, const QString &nome, int valor)
    {
        auto r = std::make_shared<TParaDivEmp>();
        r->setId_CodEmpresa(empresa);
        r->setId_Descricao(nome);
        r->setTipo(QStringLiteral("I"));
        r->setCampoInteger(valor);
        return r;
    }
};

TEST_F(ParaDivEmpDaoTest, AMissingParameterIsNullAndReadsEmpty)
{
    ASSERT_TRUE(Dao().AlteraOuInsere(*Parametro(QStringLiteral("01"), QStringLiteral("ENVIARSEMGTIN"), 1)));
    struct {
        const char *Empresa, *Nome;
        bool Existe;
    } const casos[] = {
        {"01", "ENVIARSEMGTIN", true},
        {"02", "ENVIARSEMGTIN", false},
        {"01", "enviarsemgtin", false},
        {"01", "UTILIZADAV", false},
    };
    for (const auto &c : casos) {
        const auto r = Dao().Retorna(QString::fromLatin1(c.Empresa), QString::fromLatin1(c.Nome));
        EXPECT_EQ(bool(r), c.Existe) << c.Empresa << "/" << c.Nome;
        EXPECT_EQ(UParaDivEmp::CampoInteger(r.get()), c.Existe ? 1 : 0);
    }

    const TParaDivEmp *nulo = nullptr;
    EXPECT_EQ(UParaDivEmp::CampoString(nulo), QString());
    EXPECT_EQ(UParaDivEmp::CampoDate(nulo).Value(), 0.0);
    EXPECT_EQ(UParaDivEmp::CampoFloat(nulo), 0.0);
    EXPECT_EQ(UParaDivEmp::Utiliza_Painel_Regras(nulo), 0);
    EXPECT_EQ(UParaDivEmp::Legenda(nulo), QString());

    TParaDivEmp r;
    r.setId_Descricao(QStringLiteral("utilizadav"));
    EXPECT_EQ(r.Id_Descricao(), QStringLiteral("utilizadav")); // stored unchanged, unlike PARADIV
}

TEST_F(ParaDivEmpDaoTest, WritingTwiceReplacesTheRowAndKeepsOnlyTheDate)
{
    auto r = Parametro(QStringLiteral("01"), QStringLiteral("DATA_NT_1.6"), 5);
    r->setTipo(QStringLiteral("D"));
    r->setCampoDate(Rtl::EncodeDateTime(2024, 3, 2, 14, 30, 15, 0));
    ASSERT_TRUE(Dao().AlteraOuInsere(*r));
    r->setCampoInteger(0);
    ASSERT_TRUE(Dao().AlteraOuInsere(*r));

    EXPECT_EQ(Valor("select count(*) from PARADIVEMP"), QStringLiteral("1"));
    const auto lido = Dao().Retorna(QStringLiteral("01"), QStringLiteral("DATA_NT_1.6"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->CampoDate().Value(), Rtl::EncodeDate(2024, 3, 2).Value());
    EXPECT_EQ(lido->CampoInteger(), 0);
}

TEST_F(ParaDivEmpDaoTest, ListsReadEveryRowAndWriteInOrder)
{
    EXPECT_FALSE(Dao().RetornaColecao());
    TColParaDivEmp lista;
    EXPECT_TRUE(Dao().AlteraOuInsereColecao(lista));
    lista.Adiciona(Parametro(QStringLiteral("01"), QStringLiteral("USAEXTIPI"), 1));
    lista.Adiciona(Parametro(QStringLiteral("02"), QStringLiteral("USAEXTIPI"), 0));
    EXPECT_TRUE(Dao().AlteraOuInsereColecao(lista));
    const auto todos = Dao().RetornaColecao();
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->Count(), 2);
    EXPECT_THROW(todos->Retorna(2), std::exception);
}

TEST_F(ParaDivEmpDaoTest, WithoutTheNewerColumnsReadsWorkAndWritesFail)
{
    Exec("insert into PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER, LEGENDA, UTILIZA_PAINEL_REGRAS) "
         "values ('01', 'USAEXTIPI', 'I', 1, 'Usa EX TIPI', 1)");
    Exec("alter table PARADIVEMP drop LEGENDA");
    Exec("alter table PARADIVEMP drop UTILIZA_PAINEL_REGRAS");
    const auto r = Dao().Retorna(QStringLiteral("01"), QStringLiteral("USAEXTIPI"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->CampoInteger(), 1);
    EXPECT_EQ(r->Legenda(), QString());
    EXPECT_EQ(r->Utiliza_Painel_Regras(), 0);
    EXPECT_PRED_FORMAT2(
        IniciaCom, MensagemDe([&] { Dao().AlteraOuInsere(*r); }),
        QStringLiteral("Ocorreu um erro ao tentar inserir ou atualizar os dados da TParaDivEmpDao.\rMotivo: "));
}

// A database that quotes the refused value in its reason (here a trigger) must not put a password or
// token into the message of a failed save.
class SegredosTest : public ParametrosTeste::TParametrosTeste {
protected:
    void Recusa(const char *tabela, const char *coluna)
    {
        Exec("create exception E_RECUSADO 'recusado'");
        Exec(QStringLiteral("create trigger T_RECUSA for %1 before insert or update as begin "
                            "exception E_RECUSADO 'recusado: ' || coalesce(new.%2, ''); end")
                 .arg(QLatin1String(tabela), QLatin1String(coluna)));
    }
    void SemSegredo(const QString &erro, const QString &prefixo)
    {
        EXPECT_PRED_FORMAT2(IniciaCom, erro, prefixo);
        EXPECT_PRED_FORMAT2(Contem, erro, QStringLiteral("recusado: ****"));
        EXPECT_FALSE(erro.contains(QLatin1String("S3nh@"))) << qPrintable(erro);
    }
};

TEST_F(SegredosTest, KeyValueParameters)
{
    Recusa("PARADIV", "CAMPOSTRING");
    UParaDiv::TParaDiv d;
    d.setId_descricao(QStringLiteral("SENHAWEBSERVICERPS"));
    d.setTipo(QStringLiteral("S"));
    d.setCampoString(QStringLiteral("S3nh@RPS"));
    SemSegredo(MensagemDe([&] { UParaDivDao::TParaDivDao(&Conn()).AlteraOuInsere(d); }),
               QStringLiteral("Ocorreu um erro ao tentar inserir ou atualizar os dados da TParaDivDao.\rMotivo: "));

    Exec("drop trigger T_RECUSA");
    Exec("drop exception E_RECUSADO");
    Recusa("PARADIVEMP", "CAMPOSTRING");
    auto e = std::make_shared<TParaDivEmp>();
    e->setId_CodEmpresa(QStringLiteral("01"));
    e->setId_Descricao(QStringLiteral("MQP_ACCESSKEY"));
    e->setCampoString(QStringLiteral("S3nh@MQP"));
    SemSegredo(MensagemDe([&] { TParaDivEmpDao(&Conn()).AlteraOuInsere(*e); }),
               QStringLiteral("Ocorreu um erro ao tentar inserir ou atualizar os dados da TParaDivEmpDao.\rMotivo: "));
}

TEST_F(SegredosTest, SmtpPasswordOfTheRegistrationParameters)
{
    Recusa("PARACAD", "SENHAAUTENTSMTP");
    UParacad::TParacad r;
    r.setSenhaautentsmtp(QStringLiteral("S3nh@SMTP"));
    SemSegredo(MensagemDe([&] { UParacadDao::TParacadDao(&Conn()).FInsere(r); }),
               QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TParacadDao.\rMotivo: "));
    EXPECT_EQ(Valor("select count(*) from PARACAD"), QStringLiteral("0"));
}

} // namespace
