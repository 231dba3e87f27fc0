#include "parameters/UParamtrocas.h"
#include "parameters/UParamtrocasDao.h"
#include "parameters/tests/ParametrosTeste.h"
#include "tests/support/TestHelpers.h"

using TestSupport::Contem;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using UParamtrocas::TColParamtrocas;
using UParamtrocas::TParamtrocas;
using UParamtrocasDao::TParamtrocasDao;

namespace {

class ParamtrocasDaoTest : public ParametrosTeste::TParametrosTeste {
protected:
    TParamtrocasDao Dao() { return TParamtrocasDao(&Conn()); }
};

TEST_F(ParamtrocasDaoTest, DefaultsAndTheNullRecord)
{
    const TParamtrocas r;
    EXPECT_TRUE(r.ConsideraAcrescimo());
    EXPECT_FALSE(r.PermiteReimpressao());
    EXPECT_EQ(r.Geracreditofinaltroca(), 0);

    const TParamtrocas *nenhum = nullptr;
    EXPECT_EQ(UParamtrocas::Movimentacaodeestoque(nenhum), 0);
    EXPECT_EQ(UParamtrocas::Codoperdoctoident(nenhum), QString());
    EXPECT_FALSE(UParamtrocas::PermiteReimpressao(nenhum));
    EXPECT_EQ(UParamtrocas::QtdePadraoDiasConsulta(&r), 0);

    EXPECT_FALSE(Dao().FRetorna());
    EXPECT_FALSE(Dao().FRetornaColecao());
    EXPECT_FALSE(Dao().FUpdate(r));
    EXPECT_FALSE(Dao().FDeleta());
    EXPECT_EQ(Valor("select count(*) from PARAMTROCAS"), QStringLiteral("0"));
}

TEST_F(ParamtrocasDaoTest, MasksAreReadByBothReadsAndNeverWritten)
{
    Exec("insert into PARAMTROCAS (MASCARAQUANT, INFORMARVENDEDOR) values ('#0.000', 1)");
    auto r = Dao().FRetorna();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->MascaraQuant(), QStringLiteral("#0.000"));
    EXPECT_EQ(r->MascaraValor(), QStringLiteral("####0.00"));
    EXPECT_EQ(r->InformarVendedor(), 1);
    const auto todos = Dao().FRetornaColecao();
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->FRetorna(0)->MascaraQuant(), QStringLiteral("#0.000"));
    EXPECT_EQ(todos->FRetorna(0)->InformarVendedor(), 1);

    r->setMascaraQuant(QStringLiteral("0"));
    r->setInformarVendedor(0);
    r->setMovimentacaodeestoque(2);
    EXPECT_TRUE(Dao().FUpdate(*r));
    EXPECT_EQ(Valor("select MASCARAQUANT || '/' || INFORMARVENDEDOR || '/' || MOVIMENTACAODEESTOQUE from PARAMTROCAS"),
              QStringLiteral("#0.000/1/2"));

    // a row inserted from a new record keeps the database's masks
    Exec("delete from PARAMTROCAS");
    ASSERT_TRUE(Dao().FInsere(TParamtrocas()));
    EXPECT_EQ(Valor("select MASCARAVALOR || '/' || CONSIDERAACRESCIMO from PARAMTROCAS"), QStringLiteral("####0.00/1"));
}

TEST_F(ParamtrocasDaoTest, ReprintingIsOnOnlyForOne)
{
    for (const auto &[valor, esperado] : {std::pair{"1", true}, {"2", false}, {"0", false}, {"null", false}}) {
        Exec("delete from PARAMTROCAS");
        Exec(QStringLiteral("insert into PARAMTROCAS (PERMITEREIMPRESSAO) values (%1)").arg(QLatin1String(valor)));
        EXPECT_EQ(Dao().FRetorna()->PermiteReimpressao(), esperado) << valor;
    }
    TParamtrocas r;
    r.setPermiteReimpressao(true);
    r.setConsideraAcrescimo(false);
    EXPECT_TRUE(Dao().FUpdate(r));
    EXPECT_EQ(Valor("select PERMITEREIMPRESSAO || '/' || CONSIDERAACRESCIMO from PARAMTROCAS"), QStringLiteral("1/0"));
}

TEST_F(ParamtrocasDaoTest, OlderTablesAndALongUserList)
{
    Exec("insert into PARAMTROCAS (GERACREDITOFINALTROCA, ABATERFINANCEIROCONTACXDEV) values (1, '1.05')");
    Exec("alter table PARAMTROCAS drop GERACREDITOFINALTROCA");
    Exec("alter table PARAMTROCAS drop ABATERFINANCEIROCONTACXDEV");
    auto r = Dao().FRetorna();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Geracreditofinaltroca(), 0);
    EXPECT_EQ(r->AbaterFinanceiroContaCxDev(), QString());
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { Dao().FUpdate(*r); }),
                        QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TParamtrocasDao.\rMotivo: "));

    Exec("alter table PARAMTROCAS drop MASCARAVALOR");
    EXPECT_PRED_FORMAT2(Contem, MensagemDe<std::exception>([&] { Dao().FRetorna(); }), QStringLiteral("MASCARAVALOR"));
}

TEST_F(ParamtrocasDaoTest, AListOfTwoUpdatesTheSingleRowTwice)
{
    Exec("insert into PARAMTROCAS (QTDEPADRAODOCUMENTOS) values (3)");
    TColParamtrocas lista;
    for (int dias : {7, 9}) {
        auto r = std::make_shared<TParamtrocas>();
        r->setQtdePadraoDiasConsulta(dias);
        r->setUsuariosPermissaoSemDocOrig(QString(3000, QLatin1Char('u')) + QStringLiteral(";José"));
        lista.PAdiciona(r);
    }
    EXPECT_TRUE(Dao().FUpdateColecao(lista));
    const auto r = Dao().FRetorna();
    EXPECT_EQ(r->QtdePadraoDiasConsulta(), 9);
    EXPECT_EQ(r->UsuariosPermissaoSemDocOrig(), lista.FRetorna(1)->UsuariosPermissaoSemDocOrig());
    EXPECT_TRUE(Dao().FUpdateColecao(TColParamtrocas()));
}

} // namespace
