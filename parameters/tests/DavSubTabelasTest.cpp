#include "parameters/Dao.ParamDavOrcamento.h"
#include "parameters/Model.ParamDavOrcamento.h"
#include "parameters/UConfigBalanca.h"
#include "parameters/UConfigBalancaDAO.h"
#include "parameters/UFormapagtodav.h"
#include "parameters/UFormapagtodavDaoImpl.h"
#include "parameters/UFormapgtoavistanodav.h"
#include "parameters/UFormapgtoavistanodavDao.h"
#include "parameters/UModelorelatoriodav.h"
#include "parameters/UModelorelatoriodavDaoImpl.h"
#include "parameters/UOrdempesquisaproduto.h"
#include "parameters/UOrdempesquisaprodutoDaoImpl.h"
#include "parameters/UParambalancadav.h"
#include "parameters/UParambalancadavDao.h"
#include "parameters/UPararentabilidade.h"
#include "parameters/UPararentabilidadeDao.h"
#include "parameters/UPrazoscontraentrega.h"
#include "parameters/UPrazoscontraentregaDao.h"
#include "parameters/UUsuarioalteraprecodav.h"
#include "parameters/UUsuarioalteraprecodavDaoImpl.h"
#include "parameters/tests/ParametrosTeste.h"
#include "tests/support/TestHelpers.h"

using TestSupport::IniciaCom;
using TestSupport::MensagemDe;

namespace {

class DavSubTabelasTest : public ParametrosTeste::TParametrosTeste {};

template <class R> std::shared_ptr<R> DaEmpresa(const QString &empresa)
{
    auto r = std::make_shared<R>();
    r->setCodempresa(empresa);
    return r;
}

TEST_F(DavSubTabelasTest, PaymentFormsOfACompany)
{
    using UFormapagtodav::TColFormapagtodav;
    using UFormapagtodav::TFormapagtodav;
    UFormapagtodavDaoImpl::TFormapagtodavDaoImpl dao(&Conn());
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("01")));
    EXPECT_FALSE(dao.FUpdate(*DaEmpresa<TFormapagtodav>(QStringLiteral("01"))));

    // A list whose second company has no row: nothing of the list stays written.
    Exec("insert into FORMAPAGTODAV (CODEMPRESA) values ('01')");
    Exec("insert into FORMAPAGTODAV (CODEMPRESA) values ('03')");
    TColFormapagtodav lista;
    for (const char *empresa : {"01", "02", "03"}) {
        auto f = DaEmpresa<TFormapagtodav>(QString::fromLatin1(empresa));
        f->setDinheiro(QStringLiteral("S"));
        lista.PAdiciona(f);
    }
    EXPECT_FALSE(dao.FUpdateColecao(lista));
    EXPECT_EQ(Valor("select count(*) from FORMAPAGTODAV where DINHEIRO = 'S'"), QStringLiteral("0"));

    // An older table without the digital wallet is read, not written.
    Exec("alter table FORMAPAGTODAV drop CARTEIRADIGITAL");
    const auto lido = dao.FRetorna(QStringLiteral("01"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Dinheiro(), QStringLiteral("N"));
    EXPECT_EQ(lido->CarteiraDigital(), 0);
    EXPECT_PRED_FORMAT2(
        IniciaCom, MensagemDe([&] { dao.FUpdate(*lido); }),
        QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TFormapagtodavDaoImpl.\rMotivo: "));
}

TEST_F(DavSubTabelasTest, SavingOneUserOrModelLeavesTheCompanysOthers)
{
    UUsuarioalteraprecodavDaoImpl::TUsuarioalteraprecodavDaoImpl usuarios(&Conn());
    UModelorelatoriodavDaoImpl::TModelorelatoriodavDaoImpl modelos(&Conn());
    Exec("insert into USUARIOALTERAPRECODAV (CODEMPRESA, USUARIO) values ('01', 'ANA')");
    Exec("insert into USUARIOALTERAPRECODAV (CODEMPRESA, USUARIO) values ('01', 'BIA')");
    Exec("insert into MODELORELATORIODAV (CODEMPRESA, NOMEMODELORELATORIO) values ('01', 'Simples')");
    Exec("insert into MODELORELATORIODAV (CODEMPRESA, NOMEMODELORELATORIO) values ('01', 'Completo')");

    auto ana = DaEmpresa<UUsuarioalteraprecodav::TUsuarioalteraprecodav>(QStringLiteral("01"));
    ana->setUsuario(QStringLiteral("ANA"));
    EXPECT_TRUE(usuarios.FUpdate(*ana));
    auto simples = DaEmpresa<UModelorelatoriodav::TModelorelatoriodav>(QStringLiteral("01"));
    simples->setNomemodelorelatorio(QStringLiteral("Simples"));
    EXPECT_TRUE(modelos.FUpdate(*simples));
    EXPECT_EQ(Valor("select count(distinct USUARIO) from USUARIOALTERAPRECODAV"), QStringLiteral("2"));
    EXPECT_EQ(Valor("select count(distinct NOMEMODELORELATORIO) from MODELORELATORIODAV"), QStringLiteral("2"));

    // A row that is not there is not written.
    ana->setUsuario(QStringLiteral("CAIO"));
    EXPECT_FALSE(usuarios.FUpdate(*ana));
    const auto lista = modelos.FRetornaColecao(QStringLiteral("01"));
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Count(), 2);
    EXPECT_TRUE(modelos.FDeleta(QStringLiteral("01")));
    EXPECT_FALSE(modelos.FRetornaColecao(QStringLiteral("01")));
}

TEST_F(DavSubTabelasTest, SearchOrderComesInAscendingPosition)
{
    using UOrdempesquisaproduto::TOrdempesquisaproduto;
    UOrdempesquisaprodutoDaoImpl::TOrdempesquisaprodutoDaoImpl dao(&Conn());
    const struct {
        int Codpesq, Ordem;
        const char *Campo;
    } entradas[] = {{1, 3, "CodProd"}, {2, 1, "Referencia"}, {3, 2, "RefFabricante"}};
    for (const auto &e : entradas) {
        auto o = DaEmpresa<TOrdempesquisaproduto>(QStringLiteral("01"));
        o->setCodpesq(e.Codpesq);
        o->setOrdempesq(e.Ordem);
        o->setCampopesquisa(QString::fromLatin1(e.Campo));
        ASSERT_TRUE(dao.FInsere(*o));
    }
    const auto lista = dao.FRetornaColecao(QStringLiteral("01"));
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 3);
    EXPECT_EQ(lista->FRetorna(0)->Campopesquisa(), QStringLiteral("Referencia"));
    EXPECT_EQ(lista->FRetorna(2)->Campopesquisa(), QStringLiteral("CodProd"));

    auto primeiro = dao.FRetorna(QStringLiteral("01"), 1);
    ASSERT_TRUE(primeiro);
    primeiro->setOrdempesq(0);
    EXPECT_TRUE(dao.FUpdate(*primeiro));
    EXPECT_EQ(dao.FRetornaColecao(QStringLiteral("01"))->FRetorna(0)->Codpesq(), 1);
    EXPECT_TRUE(dao.FDeleta(QStringLiteral("01"), 1));
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("01"), 1));
    EXPECT_FALSE(dao.FDeleta(QStringLiteral("01"), 1));
}

TEST_F(DavSubTabelasTest, ScaleBarcodeFlagIsTrueOnlyForOne)
{
    UParambalancadavDao::TParambalancadavDao dao(&Conn());
    Exec("insert into PARAMBALANCADAV (CODEMPRESA, MODELOBALANCADAV, PORTABALANCA) values ('01', 2, 'COM1')");
    Exec("insert into PARAMBALANCADAV (CODEMPRESA, MODELOBALANCADAV) values ('02', 1)");
    auto r = dao.FRetorna(QStringLiteral("01"));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Modelobalancadav());
    EXPECT_TRUE(dao.FRetorna(QStringLiteral("02"))->Modelobalancadav());
    EXPECT_TRUE(dao.FUpdate(*r));
    EXPECT_EQ(Valor("select MODELOBALANCADAV from PARAMBALANCADAV where CODEMPRESA = '01'"), QStringLiteral("0"));

    // The caller writes the condition's WHERE; a blank one selects every row.
    EXPECT_EQ(dao.FRetornaColecao(QStringLiteral("  "))->Count(), 2);
    EXPECT_EQ(dao.FRetornaColecao(QStringLiteral("Where PORTABALANCA = 'COM1'"))->Count(), 1);
    EXPECT_TRUE(dao.FDeleta(QStringLiteral("02")));
    EXPECT_FALSE(dao.FDeleta(QStringLiteral("02")));
}

TEST_F(DavSubTabelasTest, ProfitabilitySavesLeaveTheSwitchAlone)
{
    UPararentabilidadeDao::TPararentabilidadeDao dao(&Conn());
    EXPECT_FALSE(dao.FRetorna());
    Exec("insert into PARARENTABILIDADE (ATIVARENTABILIDADE, TIPOCUSTO) values ('S', 1)");
    auto r = dao.FRetorna(QStringLiteral("And TIPOCUSTO = 1"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Ativarentabilidade(), QStringLiteral("S"));
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("And TIPOCUSTO = 2")));

    r->setAtivarentabilidade(QStringLiteral("N"));
    r->setPercrentdesejado(17.5);
    EXPECT_TRUE(dao.FUpdate(*r));
    const auto lido = dao.FRetorna();
    EXPECT_EQ(lido->Ativarentabilidade(), QStringLiteral("S"));
    EXPECT_EQ(lido->Percrentdesejado(), 17.5);
    EXPECT_FALSE(dao.FDeleta(QStringLiteral("And TIPOCUSTO = 2")));
    EXPECT_TRUE(dao.FDeleta());
}

TEST_F(DavSubTabelasTest, CashOnDeliveryTermsOfACompany)
{
    using UPrazoscontraentrega::TPrazoscontraentrega;
    UPrazoscontraentregaDao::TPrazoscontraentregaDao dao(&Conn());
    for (const char *linha : {"'01', '030'", "'01', '001'", "'02', '007'"})
        Exec(QStringLiteral("insert into PRAZOSCONTRAENTREGA (CODEMPRESA, CODPRAZO) values (%1)")
                 .arg(QLatin1String(linha)));

    const auto termos = dao.RetornaColecaoPorEmpresa(QStringLiteral("01"));
    ASSERT_TRUE(termos);
    ASSERT_EQ(termos->Count(), 2);
    EXPECT_EQ(termos->Retorna(0)->Codprazo(), QStringLiteral("001"));
    EXPECT_EQ(termos->Retorna(1)->Codprazo(), QStringLiteral("030"));
    EXPECT_FALSE(dao.RetornaColecaoPorEmpresa(QStringLiteral("  ")));
    EXPECT_FALSE(dao.RetornaColecaoPorEmpresa(QStringLiteral("09")));
    EXPECT_FALSE(dao.RetornaColecaoPorEmpresa(QStringLiteral("0'"))); // quoted, not SQL

    auto termo = std::make_shared<TPrazoscontraentrega>();
    termo->setCodempresa(QStringLiteral("02"));
    termo->setCodprazo(QStringLiteral("007"));
    EXPECT_TRUE(dao.Update(*termo));
    termo->setCodprazo(QStringLiteral("008"));
    EXPECT_FALSE(dao.Update(*termo));
    EXPECT_TRUE(dao.Insere(*termo));
    EXPECT_TRUE(dao.Retorna(QStringLiteral("02"), QStringLiteral("008")));
    EXPECT_TRUE(dao.Deleta(QStringLiteral("02"), QStringLiteral("008")));
    EXPECT_TRUE(dao.DeletaPorEmpresa(QStringLiteral("01")));
    EXPECT_FALSE(dao.DeletaPorEmpresa(QStringLiteral("01")));
    EXPECT_EQ(dao.RetornaColecao()->Count(), 1);
}

TEST_F(DavSubTabelasTest, ListsOfTheCashFormsAndDocumentTypesAreWrittenInOrder)
{
    using UFormapgtoavistanodav::TColFormapgtoavistanodav;
    using UFormapgtoavistanodav::TFormapgtoavistanodav;
    UFormapgtoavistanodavDao::TFormapgtoavistanodavDao dao(&Conn());
    TColFormapgtoavistanodav lista;
    EXPECT_TRUE(dao.FInsereColecao(lista));
    for (const char *empresa : {"01", "02", "03"})
        lista.PAdiciona(DaEmpresa<TFormapgtoavistanodav>(QString::fromLatin1(empresa)));
    EXPECT_TRUE(dao.FInsereColecao(lista));
    lista.FRetorna(1)->setCheque(QStringLiteral("S"));
    EXPECT_TRUE(dao.FUpdateColecao(lista));
    EXPECT_EQ(dao.FRetorna(QStringLiteral("02"))->Cheque(), QStringLiteral("S"));
    EXPECT_EQ(dao.FRetornaColecao()->Count(), 3);
    EXPECT_TRUE(dao.FDeleta(QStringLiteral("02")));
    EXPECT_FALSE(dao.FUpdate(*lista.FRetorna(1)));
}

TEST_F(DavSubTabelasTest, BudgetChecksOfACompany)
{
    using Model::ParamDavOrcamento::TParamDavOrcamento;
    Dao::ParamDavOrcamento::TParamDavOrcamentoDAO dao(&Conn());
    EXPECT_FALSE(dao.Retorna(QStringLiteral("01")));
    Exec("insert into PARAMDAV_ORCAMENTO (CODEMPRESA, LIMITEDECREDITO, CLIENTEEMDEBITO) values ('01', null, null)");
    const auto r = dao.Retorna(QStringLiteral("01"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Limitedecredito(), 0);
    EXPECT_EQ(r->Clienteemdebito(), 0);
    EXPECT_EQ(r->PermitirVendaCliBloqueado(), 0); // the database's default

    // A company code with a quote in it is a value, not SQL.
    TParamDavOrcamento aspas;
    aspas.setCodEmpresa(QStringLiteral("'1"));
    EXPECT_FALSE(dao.Update(aspas));
    aspas.setChecalimiteclientecheque(2);
    EXPECT_TRUE(dao.Insere(aspas));
    aspas.setLimitedecredito(3);
    EXPECT_TRUE(dao.Update(aspas));
    const auto lido = dao.Retorna(QStringLiteral("'1"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Limitedecredito(), 3);
    EXPECT_EQ(lido->Checalimiteclientecheque(), 2);
    EXPECT_EQ(dao.Retorna(QStringLiteral("01"))->Limitedecredito(), 0);
}

TEST(ConfigBalanca, StoredTextsOfTheMembers)
{
    using namespace UEnumerations;
    EXPECT_EQ(RetornaTextoMarcaBalanca(Urano), QStringLiteral("Urano"));
    EXPECT_EQ(RetornaTextoMarcaBalanca(static_cast<TMarcaBalancaCheckout>(7)), QStringLiteral("Outras"));
    EXPECT_EQ(RetornaTextoParidadeBalanca(Espaco), QStringLiteral("Espaco"));
    EXPECT_EQ(RetornaTextoParidadeBalanca(static_cast<TParidadeBalanca>(9)), QStringLiteral("Nenhum"));
    EXPECT_EQ(RetornaTextoControleFluxoBalanca(Nenhum1), QStringLiteral("Nenhum"));
    EXPECT_EQ(RetornaTextoControleFluxoBalanca(RTSCTS), QStringLiteral("RTSCTS"));
}

TEST_F(DavSubTabelasTest, ScaleConfigurationIsInsertedOrUpdatedByCompany)
{
    using UConfigBalanca::TConfigBalanca;
    UConfigBalancaDAO::TConfigBalancaDAO dao(&Conn());
    TConfigBalanca nova;
    nova.setCodEmpresa(QStringLiteral("01"));
    EXPECT_TRUE(dao.InsereUpdate(nova));
    EXPECT_EQ(Valor("select MARCA || '/' || PARIDADE || '/' || CONTROLEFLUXO || '/' || BITSDEDADOS || '/' || "
                    "BITSPORSEGUNDO || '/' || BITSPARADA || '/' || QUANTIDADEDIGITOS || '/' || "
                    "SOLICITARCONFIRMACAOPESAGEM from CONFIGBALANCA"),
              QStringLiteral("Outras/Nenhum/Nenhum/5/110/1/2/0"));
    nova.setMarca(UEnumerations::Urano);
    nova.setSolicitarConfirmacaoPesagem(true);
    EXPECT_TRUE(dao.InsereUpdate(nova));
    EXPECT_EQ(Valor("select count(*) || MARCA || SOLICITARCONFIRMACAOPESAGEM from CONFIGBALANCA group by MARCA, "
                    "SOLICITARCONFIRMACAOPESAGEM"),
              QStringLiteral("1Urano1"));

    // Texts read back as members; NULL and unknown texts as the first member.
    const struct {
        const char *Valores;
        UEnumerations::TMarcaBalancaCheckout Marca;
        UEnumerations::TParidadeBalanca Paridade;
        UEnumerations::TControleFluxoBalanca Controle;
    } casos[] = {
        {"'02', null, 'Xyz', 'Nenhum'", UEnumerations::Toledo, UEnumerations::Nenhum, UEnumerations::Nenhum1},
        {"'03', 'Filizola', 'Par', 'RTSCTS'", UEnumerations::Filizola, UEnumerations::Par, UEnumerations::RTSCTS},
        {"'04', 'Outras', null, null", UEnumerations::Outras, UEnumerations::Nenhum, UEnumerations::Nenhum1},
    };
    for (const auto &c : casos) {
        Exec(QStringLiteral("insert into CONFIGBALANCA (CODEMPRESA, MARCA, PARIDADE, CONTROLEFLUXO) values (%1)")
                 .arg(QLatin1String(c.Valores)));
        const auto r = dao.RetornaPorEmpresa(QString::fromLatin1(c.Valores).mid(1, 2));
        ASSERT_TRUE(r) << c.Valores;
        EXPECT_EQ(r->Marca(), c.Marca) << c.Valores;
        EXPECT_EQ(r->Paridade(), c.Paridade) << c.Valores;
        EXPECT_EQ(r->ControleFluxo(), c.Controle) << c.Valores;
        EXPECT_EQ(r->BitsPorSegundo(), 0) << c.Valores; // a row read starts blank
    }

    // The generic writes store the texts too.
    auto r = dao.RetornaPorEmpresa(QStringLiteral("03"));
    r->setControleFluxo(UEnumerations::DTRDSR);
    EXPECT_TRUE(dao.Atualiza(*r, QStringLiteral("CODEMPRESA = '03'")));
    EXPECT_EQ(Valor("select CONTROLEFLUXO from CONFIGBALANCA where CODEMPRESA = '03'"), QStringLiteral("DTRDSR"));
    EXPECT_EQ(dao.RetornaLista(QString())->Count(), 4);

    EXPECT_FALSE(dao.RetornaPorEmpresa(QStringLiteral("  ")));
    EXPECT_FALSE(dao.DeletaPorEmpresa(QStringLiteral("  ")));
    EXPECT_TRUE(dao.DeletaPorEmpresa(QStringLiteral("04")));
    EXPECT_FALSE(dao.RetornaPorEmpresa(QStringLiteral("04")));
}

} // namespace
