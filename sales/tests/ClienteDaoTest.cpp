// Customers: the record's defaults and list, reading with complement, cities and states, the CPF/CNPJ
// lookup and check, writes with the complement, the listing, the repeated-document flag and the
// payment-service token.
#include "foundation/registers/UCidades.h"
#include "foundation/registers/UEstados.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Classes.h"
#include "sales/UCliente.h"
#include "sales/UClienteDao.h"
#include "sales/UCompclieDao.h"
#include "sales/tests/VendasTeste.h"

using TestSupport::Contem;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using UCliente::TCliente;
using UCliente::TColCliente;
using UCliente::TCompclie;
using UClienteDao::TClienteDao;

namespace {

const QString kCpf = QStringLiteral("52998224725");
const QString kCnpjAlfa = QStringLiteral("12ABC34501DE35");

class ClienteDaoTest : public VendasTeste::TVendasTeste {
protected:
    void SetUp() override
    {
        TVendasTeste::SetUp();
        Exec("insert into ESTADOS (ESTADO, ALIQICM) values ('SP', 18)");
        Exec("insert into ESTADOS (ESTADO, ALIQICM) values ('RJ', 20)");
        Exec("insert into CIDADES (CODCIDADE, CIDADE, ESTADO) values ('1', 'Campinas', 'SP')");
    }
    void Cliente(const QString &cod, const QString &cgc, const QString &pessoa = QStringLiteral("F"))
    {
        Exec(
            QStringLiteral("insert into CLIENTE (CODCLIENTE, NOME, CGCCPF, PESSOA_FJ) values ('%1', 'N%1', '%2', '%3')")
                .arg(cod, cgc, pessoa));
    }
    std::shared_ptr<TCliente> Novo(const QString &cod, const QString &cgc = QString(), const QString &pessoa = "F")
    {
        auto c = std::make_shared<TCliente>();
        c->setCodcliente(cod);
        c->setNome(QStringLiteral("Cliente ") + cod);
        c->setCgccpf(cgc);
        c->setPessoa_fj(pessoa);
        return c;
    }
};

TEST_F(ClienteDaoTest, NewCustomerDefaultsAndCompanions)
{
    TCliente c;
    EXPECT_EQ(c.ContribuinteICMS(), 1);
    EXPECT_EQ(c.Caracteristica_Tributaria(), 99);
    EXPECT_EQ(c.RegimeTributario(), 99);
    EXPECT_EQ(c.Detalhe_Regime(), 99);
    EXPECT_EQ(c.Contribuintest(), 0);
    EXPECT_EQ(c.Limitecredito(), 0.0);
    EXPECT_FALSE(c.IsClienteAvulso());
    for (bool presente : {bool(c.CompCliente()), bool(c.Cidade()), bool(c.CidadeEnt()), bool(c.CidadeCob()),
                          bool(c.UF()), bool(c.UFEntrega()), bool(c.UFCobranca())})
        EXPECT_TRUE(presente);
    EXPECT_FALSE(c.CompCliente()->CidadeNfe());
    EXPECT_EQ(TCliente::StaticClass().Properties().size(), 123u);
}

TEST_F(ClienteDaoTest, ListKnowsCustomersByCodeOnly)
{
    TColCliente col;
    TCliente outro;
    outro.setCodcliente(QStringLiteral("000001"));
    EXPECT_FALSE(col.pertence(outro));
    auto a = std::make_shared<TCliente>();
    a->setCodcliente(QStringLiteral("000001"));
    col.PAdiciona(a);
    EXPECT_TRUE(col.pertence(outro));
    outro.setCodcliente(QStringLiteral("00000A"));
    col.FRetorna(0)->setCodcliente(QStringLiteral("00000a"));
    EXPECT_FALSE(col.pertence(outro));
}

TEST_F(ClienteDaoTest, ReadingFillsComplementCitiesAndStatesWithFallbacks)
{
    TClienteDao dao(&Conn());
    auto c = Novo(QStringLiteral("000001"), kCpf);
    c->setCodcidade(QStringLiteral("1"));
    c->setEstado(QStringLiteral("SP"));
    c->setEstadocob(QStringLiteral("RJ"));
    c->setDt_cadastro(Rtl::TDateTime(46000));
    c->setIdClienteJava(98765);
    c->setContribuinteICMS(2);
    c->CompCliente()->setCodcliente(QStringLiteral("000001"));
    c->CompCliente()->setRefcomerciais(QStringLiteral("Referências longas"));
    c->CompCliente()->setCodcidadenfe(QStringLiteral("1"));
    c->CompCliente()->setImportadoportoseguro(QStringLiteral("S"));
    ASSERT_TRUE(dao.FInsere(*c));

    auto lido = dao.FRetorna(QStringLiteral("000001"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Dt_cadastro(), Rtl::TDateTime(46000));
    EXPECT_EQ(lido->ContribuinteICMS(), 2);
    EXPECT_EQ(lido->Caracteristica_Tributaria(), 99);
    ASSERT_TRUE(lido->CompCliente());
    EXPECT_EQ(lido->CompCliente()->Refcomerciais(), QStringLiteral("Referências longas"));
    EXPECT_EQ(lido->CompCliente()->Importadoportoseguro(), QStringLiteral("S"));
    ASSERT_TRUE(lido->CompCliente()->CidadeNfe());
    EXPECT_EQ(lido->CompCliente()->CidadeNfe()->Cidade(), QStringLiteral("Campinas"));
    ASSERT_TRUE(lido->Cidade() && lido->CidadeEnt() && lido->CidadeCob());
    EXPECT_EQ(lido->CidadeEnt()->Cidade(), QStringLiteral("Campinas"));
    EXPECT_NE(lido->CidadeEnt(), lido->Cidade());
    ASSERT_TRUE(lido->UF() && lido->UFEntrega() && lido->UFCobranca());
    EXPECT_EQ(lido->UFEntrega()->Estado(), QStringLiteral("SP"));
    EXPECT_NE(lido->UFEntrega(), lido->UF());
    EXPECT_EQ(lido->UFCobranca()->Estado(), QStringLiteral("RJ"));

    auto porId = dao.FRetorna(qint64(98765));
    ASSERT_TRUE(porId);
    EXPECT_EQ(porId->Codcliente(), QStringLiteral("000001"));
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("999999")));
}

TEST_F(ClienteDaoTest, RowWithoutComplementOrTaxColumnsReadsZeroAndNoComplement)
{
    Cliente(QStringLiteral("000002"), kCpf);
    auto c = TClienteDao(&Conn()).FRetorna(QStringLiteral("000002"));
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->CompCliente());
    EXPECT_FALSE(c->Cidade());
    EXPECT_FALSE(c->UFEntrega());
    EXPECT_EQ(c->ContribuinteICMS(), 0);
    EXPECT_EQ(c->Caracteristica_Tributaria(), 0);
}

TEST_F(ClienteDaoTest, ComplementWithoutCodeIsNotWritten)
{
    TClienteDao dao(&Conn());
    auto c = Novo(QStringLiteral("000003"));
    c->CompCliente()->setEndereconfe(QStringLiteral("Rua"));
    ASSERT_TRUE(dao.FInsere(*c));
    EXPECT_EQ(Linhas("COMPCLIE"), 0);
    EXPECT_EQ(Linhas("CLIENTE"), 1);
}

TEST_F(ClienteDaoTest, LookupByDocumentPrefersTheGivenCustomer)
{
    TClienteDao dao(&Conn());
    Cliente(QStringLiteral("000001"), kCpf);
    Cliente(QStringLiteral("000002"), kCpf);
    EXPECT_FALSE(dao.FRetornaCPFCNPJ(QStringLiteral("11144477735")));
    EXPECT_FALSE(dao.FRetornaCPFCNPJ(QStringLiteral("11144477735"), QStringLiteral("000001")));
    const QString primeiro = dao.FRetornaCPFCNPJ(kCpf)->Codcliente();
    EXPECT_TRUE(primeiro == QStringLiteral("000001") || primeiro == QStringLiteral("000002"));
    for (const char *cod : {"000001", "000002"})
        EXPECT_EQ(dao.FRetornaCPFCNPJ(kCpf, QString::fromLatin1(cod))->Codcliente(), QString::fromLatin1(cod));
    EXPECT_EQ(dao.FRetornaCPFCNPJ(kCpf, QStringLiteral("000009"))->Codcliente(), primeiro);
    EXPECT_EQ(dao.FRetornaCPFCNPJ(kCpf, QString())->Codcliente(), primeiro);
}

TEST_F(ClienteDaoTest, DocumentIsCheckedForThePersonKindBeforeWriting)
{
    TClienteDao dao(&Conn());
    struct Caso {
        const char *cgc;
        const char *pessoa;
        bool aceito;
    } casos[] = {
        {"52998224725", "F", true},    {"52998224724", "F", false},
        {"11222333000181", "J", true}, {"11222333000182", "J", false},
        {"12ABC34501DE35", "J", true}, {"12ABC34501DE36", "J", false},
        {"52998224725", "J", false},   {"", "F", true},
        {"qualquer", "", true},
    };
    int n = 0;
    for (const auto &caso : casos) {
        auto c = Novo(QStringLiteral("C%1").arg(++n), QString::fromLatin1(caso.cgc), QString::fromLatin1(caso.pessoa));
        c->CompCliente()->setCodcliente(c->Codcliente());
        const QString erro = MensagemDe([&] { dao.FInsere(*c); });
        EXPECT_EQ(erro == TestSupport::SemErro(), caso.aceito) << caso.cgc << " " << caso.pessoa;
        if (!caso.aceito) {
            EXPECT_PRED_FORMAT2(Contem, erro, QStringLiteral(" inválido para o cliente ") + c->Codcliente());
            EXPECT_EQ(
                Valor(QStringLiteral("select count(*) from COMPCLIE where CODCLIENTE = '%1'").arg(c->Codcliente())),
                QStringLiteral("0"));
        }
    }
    // An update is checked too and leaves the stored row as it was.
    auto c = dao.FRetorna(QStringLiteral("C1"));
    c->setCgccpf(QStringLiteral("11111111111"));
    EXPECT_NE(MensagemDe([&] { dao.FUpdate(*c); }), TestSupport::SemErro());
    EXPECT_EQ(Valor("select CGCCPF from CLIENTE where CODCLIENTE = 'C1'"), kCpf);
}

TEST_F(ClienteDaoTest, WritesGoTogetherWithTheComplementAndAnswerWhetherARowChanged)
{
    TClienteDao dao(&Conn());
    auto c = Novo(QStringLiteral("000001"), kCnpjAlfa, QStringLiteral("J"));
    c->CompCliente()->setCodcliente(QStringLiteral("000001"));
    ASSERT_TRUE(dao.FInsere(*c));

    c->setNome(QStringLiteral("Outro nome"));
    c->CompCliente()->setEndereconfe(QStringLiteral("Rua NF-e"));
    EXPECT_TRUE(dao.FUpdate(*c));
    EXPECT_EQ(Valor("select NOME from CLIENTE"), QStringLiteral("Outro nome"));
    EXPECT_EQ(Valor("select ENDERECONFE from COMPCLIE"), QStringLiteral("Rua NF-e"));

    // A repeated key on the customer row takes its complement back with it.
    auto repetido = Novo(QStringLiteral("000001"));
    repetido->CompCliente()->setCodcliente(QStringLiteral("000001"));
    auto outro = Novo(QStringLiteral("000002"));
    outro->CompCliente()->setCodcliente(QStringLiteral("000002"));
    TColCliente lista;
    lista.PAdiciona(outro);
    lista.PAdiciona(repetido);
    EXPECT_NE(MensagemDe<std::exception>([&] { dao.FInsereColecao(lista); }), TestSupport::SemErro());
    EXPECT_EQ(Linhas("CLIENTE"), 1);
    EXPECT_EQ(Linhas("COMPCLIE"), 1);

    EXPECT_FALSE(dao.FUpdate(*outro));
    EXPECT_TRUE(dao.FInsereColecao(TColCliente()));
    EXPECT_TRUE(dao.FUpdateColecao(TColCliente()));
    EXPECT_TRUE(dao.FDeleta(QStringLiteral("000001")));
    EXPECT_EQ(Linhas("COMPCLIE"), 0);
    EXPECT_FALSE(dao.FDeleta(QStringLiteral("000001")));

    Cliente(QStringLiteral("000003"), kCpf);
    EXPECT_TRUE(dao.AlteraCamposKVL(QStringLiteral("000003"), QStringLiteral("001"), QStringLiteral("0002")));
    EXPECT_EQ(Valor("select CODBANCOPADRAO || '/' || CODCARTPADRAO from CLIENTE"), QStringLiteral("001/0002"));
    EXPECT_FALSE(dao.AlteraCamposKVL(QStringLiteral("000009"), QStringLiteral("001"), QStringLiteral("0002")));
}

TEST_F(ClienteDaoTest, ComplementReadsATableWithoutTheNfeAddressColumns)
{
    Exec(
        "insert into COMPCLIE (CODCLIENTE, USUARIO, DATA_LIB, ESTADONFE) values ('000001', 'ANA', '2025-03-04', 'SP')");
    UCompclieDao::TCompclieDao dao(&Conn());
    EXPECT_EQ(dao.FRetorna(QStringLiteral("000001"))->Estadonfe(), QStringLiteral("SP"));
    for (const char *col : {"BAIRRONFE", "ESTADONFE", "CODCIDADENFE", "CEPNFE"})
        Exec(QStringLiteral("alter table COMPCLIE drop ") + QLatin1String(col));
    auto c = dao.FRetorna(QStringLiteral("000001"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Usuario(), QStringLiteral("ANA"));
    EXPECT_TRUE(c->Estadonfe().isEmpty());
    EXPECT_FALSE(c->CidadeNfe());
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("000002")));
    EXPECT_FALSE(dao.FDeleta(QStringLiteral("000002")));
}

TEST_F(ClienteDaoTest, ListingFormatsTheFirstDocumentColumnOnly)
{
    TClienteDao dao(&Conn());
    Cliente(QStringLiteral("000001"), kCpf, QStringLiteral("F"));
    Cliente(QStringLiteral("000002"), kCnpjAlfa, QStringLiteral("J"));
    Cliente(QStringLiteral("000003"), QString(), QStringLiteral("F"));
    Cliente(QStringLiteral("000004"), kCpf, QStringLiteral("X"));
    Db::TClientDataSet ds;
    dao.carregaLista(QStringLiteral("CLIENTE.CODCLIENTE, CLIENTE.CGCCPF, CIDADES.CIDADE"), QString(), ds);
    ASSERT_EQ(ds.RecordCount(), 4);
    QStringList formatados;
    for (ds.First(); !ds.Eof(); ds.Next())
        formatados << ds.FieldByName("CGCCPF").AsString();
    EXPECT_EQ(formatados, QStringList({"529.982.247-25", "12.ABC.345/01DE-35", "", ""}));

    dao.carregaLista(QStringLiteral("CLIENTE.CODCLIENTE, cliente.cgccpf"),
                     QStringLiteral("CLIENTE.CODCLIENTE = '000001'"), ds);
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName("CGCCPF").AsString(), kCpf);

    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { dao.carregaLista(QStringLiteral("NOPE"), QString(), ds); }),
                        QStringLiteral("Não foi possível retornar os registros da tabela de clientes.\rMotivo: "));
}

TEST_F(ClienteDaoTest, RepeatedDocumentsAreRefusedWhileTheFlagIsZero)
{
    TClienteDao dao(&Conn());
    EXPECT_TRUE(dao.RetornarBloqueiaCPFCGC());
    Exec("insert into PARAFAT (NUMERNF) values (1)");
    EXPECT_TRUE(dao.RetornarBloqueiaCPFCGC());
    for (int v : {1, 2}) {
        Exec(QStringLiteral("update PARAFAT set BLOQUEIACPFCGC = %1").arg(v));
        EXPECT_FALSE(dao.RetornarBloqueiaCPFCGC());
    }
    Exec("update PARAFAT set BLOQUEIACPFCGC = 0");
    EXPECT_TRUE(dao.RetornarBloqueiaCPFCGC());
}

TEST_F(ClienteDaoTest, PaymentServiceTokenIsStoredAndNeverShownInErrors)
{
    {
        TClienteDao dao(&Conn());
        Cliente(QStringLiteral("000001"), kCpf);
        EXPECT_FALSE(dao.GravaConfiguracaoDadarIriv(QStringLiteral("000001"), QStringLiteral("   ")));
        EXPECT_FALSE(dao.GravaConfiguracaoDadarIriv(QStringLiteral("  "), QStringLiteral("tok")));
        EXPECT_FALSE(dao.GravaConfiguracaoDadarIriv(QStringLiteral("000009"), QStringLiteral("tok")));
        EXPECT_EQ(Valor("select count(*) from CLIENTE where DADARIRIVCONFIG is not null"), QStringLiteral("0"));
        EXPECT_EQ(dao.RetornaConfiguracaoDadarIriv(QStringLiteral("000001")), QString());

        const QString token = QStringLiteral(" tok-abc=123 ");
        EXPECT_TRUE(dao.GravaConfiguracaoDadarIriv(QStringLiteral("000001"), token));
        EXPECT_EQ(dao.RetornaConfiguracaoDadarIriv(QStringLiteral("000001")), token);
        EXPECT_EQ(dao.RetornaConfiguracaoDadarIriv(QStringLiteral("000009")), QString());

        Exec("alter table CLIENTE add constraint CK_CLIENTE_TOKEN check (DADARIRIVCONFIG not like 'segredo%')");
        const QString segredo = QStringLiteral("segredo-XYZ-987");
        const QString erro = MensagemDe([&] { dao.GravaConfiguracaoDadarIriv(QStringLiteral("000001"), segredo); });
        EXPECT_PRED_FORMAT2(IniciaCom, erro, QStringLiteral("Houve um problema ao atualizar a tabela CLIENTE.\r"));
        EXPECT_FALSE(erro.contains(segredo)) << erro.toStdString();

        auto c = dao.FRetorna(QStringLiteral("000001"));
        c->setDadarIrivConfig(segredo);
        const QString erroUpdate = MensagemDe<std::exception>([&] { dao.FUpdate(*c); });
        EXPECT_NE(erroUpdate, TestSupport::SemErro());
        EXPECT_FALSE(erroUpdate.contains(segredo)) << erroUpdate.toStdString();
    }
    // Blank codes answer without a statement: a missing table is not noticed.
    Exec("drop table COMPCLIE");
    Exec("drop table CLIENTE");
    TClienteDao dao(&Conn());
    EXPECT_EQ(dao.RetornaConfiguracaoDadarIriv(QStringLiteral("   ")), QString());
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { dao.RetornaConfiguracaoDadarIriv(QStringLiteral("000001")); }),
                        QStringLiteral("Houve um problema ao atualizar a tabela CLIENTE.\r"));
}

TEST_F(ClienteDaoTest, CaptionDictionary)
{
    auto d = TClienteDao(&Conn()).RetornaDicionario();
    ASSERT_EQ(d->Count(), 120);
    EXPECT_EQ(d->Strings(0), QStringLiteral("CODCLIENTE=Código"));
    EXPECT_EQ(d->Strings(119), QStringLiteral("INSCRICAOSUFRAMA=Inscrição Suframa"));
    EXPECT_EQ(d->Values(QStringLiteral("CGCCPF")), QStringLiteral("CPF/CNPJ"));
}

} // namespace
