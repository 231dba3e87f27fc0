#include "parameters/UConfigBalanca.h"
#include "parameters/UFormapagtodav.h"
#include "parameters/UFormapgtoavistanodav.h"
#include "parameters/UModelorelatoriodav.h"
#include "parameters/UOrdempesquisaproduto.h"
#include "parameters/UParambalancadav.h"
#include "parameters/UParamdav.h"
#include "parameters/UParamdavDao.h"
#include "parameters/UPararentabilidade.h"
#include "parameters/UPrazoscontraentrega.h"
#include "parameters/UTipodoctocontasreceberdav.h"
#include "parameters/UUsuarioalteraprecodav.h"
#include "parameters/UUsuarioalteraprecodavDaoImpl.h"
#include "parameters/tests/ParametrosTeste.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/TestHelpers.h"
#include <QCryptographicHash>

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

TEST(Paramdav, PaymentFormsInUseFollowTheLastFormsSet)
{
    using UFormapagtodav::TFormapagtodav;
    TParamdav p;
    EXPECT_FALSE(p.UsaAlgumaFormaDePagamento());
    const auto formas = [](const QString &flag, int carteira) {
        auto f = std::make_shared<TFormapagtodav>();
        for (const char *nome :
             {"Dinheiro", "Cheque", "Receber", "Convenio", "Ticket", "Cartao", "Financeira", "Creditos", "Depositos"})
            Rtl::SetPropValue(*f, QString::fromLatin1(nome), QStringLiteral("N"));
        f->setDepositos(flag);
        f->setCarteiraDigital(carteira);
        return f;
    };
    const struct {
        const char *Flag;
        int Carteira;
        bool Esperado;
    } casos[] = {{"S", 0, true}, {"s", 0, false}, {"N", 1, true}, {"N", 0, false}, {"N", 2, false}};
    for (const auto &c : casos) {
        p.setFormaPagtoDav(formas(QString::fromLatin1(c.Flag), c.Carteira));
        EXPECT_EQ(p.UsaAlgumaFormaDePagamento(), c.Esperado) << c.Flag << c.Carteira;
    }
    p.setFormaPagtoDav(formas(QStringLiteral("S"), 0));
    p.setFormaPagtoDav(nullptr);
    EXPECT_TRUE(p.UsaAlgumaFormaDePagamento());
    EXPECT_FALSE(p.FormaPagtoDav());
}

TEST(Paramdav, CashOnDeliveryTermsCompareExactly)
{
    TParamdav p;
    EXPECT_FALSE(p.VerificaSeEPrazoContraEntrega(QStringLiteral("001")));
    auto prazos = std::make_shared<UPrazoscontraentrega::TColPrazoscontraentrega>();
    p.setPrazosContraEntrega(prazos);
    EXPECT_FALSE(p.VerificaSeEPrazoContraEntrega(QStringLiteral("001")));
    auto prazo = std::make_shared<UPrazoscontraentrega::TPrazoscontraentrega>();
    prazo->setCodprazo(QStringLiteral("001"));
    prazos->Adiciona(prazo);
    EXPECT_TRUE(p.VerificaSeEPrazoContraEntrega(QStringLiteral("001")));
    EXPECT_FALSE(p.VerificaSeEPrazoContraEntrega(QStringLiteral("1")));
    EXPECT_FALSE(p.VerificaSeEPrazoContraEntrega(QStringLiteral("001 ")));
}

// A known row: its fingerprint is the MD5 of these lines, numbers and dates as a Brazilian station writes
// them, whatever the machine's own settings.
TEST(Paramdav, FingerprintOfAKnownRow)
{
    TParamdav p{Rtl::TBlank()};
    p.setCodempresa(QStringLiteral("01"));
    p.setEfetuarreserva(1);
    p.setMascaravalor(QStringLiteral("#,##0.00"));
    p.setPercmaxdescontonodocto(12.5);
    p.setDataUltimaLibReservaAutom(Rtl::TDateTime(Rtl::EncodeDate(2024, 3, 5).Value() + 0.75));
    p.setUtilizaConferenciaCega(QStringLiteral("S"));
    QStringList linhas = {"01", "1", "",  "", "",  "", "",     "#,##0.00",   "",  "",  "0", "0", "0", "",  "0",
                          "0",  "0", "0", "", "0", "", "12,5", "",           "0", "0", "0", "0", "0", "0", "",
                          "",   "",  "",  "", "",  "", "0",    "05/03/2024", "S", "",  "0", "",  "0"};
    ASSERT_EQ(linhas.size(), 43);
    const auto md5 = [](const QStringList &l) {
        return QString::fromLatin1(
            QCryptographicHash::hash((l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1(),
                                     QCryptographicHash::Md5)
                .toHex()
                .toUpper());
    };
    EXPECT_EQ(p.HashCode(), md5(linhas));
    EXPECT_EQ(p.HashCode(), QStringLiteral("FC5A9F478600CA68550B9AD02642E569"));

    auto balanca = std::make_shared<UParambalancadav::TParambalancadav>();
    balanca->setPortabalanca(QStringLiteral("COM2"));
    balanca->setModelobalancadav(true);
    p.setBalancaDAV(balanca);
    linhas << ""
           << ""
           << ""
           << "COM2"
           << "0"
           << "0"
           << "0"
           << "0"
           << "0"
           << "-1";
    EXPECT_EQ(p.HashCode(), md5(linhas));
}

TEST(Paramdav, FingerprintCoversTheSettingsAndOnlyThem)
{
    const TParamdav base;
    const QString inicial = base.HashCode();
    const std::function<void(TParamdav &)> iguais[] = {
        [](TParamdav &p) { p.setLiberandoReservas(QStringLiteral("S")); },
        [](TParamdav &p) { p.setUsaProfissional(1); },
        [](TParamdav &p) { p.setHabilitaPopUp(0); },
        [](TParamdav &p) {
            p.setPrazosContraEntrega(std::make_shared<UPrazoscontraentrega::TColPrazoscontraentrega>());
        },
        [](TParamdav &p) { p.setBalancaCheckout(std::make_shared<UConfigBalanca::TConfigBalanca>()); },
        [](TParamdav &p) { p.setUsuarioAlteraPrecoDav(std::make_shared<TColUsuarioalteraprecodav>()); },
    };
    for (size_t i = 0; i < std::size(iguais); ++i) {
        TParamdav p = base;
        iguais[i](p);
        EXPECT_EQ(p.HashCode(), inicial) << i;
    }
    const std::function<void(TParamdav &)> diferentes[] = {
        [](TParamdav &p) { p.setMascaravalor(QStringLiteral("0.00")); },
        [](TParamdav &p) {
            auto l = std::make_shared<TColUsuarioalteraprecodav>();
            l->PAdiciona(Entrada(QStringLiteral("01"), QStringLiteral("ANA")));
            p.setUsuarioAlteraPrecoDav(l);
        },
        [](TParamdav &p) { p.setBalancaDAV(std::make_shared<UParambalancadav::TParambalancadav>()); },
        // Forms whose flags are all empty still add their lines.
        [](TParamdav &p) { p.setFormaPagtoDav(std::make_shared<UFormapagtodav::TFormapagtodav>()); },
        [](TParamdav &p) { p.setRentabilidade(std::make_shared<UPararentabilidade::TPararentabilidade>()); },
    };
    for (size_t i = 0; i < std::size(diferentes); ++i) {
        TParamdav p = base;
        diferentes[i](p);
        EXPECT_NE(p.HashCode(), inicial) << i;
    }
}

TEST_F(ParamdavDaoTest, AReadAttachesEverySubTableOfTheCompany)
{
    Exec("insert into PARAMDAV (CODEMPRESA, UTILIZACONFERENCIACEGA) values ('01', 'S')");
    Exec("insert into PARAMDAV (CODEMPRESA, UTILIZACONFERENCIACEGA) values ('02', 's')");
    Exec("insert into FORMAPAGTODAV (CODEMPRESA, CARTAO) values ('01', 'S')");
    Exec("insert into FORMAPGTOAVISTANODAV (CODEMPRESA, DINHEIRO) values ('01', 'S')");
    Exec("insert into TIPODOCTOCONTASRECEBERDAV (CODEMPRESA, TIPODOCPGCARTAO) values ('01', 'CC')");
    Exec("insert into MODELORELATORIODAV (CODEMPRESA, NOMEMODELORELATORIO) values ('01', 'Simples')");
    Exec("insert into ORDEMPESQUISAPRODUTO (CODEMPRESA, CODPESQ, ORDEMPESQ) values ('01', 1, 1)");
    Exec("insert into PARAMBALANCADAV (CODEMPRESA, PORTABALANCA) values ('01', 'COM1')");
    Exec("insert into PARARENTABILIDADE (TIPOCUSTO) values (2)");
    Exec("insert into PRAZOSCONTRAENTREGA (CODEMPRESA, CODPRAZO) values ('01', '030')");
    Exec("insert into CONFIGBALANCA (CODEMPRESA, MARCA) values ('01', 'Urano')");
    Usuario(QStringLiteral("01"), QStringLiteral("ANA"));

    {
        TParamdavDao dao(&Conn());
        const auto p = dao.FRetorna(QStringLiteral("01"));
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->UsaAlgumaFormaDePagamento());
        EXPECT_EQ(p->Formapgtoavistanodav()->Dinheiro(), QStringLiteral("S"));
        EXPECT_EQ(p->TipoDoctoContasReceberDav()->TipoDocpgcartao(), QStringLiteral("CC"));
        EXPECT_EQ(p->Modelorelatoriodav()->Count(), 1);
        EXPECT_EQ(p->Ordempesquisaproduto()->Count(), 1);
        EXPECT_EQ(p->BalancaDAV()->Portabalanca(), QStringLiteral("COM1"));
        EXPECT_EQ(p->Rentabilidade()->Tipocusto(), 2);
        EXPECT_TRUE(p->VerificaSeEPrazoContraEntrega(QStringLiteral("030")));
        EXPECT_EQ(p->BalancaCheckout()->Marca(), UEnumerations::Urano);
        EXPECT_EQ(p->UsuarioAlteraPrecoDav()->Count(), 1);

        // Company 02 has no sub-table rows but the installation's profitability.
        const auto todos = dao.FRetornaColecao();
        ASSERT_TRUE(todos);
        ASSERT_EQ(todos->Count(), 2);
        const auto &outra = todos->FRetorna(1);
        EXPECT_FALSE(outra->FormaPagtoDav());
        EXPECT_FALSE(outra->UsaAlgumaFormaDePagamento());
        EXPECT_FALSE(outra->PrazosContraEntrega());
        EXPECT_FALSE(outra->BalancaCheckout());
        EXPECT_TRUE(outra->Rentabilidade());

        // The blind check is "S" exactly.
        EXPECT_TRUE(dao.VerificaSeUsaConferenciaCegaDAV(QStringLiteral("01")));
        EXPECT_FALSE(dao.VerificaSeUsaConferenciaCegaDAV(QStringLiteral("02")));
        EXPECT_FALSE(dao.VerificaSeUsaConferenciaCegaDAV(QStringLiteral("09")));

    } // its prepared statements hold the tables

    // Older databases without the two newest tables still read.
    Exec("drop table PRAZOSCONTRAENTREGA");
    Exec("drop table CONFIGBALANCA");
    const auto antigo = TParamdavDao(&Conn()).FRetorna(QStringLiteral("01"));
    ASSERT_TRUE(antigo);
    EXPECT_FALSE(antigo->PrazosContraEntrega());
    EXPECT_FALSE(antigo->VerificaSeEPrazoContraEntrega(QStringLiteral("030")));
    EXPECT_FALSE(antigo->BalancaCheckout());
}

TEST_F(ParamdavDaoTest, OneColumnOfACompanyAndOnlyAColumn)
{
    Exec("insert into PARAMDAV (CODEMPRESA, MASCARAVALOR, VALIDADEDAVPREVENDA) values ('01', '0.00', 7)");
    TParamdavDao dao(&Conn());
    EXPECT_EQ(dao.ConsultaParametroEspecificoNoDAV(QStringLiteral("MASCARAVALOR"), QStringLiteral("01")).toString(),
              QStringLiteral("0.00"));
    const QString empresa = QStringLiteral("01");
    EXPECT_EQ(dao.ConsultaParametroEspecificoNoDAV(QStringLiteral("ValidadeDavPrevenda"), empresa).toInt(), 7);
    EXPECT_EQ(dao.ConsultaParametroEspecificoNoDAV(QStringLiteral("TPODAV"), empresa).toString(), QString());
    EXPECT_EQ(dao.ConsultaParametroEspecificoNoDAV(QStringLiteral("MASCARAVALOR"), QStringLiteral("09")).toString(),
              QString());
    EXPECT_TRUE(dao.ConsultaParametroEspecificoNoDAV(QStringLiteral("*"), QStringLiteral("01")).toBool());
    for (const char *campo : {"1 as X from RDB$DATABASE union select CODEMPRESA", "MASCARAVALOR; delete", ""})
        EXPECT_THROW(dao.ConsultaParametroEspecificoNoDAV(QString::fromLatin1(campo), QStringLiteral("01")),
                     Rtl::Exception)
            << campo;
}

TEST_F(ParamdavDaoTest, ReleasesOfExpiredDocumentsTouchTheirColumnOnly)
{
    Exec("insert into PARAMDAV (CODEMPRESA, MASCARAVALOR) values ('01', '0.00')");
    TParamdavDao dao(&Conn());
    EXPECT_FALSE(dao.AtualizaUltimaLiberacaoDoctosExpirados(QStringLiteral("  ")));
    EXPECT_FALSE(dao.AtualizaUltimaLiberacaoDoctosExpirados(QStringLiteral("09")));
    EXPECT_TRUE(dao.AtualizaUltimaLiberacaoDoctosExpirados(QStringLiteral("01")));
    EXPECT_EQ(dao.FRetorna(QStringLiteral("01"))->DataUltimaLibDoctosExpirados().Value(), Rtl::Date().Value());

    const struct {
        const char *Empresa;
        int Opcao;
        bool Esperado;
        const char *Valor;
    } casos[] = {{"01", -1, false, ""}, {"01", -2, false, ""},  {" ", 1, false, ""},   {"01", 1, true, "1"},
                 {"01", 0, true, "0"},  {"01", -3, true, "-3"}, {"09", 1, false, "-3"}};
    for (const auto &c : casos) {
        EXPECT_EQ(dao.LiberandoDoctosExpirados(QString::fromLatin1(c.Empresa), c.Opcao), c.Esperado) << c.Opcao;
        EXPECT_EQ(Valor("select LIBERANDODOCTOSEXPIRADOS from PARAMDAV"), QString::fromLatin1(c.Valor)) << c.Opcao;
    }
    EXPECT_EQ(Valor("select MASCARAVALOR from PARAMDAV"), QStringLiteral("0.00"));
}

} // namespace
