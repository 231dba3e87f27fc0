#include "catalog/UDescontoAtacado.h"
#include "catalog/UPrecofilialDaoImpl.h"
#include "catalog/UPrecosespeciaisDao.h"
#include "catalog/UProdgradeDaoImpl.h"
#include "catalog/UProdunidDao.h"
#include "catalog/UProdutodetalheDao.h"
#include "catalog/UUnidadeBO.h"
#include "catalog/UProduto.h"
#include "catalog/UProdutoDaoImpl.h"
#include "foundation/connection/Util.Conexao.h"
#include "foundation/session/USessao.h"
#include "parameters/ParametrosBO.h"
#include "platform/db/Db.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"
#include <QMap>
#include <QSet>

using TestSupport::MensagemDe;
using UProduto::TProduto;

namespace {

TEST(Produto, NewRecordAndStockKind)
{
    TProduto p;
    EXPECT_EQ(p.EscalaRelevante(), 1);
    EXPECT_EQ(p.EnviarGTIN(), 1);
    EXPECT_EQ(p.TipoEstoque(), UProduto::tpGradePadrao);
    EXPECT_TRUE(p.PrecoFilial());
    EXPECT_TRUE(p.Clasfisc());
    EXPECT_EQ(UProduto::Codprod(nullptr), QString());

    // A copy owns its own branch prices.
    p.PrecoFilial()->setPreco(10);
    TProduto copia(p);
    copia.PrecoFilial()->setPreco(20);
    EXPECT_EQ(p.PrecoFilial()->Preco(), 10);

    struct {
        const char *serie, *lote;
        int grade;
        UProduto::TipoEstoque tipo;
    } casos[] = {{"S", "S", 1, UProduto::tpSerie},         {"", "S", 3, UProduto::tpLote},
                 {"", "s", 0, UProduto::tpGradePadrao},    {"s", "", 1, UProduto::tpGradeComum},
                 {"N", "N", 2, UProduto::tpGradeEspecial}, {"", "", 3, UProduto::tpGradeComposta},
                 {"", "", 7, UProduto::tpGradePadrao},     {"", "", -1, UProduto::tpGradePadrao}};
    for (const auto &c : casos)
        EXPECT_EQ(UProduto::RetornaTipoEstoque(QString::fromLatin1(c.serie), QString::fromLatin1(c.lote), c.grade),
                  c.tipo)
            << c.serie << "/" << c.lote << "/" << c.grade;
}

class ProdutoBanco : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TestSupport::TDatabaseTest::SetUp();
        TestSupport::EnsureApplication(false);
        // The session and the parameters read through the shared connection: the tests use it too.
        Util::Conexao::TConexao::get().DefineParametrosConexaoTemp(DatabasePath(), "SYSDBA", "masterkey");
        Reinicia();
        Exec("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'Loja 1')");
        Exec("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'Loja 2')");
        Exec("INSERT INTO PARACAD (CODEMPRESAPROD) VALUES ('N')");
        Exec("INSERT INTO PARAFAT (CONTROLEGRADE, PRECOPORFILIAL) VALUES ('N', 'N')");
        Exec("INSERT INTO PARAPESQ (CHAVE1, CHAVE2, CHAVE3) VALUES ('Código Produto', 'Referência', "
             "'Referência Fabricante')");
        USessao::TSessao::get().DefineFilialLogada(QStringLiteral("01"));
    }
    void TearDown() override
    {
        Reinicia();
        Util::Conexao::TConexao::Finaliza();
        TestSupport::TDatabaseTest::TearDown();
    }
    static void Reinicia()
    {
        USessao::TSessao::Finaliza();
        ParametrosBO::TParametrosBO::DestroyInstancia();
    }
    static Db::TConnection *Shared() { return Util::Conexao::TConexao::get().getConn(); }
    static void Exec(const char *sql) { Shared()->ExecSQL(QString::fromUtf8(sql)); }
    void Produto(const char *cod, const char *ref = "", const char *refFab = "")
    {
        Db::TQuery q(Shared());
        q.SQL().setText(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, REFFABRICANTE, ATIVO) "
                                       "VALUES (:C, :D, :R, :F, 'S')"));
        q.ParamByName("C").setAsString(QString::fromUtf8(cod));
        q.ParamByName("D").setAsString(QStringLiteral("Produto ") + QString::fromUtf8(cod));
        q.ParamByName("R").setAsString(QString::fromUtf8(ref));
        q.ParamByName("F").setAsString(QString::fromUtf8(refFab));
        q.ExecSQL();
    }
    std::unique_ptr<TProduto> Busca(const QString &texto, bool basico = false, bool forcaCod = false,
                                    bool forcaCodBarra = false, bool semAvulso = false)
    {
        UProdutoDaoImpl::TProdutoDaoImpl dao(Shared());
        return dao.FRetorna(texto, QString(), false, forcaCod, basico, forcaCodBarra, semAvulso);
    }
};

// The check digit of a GTIN (8, 12, 13 or 14 digits) given without it.
QString ComDigito(const QString &corpo)
{
    int soma = 0;
    for (int i = 0; i < corpo.size(); ++i) {
        const int d = corpo.at(corpo.size() - 1 - i).digitValue();
        soma += (i % 2 == 0) ? d * 3 : d;
    }
    return corpo + QString::number((10 - soma % 10) % 10);
}

TEST_F(ProdutoBanco, EveryColumnMakesTheRoundTrip)
{
    QMap<QString, int> tamanhos;
    {
        Db::TQuery q(Shared());
        q.SQL().setText(QStringLiteral(
            "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF "
            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'PRODUTO'"));
        for (q.Open(); !q.Eof(); q.Next())
            tamanhos[q.Fields(0).AsString()] = q.Fields(1).IsNull() ? 0 : q.Fields(1).AsInteger();
    }
    const auto &props = TProduto::StaticClass().Properties();
    QSet<QString> publicadas;
    for (const Rtl::TPropInfo *p : props)
        publicadas << QString::fromLatin1(p->Name).toUpper();
    EXPECT_EQ(publicadas, QSet<QString>(tamanhos.keyBegin(), tamanhos.keyEnd()));

    TProduto gravado;
    int i = 0;
    for (const Rtl::TPropInfo *p : props) {
        ++i;
        const QString nome = QString::fromLatin1(p->Name);
        switch (p->Kind) {
        case Rtl::TPropKind::pkString: {
            const int tam = tamanhos.value(nome.toUpper());
            const QString v = tam == 1 ? QString(QChar(u'A' + i % 26)) : QStringLiteral("v%1ç").arg(i).left(tam);
            Rtl::SetPropValue(gravado, *p, v);
            break;
        }
        case Rtl::TPropKind::pkInteger: Rtl::SetPropValue(gravado, *p, 1000 + i); break;
        case Rtl::TPropKind::pkDouble: Rtl::SetPropValue(gravado, *p, i + 0.25); break;
        case Rtl::TPropKind::pkDateTime:
            Rtl::SetPropValue(gravado, *p, Rtl::DateTimeVariant(Rtl::TDateTime(45000.5 + i)));
            break;
        default: ADD_FAILURE() << "unexpected kind of " << nome.toStdString();
        }
    }
    gravado.setCodprod(QStringLiteral("000777"));

    UProdutoDaoImpl::TProdutoDaoImpl dao(Shared());
    ASSERT_TRUE(dao.Insere(gravado));
    const auto lido = dao.retornaProdutoPorCodigo(QStringLiteral("000777"), QString(), false, false);
    ASSERT_TRUE(lido);
    for (const Rtl::TPropInfo *p : props) {
        const QVariant a = Rtl::GetPropValue(gravado, *p), b = Rtl::GetPropValue(*lido, *p);
        if (p->Kind == Rtl::TPropKind::pkDateTime)
            EXPECT_DOUBLE_EQ(a.value<Rtl::TDateTime>().Value(), b.value<Rtl::TDateTime>().Value()) << p->Name;
        else if (p->Kind == Rtl::TPropKind::pkDouble)
            EXPECT_DOUBLE_EQ(a.toDouble(), b.toDouble()) << p->Name;
        else
            EXPECT_EQ(a.toString(), b.toString()) << p->Name;
    }
    EXPECT_EQ(lido->TipoEstoque(),
              UProduto::RetornaTipoEstoque(gravado.Controleserie(), gravado.Controlelote(), gravado.Grade()));
}

TEST_F(ProdutoBanco, LookupFindsCodesKeysAndBarcodes)
{
    const QString gtinGrade = ComDigito(QStringLiteral("789123456789"));
    const QString gtinUnidade = ComDigito(QStringLiteral("1789123400001"));
    Produto("000123", "REF-9", "FAB77");
    Produto("000200");
    Produto("000300");
    Exec("UPDATE PRODUTO SET GRADE = 3 WHERE CODPROD = '000200'");
    {
        UProdgradeDaoImpl::TProdgradeDaoImpl grades(Shared());
        UProdgrade::TProdgrade g;
        g.setCodprod(QStringLiteral("000200"));
        g.setCodgrade(QStringLiteral("0102"));
        g.setCodbarra(gtinGrade);
        g.setAtiva(QStringLiteral("S"));
        ASSERT_TRUE(grades.FInsere(g));
        g.setCodgrade(QStringLiteral("AB01"));
        g.setCodbarra(QStringLiteral("COR-AZUL"));
        ASSERT_TRUE(grades.FInsere(g));
    }
    Db::TQuery u(Shared());
    u.SQL().setText(QStringLiteral("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, CODBARRA, FATORCONVERSAO) "
                                   "VALUES ('000300', 'CX', '02', :B, 12)"));
    u.ParamByName("B").setAsString(gtinUnidade);
    u.ExecSQL();

    struct {
        QString texto;
        const char *codprod; // null: nothing found
        const char *grade;
        const char *tipoprod;
    } casos[] = {
        {QStringLiteral("000123"), "000123", "", ""},
        {QStringLiteral("123"), "000123", "", ""}, // zero-filled by the code key
        {QStringLiteral(" 123"), "000123", "", ""},
        {QStringLiteral("REF-9"), "000123", "", ""},
        {QStringLiteral("FAB77"), "000123", "", ""},
        {gtinGrade, "000200", "0102", ""},
        {QStringLiteral("COR-AZUL"), "000200", "AB01", ""},
        {QStringLiteral("cor-azul"), nullptr, "", ""}, // the grade barcode is compared in upper case
        {QStringLiteral("000200AB01"), "000200", "AB01", ""},
        {QStringLiteral("0002000102"), "000200", "0102", ""},
        {gtinUnidade, "000300", "", ""},
        {gtinUnidade.left(13) + QString::number((gtinUnidade.right(1).toInt() + 1) % 10), nullptr, "", ""},
        {QStringLiteral("P77"), "P77", "", "R"}, // loose products
        {QStringLiteral("S5"), "S5", "", "S"},
        {QStringLiteral("X5"), nullptr, "", ""},
        {QStringLiteral("100% OFF'--"), nullptr, "", ""},
        {QString(300, u'7'), nullptr, "", ""}, // wider than every column
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        for (const bool basico : {false, true}) {
            const auto p = Busca(c.texto, basico);
            if (!c.codprod) {
                EXPECT_FALSE(p);
                continue;
            }
            ASSERT_TRUE(p);
            EXPECT_EQ(p->Codprod(), QString::fromLatin1(c.codprod));
            // A basic read may meet a grade barcode in the key statements, which carry no grade code.
            if (!basico)
                EXPECT_EQ(p->CodGradePesquisa(), QString::fromLatin1(c.grade));
            if (*c.tipoprod)
                EXPECT_EQ(p->Tipoprod(), QString::fromLatin1(c.tipoprod));
        }
    }

    const auto avulso = Busca(QStringLiteral("S5"));
    EXPECT_EQ(avulso->Codtipoproduto(), "09");
    EXPECT_EQ(avulso->Unidadesaida(), "UN");
    EXPECT_EQ(avulso->Ativo(), "S");
    EXPECT_FALSE(Busca(QStringLiteral("P77"), false, false, false, true));

    // A full read fills the product's grade kind and the conversion defaults; a basic one only its set.
    const auto completo = Busca(QStringLiteral("0002000102"));
    EXPECT_EQ(completo->TipoEstoque(), UProduto::tpGradeComposta);
    EXPECT_EQ(completo->Fatorconversao(), 1);
    EXPECT_EQ(completo->Multdivide(), "M");
    EXPECT_EQ(Busca(QStringLiteral("0002000102"), true)->Multdivide(), "");
    EXPECT_EQ(Busca(QStringLiteral("0002000102"), true)->Descricao(), "Produto 000200");

    // Barcode lookups skip the code key; a forced code lookup zero-fills the text.
    EXPECT_FALSE(Busca(QStringLiteral("123"), false, false, true));
    EXPECT_EQ(Busca(QStringLiteral("123"), false, true)->Codprod(), "000123");
}

TEST_F(ProdutoBanco, SearchOrderAndBranchRules)
{
    Produto("000123", "REF-9");
    Exec("UPDATE PARAPESQ SET CHAVE1 = 'Referência', CHAVE2 = NULL, CHAVE3 = NULL");
    // The branch's search order: the code (never for texts longer than a code), then an unknown column.
    Exec("INSERT INTO ORDEMPESQUISAPRODUTO (CODEMPRESA, CODPESQ, ORDEMPESQ, CAMPOPESQUISA) "
         "VALUES ('01', 1, 1, 'CodProd')");
    Exec("INSERT INTO ORDEMPESQUISAPRODUTO (CODEMPRESA, CODPESQ, ORDEMPESQ, CAMPOPESQUISA) "
         "VALUES ('01', 2, 2, 'NAOEXISTE; DROP TABLE PRODUTO')");
    EXPECT_EQ(Busca(QStringLiteral("123"))->Codprod(), "000123");
    EXPECT_FALSE(Busca(QStringLiteral("0000123")));
    EXPECT_EQ(Busca(QStringLiteral("REF-9"))->Codprod(), "000123");

    // Unit barcodes of another branch count only while prices are kept per branch.
    Produto("000300");
    Exec("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, CODBARRA) VALUES ('000300', 'CX', '02', '78900')");
    EXPECT_TRUE(Busca(QStringLiteral("78900")));
    Exec("UPDATE PARAFAT SET PRECOPORFILIAL = 'S'");
    EXPECT_FALSE(Busca(QStringLiteral("78900")));
}

TEST_F(ProdutoBanco, CompanyPrefixedCodes)
{
    for (const char *c : {"01A001", "02A001", "1A0001", "2A0001"})
        Produto(c);
    struct {
        const char *modo, *texto;
        bool achado;
    } casos[] = {{"S", "01A001", true},  {"S", "02A001", false}, {"S", "1A0001", false}, {"E", "1A0001", true},
                 {"E", "2A0001", false}, {"E", "01A001", false}, {"N", "02A001", true},  {"N", "2A0001", true}};
    for (const auto &c : casos) {
        Shared()->ExecSQL(QStringLiteral("UPDATE PARACAD SET CODEMPRESAPROD = '%1'").arg(QLatin1String(c.modo)));
        ParametrosBO::TParametrosBO::DestroyInstancia();
        UProdutoDaoImpl::TProdutoDaoImpl dao(Shared());
        const QString texto = QString::fromLatin1(c.texto);
        EXPECT_EQ(bool(Busca(texto)), c.achado) << c.modo << " " << c.texto;
        EXPECT_EQ(bool(dao.retornaProdutoPorCodigo(texto, QString(), false, true)), c.achado)
            << c.modo << " " << c.texto;
    }
}

TEST_F(ProdutoBanco, BranchPricesAndSmallReads)
{
    Produto("000123");
    Exec("UPDATE PRODUTO SET CONTROLELOTE = 'S', GRADE = 2, UNIDADESAIDA = 'KG' WHERE CODPROD = '000123'");
    UPrecofilialDaoImpl::TPrecofilialDaoImpl precos(Shared());
    UPrecofilial::TPrecofilial pf;
    pf.setCodempresa(QStringLiteral("02"));
    pf.setCodprod(QStringLiteral("000123"));
    pf.setPreco(9.9);
    pf.setCodPromocao(4);
    ASSERT_TRUE(precos.FInsere(pf));

    UProdutoDaoImpl::TProdutoDaoImpl dao(Shared());
    EXPECT_EQ(dao.FRetorna(QStringLiteral("000123"), QStringLiteral("02"), false, false, false, false, false)
                  ->PrecoFilial()
                  ->Preco(),
              9.9);
    EXPECT_FALSE(
        dao.FRetorna(QStringLiteral("000123"), QStringLiteral("01"), false, false, false, false, false)->PrecoFilial());
    const auto semFilial = dao.retornaProdutoPorCodigo(QStringLiteral("000123"), QString(), false, false);
    ASSERT_TRUE(semFilial->PrecoFilial());
    EXPECT_EQ(semFilial->PrecoFilial()->Preco(), 0);

    EXPECT_EQ(dao.RetornaTipoEstoque(QStringLiteral("000123")), UProduto::tpLote);
    EXPECT_EQ(dao.RetornaTipoEstoque(QStringLiteral("999999")), UProduto::tpGradePadrao);
    EXPECT_TRUE(dao.ProdutoControlaLote(QStringLiteral("000123")));
    EXPECT_FALSE(dao.ProdutoControlaGrade(QStringLiteral("000123")));
    EXPECT_EQ(dao.retornaUnidadeSaidaPadrao(QStringLiteral("000123")), "KG");
    EXPECT_EQ(dao.RetornaDescricaoProduto(QStringLiteral("999999")), "");
    EXPECT_FALSE(dao.RetornaProdutoInativoOuBloqueado(QStringLiteral("000123")));
    Exec("UPDATE PRODUTO SET PRODBLOQUEADO = 'S' WHERE CODPROD = '000123'");
    EXPECT_TRUE(dao.RetornaProdutoInativoOuBloqueado(QStringLiteral("000123")));

    const auto lista = dao.FRetornaColecao(QStringLiteral("CODPROD = '000123'"), QString(), false, false);
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Count(), 1);
    EXPECT_EQ(lista->FRetorna(0)->Fatorconversao(), 0); // lists copy the factor as stored
    EXPECT_FALSE(dao.FRetornaColecao(QStringLiteral("CODPROD = 'X'"), QString(), false, false));
}

TEST_F(ProdutoBanco, BranchPriceWrites)
{
    UPrecofilialDaoImpl::TPrecofilialDaoImpl dao(Shared());
    UPrecofilial::TPrecofilial pf;
    pf.setCodempresa(QStringLiteral("01"));
    pf.setCodprod(QStringLiteral("000123"));
    pf.setPreco(5);
    pf.setData_ult_reajuste(Rtl::TDateTime(45000));
    EXPECT_FALSE(dao.FUpdate(pf));
    EXPECT_TRUE(dao.FUpdateInsert(pf));
    EXPECT_EQ(dao.FRetorna(QStringLiteral("01"), QStringLiteral("000123"))->Data_ult_reajuste().Value(), 45000);
    EXPECT_TRUE(MensagemDe([&] { dao.FInsere(pf); })
                    .startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TPrecofilialDaoImpl.\r"
                                               "Motivo: ")));
    EXPECT_EQ(dao.FRetornaColecao()->Count(), 1);
    EXPECT_FALSE(dao.FRetornaColecao(QStringLiteral("WHERE CODEMPRESA = '09'")));

    // A list update stops at the first row missing and, in a transaction of its own, keeps nothing.
    UPrecofilial::TColPrecofilial lista;
    for (const char *emp : {"01", "02", "03"}) {
        auto r = std::make_shared<UPrecofilial::TPrecofilial>(pf);
        r->setCodempresa(QString::fromLatin1(emp));
        r->setPreco(7);
        lista.PAdiciona(r);
    }
    EXPECT_FALSE(dao.FUpdateColecao(lista));
    EXPECT_EQ(dao.FRetorna(QStringLiteral("01"), QStringLiteral("000123"))->Preco(), 5);
    EXPECT_TRUE(dao.FUpdateOrInsertColecao(lista));
    EXPECT_EQ(dao.FRetornaColecao()->Count(), 3);
    EXPECT_TRUE(dao.FDeleta(QStringLiteral("03"), QStringLiteral("000123")));
    EXPECT_FALSE(dao.FDeleta(QStringLiteral("03"), QStringLiteral("000123")));
}

TEST_F(ProdutoBanco, ProductDetail)
{
    Produto("000123");
    Produto("000124");
    Exec("UPDATE PRODUTO SET IDIMPOSTOPRODUTOJAVA = 7 WHERE CODPROD = '000123'");
    UProdutodetalheDao::TProdutodetalheDao dao(Shared());
    UProdutodetalhe::TProdutodetalhe d;
    d.setCodprod(QStringLiteral("000123"));
    d.setPis_cst(QStringLiteral("01"));
    d.setVlrPautaFiscal(1.5);
    EXPECT_FALSE(dao.FUpdate(d)); // no row yet: the caller inserts it
    ASSERT_TRUE(dao.FInsere(d));
    EXPECT_TRUE(dao.atualizaPromocao(QStringLiteral("000123"), 12));

    EXPECT_TRUE(dao.AtualizaImpostoProdutoJava(QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("0102"), 1.65,
                                               7.6, 7));
    EXPECT_FALSE(dao.AtualizaImpostoProdutoJava(QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("0102"),
                                                1.65, 7.6, 8));
    EXPECT_TRUE(dao.AtualizaEspelhoProduto(QStringLiteral("abc"), QStringLiteral("000123")));
    EXPECT_FALSE(dao.AtualizaEspelhoProduto(QStringLiteral("abc"), QStringLiteral("000124")));

    UProdutoDaoImpl::TProdutoDaoImpl produtos(Shared());
    const auto p = produtos.FRetorna(QStringLiteral("000123"), QString(), true, false, false, false, false);
    ASSERT_TRUE(p->ProdutoDetalhe());
    EXPECT_EQ(p->ProdutoDetalhe()->Pis_cst(), "50");
    EXPECT_EQ(p->ProdutoDetalhe()->Cofins_cst(), "51");
    EXPECT_EQ(p->ProdutoDetalhe()->Codpromocao(), 12);
    EXPECT_EQ(p->ProdutoDetalhe()->Espelhomercserv(), "abc");
    EXPECT_EQ(p->ProdutoDetalhe()->VlrPautaFiscal(), 1.5);
    EXPECT_FALSE(
        produtos.FRetorna(QStringLiteral("000124"), QString(), true, false, false, false, false)->ProdutoDetalhe());
    // Without asking for the detail the record keeps its empty one.
    EXPECT_EQ(produtos.FRetorna(QStringLiteral("000123"), QString(), false, false, false, false, false)
                  ->ProdutoDetalhe()
                  ->Pis_cst(),
              "");
}

TEST_F(ProdutoBanco, SaleUnits)
{
    Produto("000123");
    UProdunidDao::TProdunidDao dao(Shared());
    UUnidades::TColProdunid unidades;
    struct {
        const char *unidade, *empresa, *multdivide;
        double fator, preco2;
    } linhas[] = {{"CX", "", "M", 12, 50}, {"FD", "02", "D", 0, 0}, {"CX", "02", "M", 6, 25}};
    for (const auto &l : linhas) {
        auto u = std::make_shared<UUnidades::TProdunid>();
        u->setCodprod(QStringLiteral("000123"));
        u->setUnidade(QString::fromLatin1(l.unidade));
        u->setCodempresa(QString::fromLatin1(l.empresa));
        u->setMultdivide(QString::fromLatin1(l.multdivide));
        u->setFatorconversao(l.fator);
        u->setPreco2(l.preco2);
        unidades.PAdiciona(u);
    }
    ASSERT_TRUE(UUnidadeBO::TUnidadeBO::getInstancia().GravaColProdUnid(unidades));
    Exec("UPDATE PRODUNID SET FATORCONVERSAO = NULL WHERE UNIDADE = 'FD'");

    struct {
        const char *unidade, *empresa;
        double fator;
        const char *multdivide;
    } fatores[] = {{"CX", "", 12, "M"}, {"CX", "02", 6, "M"}, {"FD", "02", 1, "D"}, {"KG", "02", 1, "M"}};
    for (const auto &f : fatores) {
        QString md;
        EXPECT_EQ(dao.RetornaFatorConversao(QStringLiteral("000123"), QString::fromLatin1(f.unidade),
                                            QString::fromLatin1(f.empresa), md),
                  f.fator)
            << f.unidade << f.empresa;
        EXPECT_EQ(md, QString::fromLatin1(f.multdivide)) << f.unidade << f.empresa;
    }
    EXPECT_TRUE(dao.FRetorna(QStringLiteral("000123"), QStringLiteral("FD"), QStringLiteral("01"), false));
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("000123"), QStringLiteral("FD"), QStringLiteral("01"), true));
    EXPECT_EQ(dao.RetornaPrecoMultUnidade(QStringLiteral("000123"), QStringLiteral("FD"), QStringLiteral("preco2")), 0);
    EXPECT_EQ(dao.RetornaPrecoMultUnidade(QStringLiteral("000123"), QStringLiteral("CX"), QStringLiteral(" ")), 0);
    EXPECT_TRUE(MensagemDe([&] {
                    dao.RetornaPrecoMultUnidade(QStringLiteral("000123"), QStringLiteral("CX"),
                                                QStringLiteral("PRECO2 FROM RDB$DATABASE --"));
                }).startsWith(QStringLiteral("Falha consultar preço da multipla unidade do produto.")));
    EXPECT_TRUE(dao.UtilizaMultUnidade(QStringLiteral("123")));
    EXPECT_FALSE(dao.UtilizaMultUnidade(QStringLiteral("   ")));
    EXPECT_FALSE(dao.UtilizaMultUnidade(QStringLiteral("0000123")));
    EXPECT_EQ(UUnidadeBO::TUnidadeBO::getInstancia().RetornaColProdUnid(QStringLiteral("000123"))->Count(), 3);

    // A full read carries the units of the blank company, or of the branch while prices are per branch.
    UProdutoDaoImpl::TProdutoDaoImpl produtos(Shared());
    auto p = produtos.FRetorna(QStringLiteral("000123"), QStringLiteral("02"), false, false, false, false, false);
    ASSERT_TRUE(p->ColProdutoUnidade());
    EXPECT_EQ(p->ColProdutoUnidade()->Count(), 1);
    EXPECT_EQ(p->ColProdutoUnidade()->RetornaUnidade(QStringLiteral("000123"), QStringLiteral("CX"))->Fatorconversao(),
              12);
    Exec("UPDATE PARAFAT SET PRECOPORFILIAL = 'S'");
    p = produtos.FRetorna(QStringLiteral("000123"), QStringLiteral("02"), false, false, false, false, false);
    EXPECT_EQ(p->ColProdutoUnidade()->Count(), 2);
    EXPECT_FALSE(p->ColProdutoUnidade()->RetornaUnidade(QStringLiteral("000123"), QStringLiteral("cx")));
    EXPECT_FALSE(produtos.FRetorna(QStringLiteral("000123"), QStringLiteral("03"), false, false, false, false, false)
                     ->ColProdutoUnidade());
    EXPECT_FALSE(
        produtos.FRetorna(QStringLiteral("000123"), QString(), false, false, true, false, false)->ColProdutoUnidade());

    EXPECT_TRUE(UUnidadeBO::TUnidadeBO::getInstancia().ApagaProdUnid(QStringLiteral("000123"), QStringLiteral("02")));
    EXPECT_FALSE(dao.FDeletaCompleta(QStringLiteral("000123"), QStringLiteral("02")));
}

TEST_F(ProdutoBanco, SpecialPricesValidOnTheMovementDate)
{
    Produto("000123");
    Exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('C1', 'Maria')");
    USessao::TSessao::get().DefineDataMovimento(Rtl::EncodeDate(2024, 3, 10));
    UPrecosespeciaisDao::TPrecosespeciaisDao dao(Shared());
    struct {
        const char *produto, *cliente;
        int diaInicial, diaFinal;
        double preco;
    } linhas[] = {{"000123", "C1", 1, 10, 8.5}, // ends on the movement date
                  {"000123", "C9", 10, 20, 7},  // starts on it; no such customer
                  {"000123", "C1", 11, 20, 6},  // not yet valid
                  {"999999", "C1", 1, 31, 5}};  // no such product
    for (const auto &l : linhas) {
        UPrecosespeciais::TPrecosespeciais p;
        p.setCodprod(QString::fromLatin1(l.produto));
        p.setCodcliente_status(QString::fromLatin1(l.cliente));
        p.setDatainicial(Rtl::EncodeDate(2024, 3, l.diaInicial));
        p.setDatafinal(Rtl::EncodeDate(2024, 3, l.diaFinal));
        p.setPreco(l.preco);
        p.setCodgrade(QStringLiteral("0000"));
        ASSERT_TRUE(dao.Insere(p));
    }

    UProdutoDaoImpl::TProdutoDaoImpl produtos(Shared());
    const auto p = produtos.FRetorna(QStringLiteral("000123"), QString(), false, false, false, false, false);
    ASSERT_TRUE(p->ColPrecoEspecial());
    EXPECT_EQ(p->ColPrecoEspecial()->Count(), 2);
    USessao::TSessao::get().DefineDataMovimento(Rtl::EncodeDate(2024, 4, 1));
    EXPECT_FALSE(
        produtos.FRetorna(QStringLiteral("000123"), QString(), false, false, false, false, false)->ColPrecoEspecial());

    const auto lista = dao.RetornaColecaoEspecifica(QStringLiteral("ORDER BY PRECOSESPECIAIS.PRECO DESC"));
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 3);
    EXPECT_EQ(lista->Retorna(0)->NomeCliente(), "Maria");
    EXPECT_EQ(lista->Retorna(0)->DescricaoProduto(), "Produto 000123");
    EXPECT_EQ(lista->Retorna(1)->NomeCliente(), "");
    EXPECT_EQ(dao.RetornaCodProd(QStringLiteral("WHERE CODCLIENTE_STATUS = 'C1'"))->size(), 3);

    // The grade is part of the key: an update cannot move a price to another grade.
    auto movida = dao.Retorna(QStringLiteral("000123"), QStringLiteral("C1"), Rtl::EncodeDate(2024, 3, 1),
                              Rtl::EncodeDate(2024, 3, 10), QStringLiteral("0000"));
    ASSERT_TRUE(movida);
    movida->setCodgrade(QStringLiteral("0102"));
    EXPECT_FALSE(dao.Update(*movida));
    movida->setCodgrade(QStringLiteral("0000"));
    movida->setPreco(9);
    EXPECT_TRUE(dao.Update(*movida));
    EXPECT_TRUE(dao.Deleta(QStringLiteral("000123"), QStringLiteral("C1"), Rtl::EncodeDate(2024, 3, 1),
                           Rtl::EncodeDate(2024, 3, 10), QStringLiteral("0000")));
    EXPECT_FALSE(dao.RetornaPrecoEspecial(QStringLiteral("WHERE PRECO = 9")));
}

TEST(DescontoAtacado, PercentageDiscountIsRoundedToCents)
{
    UDescontoAtacado::TColValoresdescontoatacado lista;
    EXPECT_EQ(lista.TotalDesconto(), 0);
    auto perc = std::make_shared<UDescontoAtacado::TValoresdescontoatacado>();
    perc->setVlrdesconto(1);
    perc->setDescPerc(true);
    perc->setPercdesconto(10);
    perc->setPrecoVenda(19.99);
    perc->setQuantidadeDescAtacado(3);
    EXPECT_DOUBLE_EQ(perc->Vlrdesconto(), 6.00);
    auto valor = std::make_shared<UDescontoAtacado::TValoresdescontoatacado>();
    valor->setVlrdesconto(2.5);
    lista.PAdiciona(perc);
    lista.PAdiciona(valor);
    EXPECT_DOUBLE_EQ(lista.TotalDesconto(), 8.5);
    EXPECT_DOUBLE_EQ(Rtl::GetPropValue(*perc, u"Vlrdesconto").toDouble(), 6.00);
}

TEST_F(ProdutoBanco, QuestionsAboutOneProduct)
{
    UProdutoDaoImpl::TProdutoDaoImpl dao(Shared());
    EXPECT_TRUE(dao.ExisteProdutoSemImpostoWeb()); // no products at all
    EXPECT_EQ(dao.RetornaProxCodProdLivre(), "000001");
    EXPECT_EQ(dao.RetornaMaxCodProd(), 0);

    for (const char *c : {"000001", "000002", "000005", "P99999", "S00009"})
        Produto(c, "R-1", "F-1");
    Exec("UPDATE PRODUTO SET TIPOPROD = 'S', CODSELFCOLOR = 'SC1', ID_MARCA = 3, PRECO3 = 4.5, "
         "IDIMPOSTOPRODUTOJAVA = 2 WHERE CODPROD = '000002'");
    Exec("UPDATE PRODUTO SET CODPRODBAIXA = '000001' WHERE CODPROD = '000005'");
    Exec("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA) VALUES ('000001', 'CX', '01')");
    Exec("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA) VALUES ('000001', 'CX', '02')");

    EXPECT_EQ(dao.RetornaProxCodProdLivre(), "000003");
    EXPECT_EQ(dao.RetornaMaxCodProd(), 5);
    Produto("00A001"); // not a number: the free code ignores it, the greatest code cannot be converted
    EXPECT_EQ(dao.RetornaProxCodProdLivre(), "000003");
    EXPECT_FALSE(MensagemDe([&] { dao.RetornaMaxCodProd(); }).isEmpty());
    EXPECT_FALSE(dao.ExisteProdutoSemImpostoWeb());
    EXPECT_EQ(dao.RetornaProdutoECF(QStringLiteral("000002"), QStringLiteral("C"))->Tipoprod(), "S");
    EXPECT_EQ(dao.RetornaProdutoECF(QStringLiteral("R-1"), QStringLiteral("R"))->Descricao(), "");
    EXPECT_FALSE(dao.RetornaProdutoECF(QStringLiteral("R-1"), QStringLiteral("F")));
    EXPECT_EQ(dao.ProdutoTemMultiplasUnidades(QStringLiteral("000001")), 2);
    EXPECT_EQ(dao.ProdutoTemMultiplasUnidades(QStringLiteral("  ")), 0);

    struct {
        const char *produto, *tipo;
        bool resposta;
    } baixas[] = {
        {"000001", "Filho", true}, {"000005", "Filho", false}, {"000005", " Pai ", true}, {"000001", "Pai", false}};
    for (const auto &b : baixas)
        EXPECT_EQ(dao.VerificaSeProduto_e_ProdutoBaixarFilhoOuPai(QString::fromLatin1(b.produto),
                                                                  QString::fromLatin1(b.tipo)),
                  b.resposta)
            << b.produto << b.tipo;
    EXPECT_FALSE(MensagemDe([&] {
                     dao.VerificaSeProduto_e_ProdutoBaixarFilhoOuPai(QStringLiteral("000001"), QStringLiteral("Avo"));
                 }).isEmpty());

    EXPECT_EQ(dao.RetornaCodProdSelfColor(QStringLiteral("SC1")), "000002");
    EXPECT_EQ(dao.RetornaCodProdShotColor(QStringLiteral("SC1")), "");
    EXPECT_EQ(dao.RetornaPrecoProduto(QStringLiteral("000002"), QStringLiteral("preco3")), 4.5);
    EXPECT_EQ(dao.RetornaPrecoProduto(QStringLiteral("000002"), QStringLiteral("")), 0);
    EXPECT_TRUE(MensagemDe([&] {
                    dao.RetornaPrecoProduto(QStringLiteral("000002"), QStringLiteral("CUSTO"));
                }).startsWith(QStringLiteral("Falha consultar preço da multipla unidade do produto.")));
    EXPECT_TRUE(dao.MarcaEstaSendoUsada(3));
    EXPECT_FALSE(dao.MarcaEstaSendoUsada(0));
    EXPECT_FALSE(dao.MarcaEstaSendoUsada(4));

    const auto impostos = dao.RetornaProdutoImpostoJava(QStringLiteral("2, 9"));
    ASSERT_TRUE(impostos);
    ASSERT_EQ(impostos->Count(), 1);
    EXPECT_EQ(impostos->FRetorna(0)->Codprod(), "000002");
    EXPECT_FALSE(dao.RetornaProdutoImpostoJava(QStringLiteral("9")));
    EXPECT_TRUE(MensagemDe([&] {
                    dao.RetornaProdutoImpostoJava(QStringLiteral("2) OR (1=1"));
                }).startsWith(QStringLiteral("Ocorreu um erro ao tentar os produtos vinculados ao impostos.")));
}

TEST_F(ProdutoBanco, ReplacingAGradeKeepsTheOldRowWhenTheInsertFails)
{
    UProdgradeDaoImpl::TProdgradeDaoImpl dao(Shared());
    UProdgrade::TProdgrade g;
    g.setCodprod(QStringLiteral("000200"));
    g.setCodgrade(QStringLiteral("0102"));
    g.setCodbarra(QStringLiteral("111"));
    g.setAtiva(QStringLiteral("S"));
    ASSERT_TRUE(dao.FInsere(g));

    g.setCodbarra(QString(80, u'9')); // longer than the column
    EXPECT_TRUE(MensagemDe([&] {
                    dao.Substitui(g);
                }).startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TProdgradeDaoImpl.")));
    EXPECT_EQ(dao.FRetorna(QStringLiteral("000200"), QStringLiteral("0102"))->Codbarra(), "111");

    g.setCodbarra(QStringLiteral("222"));
    g.setAtiva(QStringLiteral("N"));
    EXPECT_TRUE(dao.Substitui(g));
    EXPECT_EQ(dao.FRetorna(QStringLiteral("222"))->Codgrade(), "0102");

    struct {
        const char *grade;
        bool desativada;
    } casos[] = {{"0102", true}, {"9999", false}};
    for (const auto &c : casos)
        EXPECT_EQ(dao.GradeDesativada(QStringLiteral("000200"), QString::fromLatin1(c.grade)), c.desativada);
    EXPECT_TRUE(dao.FRetornaColecao(QStringLiteral("   ")));
    EXPECT_FALSE(dao.FUpdate(UProdgrade::TProdgrade()));
    EXPECT_TRUE(dao.DeletaGeral(QStringLiteral("000200")));
    EXPECT_FALSE(dao.FRetornaColecao());
}

} // namespace
