#include "parameters/UParamdav.h"
#include "parameters/UParamdavDao.h"
#include "parameters/UUsuarioalteraprecodav.h"
#include "parameters/UUsuarioalteraprecodavDaoImpl.h"
#include "parameters/tests/ParametrosTeste.h"
#include "platform/rtl/DateTime.h"

using UParamdav::TParamdav;
using UParamdavDao::TParamdavDao;
using UUsuarioalteraprecodav::TColUsuarioalteraprecodav;
using UUsuarioalteraprecodav::TUsuarioalteraprecodav;
using UUsuarioalteraprecodavDaoImpl::TUsuarioalteraprecodavDaoImpl;

namespace {

class ParamdavDaoTest : public ParametrosTeste::TParametrosTeste {
protected:
    void Usuario(const QString &empresa, const QString &usuario)
    {
        TUsuarioalteraprecodav u;
        u.setCodempresa(empresa);
        u.setUsuario(usuario);
        ASSERT_TRUE(TUsuarioalteraprecodavDaoImpl(&Conn()).FInsere(u));
    }
};

std::shared_ptr<TUsuarioalteraprecodav> Entrada(const QString &empresa, const QString &usuario)
{
    auto u = std::make_shared<TUsuarioalteraprecodav>();
    u->setCodempresa(empresa);
    u->setUsuario(usuario);
    return u;
}

TEST(UsuarioAlteraPrecoDav, ExisteTrimsBothSidesAndKeepsTheCase)
{
    TColUsuarioalteraprecodav lista;
    lista.PAdiciona(nullptr);
    lista.PAdiciona(Entrada(QStringLiteral(" 01 "), QStringLiteral("  ANA ")));
    struct {
        const char *Empresa, *Usuario;
        bool Esperado;
    } const casos[] = {
        {"01", "ANA", true}, {" 01", "ANA  ", true}, {"01", "ana", false}, {"02", "ANA", false}, {"01", "", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(lista.existe(QString::fromUtf8(c.Empresa), QString::fromUtf8(c.Usuario)), c.Esperado)
            << c.Empresa << "/" << c.Usuario;
    EXPECT_FALSE(TColUsuarioalteraprecodav::existe(nullptr, QStringLiteral("01"), QStringLiteral("ANA")));
    EXPECT_FALSE(TColUsuarioalteraprecodav().existe(QStringLiteral("01"), QStringLiteral("ANA")));
}

TEST_F(ParamdavDaoTest, UsersOfACompany)
{
    TUsuarioalteraprecodavDaoImpl dao(&Conn());
    EXPECT_FALSE(dao.FRetornaColecao(QStringLiteral("01")));
    EXPECT_FALSE(dao.FDeleta(QStringLiteral("01"))); // nothing to delete: no row changed
    EXPECT_FALSE(dao.FUpdate(*Entrada(QStringLiteral("01"), QStringLiteral("ANA"))));

    Usuario(QStringLiteral("01"), QStringLiteral("ANA"));
    Usuario(QStringLiteral("01"), QStringLiteral("BIA"));
    Usuario(QStringLiteral("02"), QStringLiteral("CAIO"));
    const auto lista = dao.FRetornaColecao(QStringLiteral("01"));
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Count(), 2);
    EXPECT_EQ(dao.FRetorna(QStringLiteral("01"), QStringLiteral("BIA"))->Usuario(), QStringLiteral("BIA"));
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("02"), QStringLiteral("BIA")));

    EXPECT_TRUE(dao.FDeleta(QStringLiteral("01")));
    EXPECT_FALSE(dao.FRetornaColecao(QStringLiteral("01")));
    EXPECT_TRUE(dao.FRetornaColecao(QStringLiteral("02")));
}

TEST_F(ParamdavDaoTest, RoundTripWithTheCompanysUsers)
{
    TParamdavDao dao(&Conn());
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("01")));

    TParamdav p;
    p.setCodempresa(QStringLiteral("01"));
    p.setMascaravalor(QStringLiteral("#,##0.00"));
    p.setPercmaxdescontonodocto(12.5);
    p.setVendarapida(true);
    p.setImportarValoresItens(UEnumerations::piiPergunta);
    p.setOrdemImpressao(UEnumerations::toiLocalizacaoDescricao);
    p.setDataUltimaLibDoctosExpirados(Rtl::EncodeDate(2024, 3, 5));
    p.setCodTipoOperacaoDAV(QStringLiteral("DAV"));
    ASSERT_TRUE(dao.FInsere(p));
    Usuario(QStringLiteral("01"), QStringLiteral("ANA"));

    const auto lido = dao.FRetorna(QStringLiteral("01"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Mascaravalor(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(lido->Percmaxdescontonodocto(), 12.5);
    EXPECT_TRUE(lido->Vendarapida());
    EXPECT_EQ(lido->ImportarValoresItens(), UEnumerations::piiPergunta);
    EXPECT_EQ(lido->OrdemImpressao(), UEnumerations::toiLocalizacaoDescricao);
    EXPECT_EQ(lido->Tpodav(), QStringLiteral("DAV"));
    EXPECT_EQ(lido->UtilizaProposta(), 1);
    EXPECT_EQ(lido->DataUltimaLibDoctosExpirados().Value(), Rtl::EncodeDate(2024, 3, 5).Value());
    EXPECT_TRUE(TColUsuarioalteraprecodav::existe(lido->UsuarioAlteraPrecoDav().get(), QStringLiteral("01"),
                                                  QStringLiteral("ANA")));

    // The sub-table list outlives the record it came with.
    auto usuarios = lido->UsuarioAlteraPrecoDav();
    lido->setUsuarioAlteraPrecoDav(nullptr);
    EXPECT_EQ(usuarios->Count(), 1);
}

TEST_F(ParamdavDaoTest, ARowReadStartsBlankNotFromTheConstructor)
{
    Exec("insert into PARAMDAV (CODEMPRESA) values ('02')");
    const auto lido = TParamdavDao(&Conn()).FRetorna(QStringLiteral("02"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->UtilizaProposta(), 0);
    EXPECT_EQ(lido->DataSincVersao().Value(), 0.0);
    EXPECT_EQ(lido->ObrigarCliente(), 1); // the database's own default
    EXPECT_FALSE(lido->UsuarioAlteraPrecoDav());

    const TParamdav novo;
    EXPECT_EQ(novo.UtilizaProposta(), 1);
    EXPECT_EQ(novo.HabilitaPopUp(), 1);
    EXPECT_GT(novo.DataSincVersao().Value(), 0.0);
}

TEST_F(ParamdavDaoTest, UpdateOfACompanyWithoutRowChangesNothing)
{
    TParamdavDao dao(&Conn());
    TParamdav p;
    p.setCodempresa(QStringLiteral("09"));
    EXPECT_FALSE(dao.FUpdate(p)); // no row changed
    EXPECT_EQ(Valor("select count(*) from PARAMDAV"), QStringLiteral("0"));
}

} // namespace
