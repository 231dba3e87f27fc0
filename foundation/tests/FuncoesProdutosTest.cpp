#include "foundation/funcoes/funcoes.h"

#include "foundation/connection/Util.Conexao.h"
#include "parameters/ParametrosBO.h"
#include "platform/db/Db.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace {

class FuncoesProdutos : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TestSupport::TDatabaseTest::SetUp();
        Util::Conexao::TConexao::get().DefineParametrosConexaoTemp(DatabasePath(), "SYSDBA", "masterkey");
        ParametrosBO::TParametrosBO::DestroyInstancia();
        funcoes::EmpresaAtual = QStringLiteral("01");
    }
    void TearDown() override
    {
        ParametrosBO::TParametrosBO::DestroyInstancia();
        Util::Conexao::TConexao::Finaliza();
        funcoes::EmpresaAtual.clear();
        TestSupport::TDatabaseTest::TearDown();
    }
};

TEST_F(FuncoesProdutos, FractionalQuantities)
{
    Exec(QStringLiteral("INSERT INTO PARAFAT (CONTROLAPRODUTOFRACIONADO) VALUES ('S')"));
    Exec(QStringLiteral("INSERT INTO PRODUTO (CODPROD, FRACIONADO) VALUES ('000001', 'N')"));
    Exec(QStringLiteral("INSERT INTO PRODUTO (CODPROD, FRACIONADO) VALUES ('000002', 'S')"));
    Exec(QStringLiteral("INSERT INTO PRODUTO (CODPROD, FRACIONADO, CODPRODBAIXA) VALUES ('000003', 'N', '000002')"));
    Exec(QStringLiteral("INSERT INTO PRODUTO (CODPROD, FRACIONADO, CODPRODBAIXA) VALUES ('000004', 'S', '000001')"));

    struct Caso {
        const char *produto, *quantidade;
        bool aceita;
    } casos[] = {
        {"000001", "1.000", true}, // thousands dot: a whole quantity
        {"000001", "2", true},     {"000001", "0,5", false},
        {"000002", "0,5", true},   {"000003", "1.000,25", true}, // lowered from a fractional product
        {"000004", "0,5", false},                                // lowered from one that is not
        {"999999", "0,5", false},
    };
    for (const auto &c : casos) {
        Ui::TScriptedAnswerer respostas;
        EXPECT_EQ(funcoes::ValidaFracionamento(QLatin1String(c.produto), QLatin1String(c.quantidade)), c.aceita)
            << c.produto << " " << c.quantidade;
        EXPECT_EQ(respostas.LastText(), c.aceita ? QString() : QStringLiteral("Esse produto não pode ser fracionado."));
    }

    Exec(QStringLiteral("UPDATE PARAFAT SET CONTROLAPRODUTOFRACIONADO = 'N'"));
    EXPECT_TRUE(funcoes::ValidaFracionamento(QStringLiteral("000001"), QStringLiteral("0,5")));
}

TEST_F(FuncoesProdutos, StockMirror)
{
    const QByteArray esperado = "--------------------------------------------\r\n"
                                "Codigo Mercadoria: 123\r\n"
                                "--------------------------------------------\r\n"
                                "Descricao Mercadoria: ABC\r\n"
                                "--------------------------------------------\r\n"
                                "Quantidade Estoque: 10,500\r\n"
                                "--------------------------------------------\r\n"
                                "Data Estoque: 01/02/2024\r\n"
                                "--------------------------------------------\r\n";
    EXPECT_EQ(
        funcoes::TextoEspelhoEstoque(QStringLiteral("123"), QStringLiteral("ABC"), QStringLiteral("01/02/2024"), 10.5),
        esperado);
    // Written in the code page of the database.
    EXPECT_TRUE(funcoes::TextoEspelhoEstoque(QStringLiteral("1"), QStringLiteral("Pão"), QString(), 0)
                    .contains("Descricao Mercadoria: P\xE3o\r\n"));

    // A mirror file left behind is not touched: the next free name is used and removed.
    QFile deixado(ProgramDir() + QStringLiteral("EspelhoEstoque.txt"));
    ASSERT_TRUE(deixado.open(QIODevice::WriteOnly));
    deixado.write("anterior");
    deixado.close();
    QString md5;
    funcoes::GeraEspelhoEstoque(QStringLiteral("123"), QStringLiteral("ABC"), QStringLiteral("01/02/2024"), 10.5, md5);
    EXPECT_EQ(md5, QString::fromLatin1(QCryptographicHash::hash(esperado, QCryptographicHash::Md5).toHex().toUpper()));
    EXPECT_EQ(QDir(ProgramDir()).entryList({QStringLiteral("EspelhoEstoque*")}),
              QStringList{QStringLiteral("EspelhoEstoque.txt")});

    // A balance that does not exist is mirrored as zero with an empty description.
    funcoes::DataMovimentoAtual = QStringLiteral("05/05/2026");
    Exec(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE) VALUES ('000009', '01', '0000')"));
    funcoes::AtualizaEspelhoEstoque(&Conn(), QStringLiteral("000009"), QStringLiteral("0000"), QStringLiteral("01"));
    Db::TQuery q(&Conn());
    q.SQL().setText(QStringLiteral("SELECT ESPELHOESTOQUE FROM COMPPROD"));
    q.Open();
    const QByteArray zerado =
        funcoes::TextoEspelhoEstoque(QStringLiteral("000009"), QString(), QStringLiteral("05/05/2026"), 0);
    EXPECT_EQ(q.Fields(0).AsString(),
              QString::fromLatin1(QCryptographicHash::hash(zerado, QCryptographicHash::Md5).toHex().toUpper()));
    funcoes::DataMovimentoAtual.clear();
}

TEST_F(FuncoesProdutos, ProductSelectRunsWithTheCompanyPrices)
{
    EXPECT_EQ(funcoes::TrocaColunasPrecoFilial(QStringLiteral("select PRODUTO.PRECO2, Produto.preco_anterior, "
                                                              "produto.Preco, PRODUTO.LUCROSUBSTRIB from PRODUTO")),
              QStringLiteral("select PrecoFilial.PRECO2, Produto.preco_anterior, PrecoFilial.PRECO, "
                             "PRODUTO.LUCROSUBSTRIB from PRODUTO"));

    Exec(QStringLiteral(
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, HORAINICPROMOCAO) VALUES ('010001', 'A', 10, '08:00')"));
    Exec(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO) VALUES ('020001', 'B', 20)"));
    Exec(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO) VALUES ('0', 'nenhum', 0)"));
    Exec(QStringLiteral("INSERT INTO PRECOFILIAL (CODPROD, CODEMPRESA, PRECO) VALUES ('010001', '01', 11)"));
    Exec(QStringLiteral("INSERT INTO PRECOFILIAL (CODPROD, CODEMPRESA, PRECO) VALUES ('010001', '02', 12)"));
    Exec(QStringLiteral("INSERT INTO PARACAD (CODEMPRESAPROD) VALUES ('N')"));

    auto precos = [&](const char *porFilial) {
        QString sql;
        funcoes::MontaSelectProduto(QLatin1String(porFilial), sql);
        Db::TQuery q(&Conn());
        q.SQL().setText(sql + QStringLiteral("\nOrder By Produto.CodProd"));
        q.Open();
        QStringList linhas;
        for (; !q.Eof(); q.Next())
            linhas << q.FieldByName(u"CODPROD").AsString() + u'=' + q.FieldByName(u"PRECO").AsString();
        EXPECT_EQ(q.FindField(u"HORAINICPROMOCAO").has_value(), QLatin1String(porFilial) != QLatin1String("S"));
        EXPECT_EQ(q.FieldCount(), QLatin1String(porFilial) == QLatin1String("S") ? 169 : 170);
        return linhas.join(u' ');
    };
    EXPECT_EQ(precos("N"), QStringLiteral("010001=10 020001=20"));
    EXPECT_EQ(precos("S"), QStringLiteral("010001=11 020001="));

    // Products numbered by company: "S" the whole code, "E" its second character; the code is a literal.
    Exec(QStringLiteral("UPDATE PARACAD SET CODEMPRESAPROD = 'S'"));
    ParametrosBO::TParametrosBO::DestroyInstancia();
    EXPECT_EQ(precos("N"), QStringLiteral("010001=10"));
    Exec(QStringLiteral("UPDATE PARACAD SET CODEMPRESAPROD = 'E'"));
    ParametrosBO::TParametrosBO::DestroyInstancia();
    Exec(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO) VALUES ('200001', 'C', 30)"));
    funcoes::EmpresaAtual = QStringLiteral("02");
    EXPECT_EQ(precos("N"), QStringLiteral("200001=30"));
    funcoes::EmpresaAtual = QStringLiteral("0'");
    EXPECT_EQ(precos("N"), QString());
}

TEST_F(FuncoesProdutos, ProductAndStockLookups)
{
    Exec(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000001', 'Cimento', '00')"));
    Exec(QStringLiteral(
        "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000001', '01', '0000', 7.5)"));
    QString tipo = QStringLiteral("velho"), descricao = QStringLiteral("velho");
    funcoes::RetornaTipoProduto(QStringLiteral("000001"), &Conn(), tipo);
    funcoes::RetornaDescricaoProduto(nullptr, QStringLiteral("000001"), descricao);
    EXPECT_EQ(tipo, QStringLiteral("00"));
    EXPECT_EQ(descricao, QStringLiteral("Cimento"));
    funcoes::RetornaDescricaoProduto(&Conn(), QStringLiteral("000002"), descricao);
    EXPECT_EQ(descricao, QString());
    EXPECT_DOUBLE_EQ(
        funcoes::RetornaEstoqueProduto(&Conn(), QStringLiteral("000001"), QStringLiteral("0000"), QStringLiteral("01")),
        7.5);
    EXPECT_DOUBLE_EQ(
        funcoes::RetornaEstoqueProduto(&Conn(), QStringLiteral("000001"), QStringLiteral("0001"), QStringLiteral("01")),
        0);

    Exec(QStringLiteral("INSERT INTO VIDEOS_TREINAMENTO (NOME_FORM, URL_VIDEO) VALUES ('TFCadProd', 'https://v/1')"));
    QString url = QStringLiteral("velho");
    funcoes::RetornaUrlVideoTreinamento(QStringLiteral("TFCadProd"), &Conn(), url);
    EXPECT_EQ(url, QStringLiteral("https://v/1"));
    funcoes::RetornaUrlVideoTreinamento(QStringLiteral("TFOutra"), &Conn(), url);
    EXPECT_EQ(url, QString());
}

TEST_F(FuncoesProdutos, OrdersFromECommerceAndRemoteAuthorisation)
{
    Exec(QStringLiteral(
        "INSERT INTO ECOM_RELACIONA_PEDIDO (CODIGOERP, CODEMPRESA, CODIGOECOM) VALUES ('100', '01', 'EC-9')"));
    Exec(QStringLiteral(
        "INSERT INTO ECOM_RELACIONA_PEDIDO (CODIGOERP, CODEMPRESA, CODIGOECOM) VALUES ('101', '01', '  ')"));
    // Without the integration installed nothing is linked.
    EXPECT_FALSE(funcoes::PedidoVinculadoEcommerce(&Conn(), QStringLiteral("100"), QStringLiteral("01")));
    Exec(QStringLiteral("CREATE TABLE ECOM_PRODUTO_FILHO (ID INTEGER)"));
    struct Caso {
        const char *pedido, *empresa;
        bool vinculado;
    } casos[] = {
        {"100", "01", true}, {" 100 ", "01", true}, {"100", "02", false}, {"101", "01", false}, {"  ", "01", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(funcoes::PedidoVinculadoEcommerce(&Conn(), QLatin1String(c.pedido), QLatin1String(c.empresa)),
                  c.vinculado)
            << c.pedido;

    auto pedido = [&](const char *cod, const char *idEcom, const char *status) {
        Exec(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPEDIDOECOM, IDPEDIDOECOM, "
                            "STATUSPEDIDO) VALUES ('01', '55', '%1', 'EC-%1', %2, '%3')")
                 .arg(QLatin1String(cod), QLatin1String(idEcom), QLatin1String(status)));
    };
    pedido("1", "7", "88");
    pedido("2", "0", "01");
    pedido("3", "NULL", "");
    QString codigo = QStringLiteral("velho");
    funcoes::RetornaPedidoEcommerce(&Conn(), QStringLiteral("55"), QStringLiteral("1"), QStringLiteral("01"), codigo);
    EXPECT_EQ(codigo, QStringLiteral("EC-1"));
    for (const char *semEcom : {"2", "3", "4"}) {
        funcoes::RetornaPedidoEcommerce(&Conn(), QStringLiteral("55"), QLatin1String(semEcom), QStringLiteral("01"),
                                        codigo);
        EXPECT_EQ(codigo, QString()) << semEcom;
    }
    EXPECT_TRUE(
        funcoes::PedidoAutorizadoRemotamente(QStringLiteral("1"), QStringLiteral("01"), QStringLiteral("55"), &Conn()));
    EXPECT_FALSE(
        funcoes::PedidoAutorizadoRemotamente(QStringLiteral("2"), QStringLiteral("01"), QStringLiteral("55"), &Conn()));
    EXPECT_FALSE(
        funcoes::PedidoAutorizadoRemotamente(QStringLiteral("1"), QStringLiteral("02"), QStringLiteral("55"), &Conn()));

    // A failing database: the e-commerce lookup alerts and stays empty; the authorisation wraps the reason.
    Exec(QStringLiteral("DROP TABLE ECOM_PRODUTO_FILHO"));
    Exec(QStringLiteral("ALTER TABLE PEDIDOC DROP STATUSPEDIDO"));
    Exec(QStringLiteral("ALTER TABLE PEDIDOC DROP IDPEDIDOECOM"));
    Ui::TScriptedAnswerer respostas;
    funcoes::RetornaPedidoEcommerce(&Conn(), QStringLiteral("55"), QStringLiteral("1"), QStringLiteral("01"), codigo);
    EXPECT_EQ(codigo, QString());
    EXPECT_TRUE(
        respostas.LastText().startsWith(QStringLiteral("Erro ao verificar se o pedido foi emitido via Ecommerce: ")));
    try {
        funcoes::PedidoAutorizadoRemotamente(QStringLiteral("1"), QStringLiteral("01"), QStringLiteral("55"), &Conn());
        FAIL() << "sem erro";
    } catch (const Db::EDatabaseError &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Houve um problema ao consultar se o pedido foi autorizado "
                                                          "remotamente.\r")));
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("\rEDatabaseError")));
    }
}

TEST_F(FuncoesProdutos, ServiceOrderOfAnOrder)
{
    Exec(QStringLiteral("INSERT INTO OS_OSCABECALHO (IDOS_OSCABECALHO, TIPOPEDIDO, CODCLIENTE, CODEMPRESA) "
                        "VALUES (41, '55', '00000007', '01')"));
    Exec(QStringLiteral("INSERT INTO OS_OSENCERRAMENTO (IDOS_OSENCERRAMENTO, IDOS_OSCABECALHO, CODPEDIDO) "
                        "VALUES (1, 41, 'P1')"));
    int id = -1;
    funcoes::RetornaOSDoPedido(&Conn(), QStringLiteral("55"), QStringLiteral("P1"), QStringLiteral("00000007"),
                               QStringLiteral("01"), id);
    EXPECT_EQ(id, 41);
    // Values are literals of the statement, never part of it.
    id = -1;
    funcoes::RetornaOSDoPedido(&Conn(), QStringLiteral("55"), QStringLiteral("P1' OR '1'='1"),
                               QStringLiteral("00000007"), QStringLiteral("01"), id);
    EXPECT_EQ(id, -1);
}

} // namespace
