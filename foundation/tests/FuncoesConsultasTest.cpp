#include "foundation/funcoes/funcoes.h"

#include "platform/db/ClientDataSet.h"
#include "platform/db/Db.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QStringList>

#include <memory>

namespace {

class FuncoesConsultas : public TestSupport::TDatabaseTest {
protected:
    void Pedido(const QString &empresa, const QString &tipo, const QString &codigo, const QString &cliente,
                const QString &faturado)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                                       "VALUES (:E, :T, :P, :C, :F)"));
        q.ParamByName("E").setAsString(empresa);
        q.ParamByName("T").setAsString(tipo);
        q.ParamByName("P").setAsString(codigo);
        q.ParamByName("C").setAsString(cliente);
        if (faturado.isNull())
            q.ParamByName("F").Clear();
        else
            q.ParamByName("F").setAsString(faturado);
        q.ExecSQL();
    }

    void Item(const QString &pedido, const QString &produto, const QString &grade, int sequencia,
              const QString &cancelado)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(QStringLiteral(
            "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, SEQUENCIA, "
            "ID_ITEM, CANCELADO) VALUES ('01', '55', :P, '00000001', :PR, :G, :S, :S, :C)"));
        q.ParamByName("P").setAsString(pedido);
        q.ParamByName("PR").setAsString(produto);
        q.ParamByName("G").setAsString(grade);
        q.ParamByName("S").setAsInteger(sequencia);
        if (cancelado.isNull())
            q.ParamByName("C").Clear();
        else
            q.ParamByName("C").setAsString(cancelado);
        q.ExecSQL();
    }

    // The values of one column over every row the query holds, in order.
    static QStringList Coluna(Db::TQuery &q, const QString &campo)
    {
        QStringList valores;
        for (q.First(); !q.Eof(); q.Next())
            valores << q.FieldByName(campo).AsString().trimmed();
        return valores;
    }
};

TEST_F(FuncoesConsultas, PedidoCSkipsCancelledAndFiltersGivenArguments)
{
    Pedido("01", "55", "000010", "00000001", "N");
    Pedido("01", "55", "000011", "00000001", QString()); // never billed: no mark at all
    Pedido("01", "55", "000012", "00000002", "X");       // billed, then cancelled
    Pedido("01", "51", "000013", "00000002", "S");
    Pedido("02", "55", "000014", "00000001", "N");

    Db::TQuery q(&Conn());
    q.SQL().setText(QStringLiteral("Select 1 From RDB$DATABASE")); // the lookup replaces whatever was there
    EXPECT_TRUE(funcoes::PesquisaPedidoC(q, "1", "", "", ""));     // company zero-filled to "01"
    EXPECT_EQ(Coluna(q, "CODPEDIDO"), QStringList({"000010", "000011", "000013"}));

    EXPECT_TRUE(funcoes::PesquisaPedidoC(q, "01", "55", "", "00000001"));
    EXPECT_EQ(Coluna(q, "CODPEDIDO"), QStringList({"000010", "000011"}));

    EXPECT_TRUE(funcoes::PesquisaPedidoC(q, "01", "51", "000013", ""));
    EXPECT_EQ(q.FieldByName("CODCLIENTE").AsString().trimmed(), "00000002");

    EXPECT_FALSE(funcoes::PesquisaPedidoC(q, "01", "55", "000012", ""));
    EXPECT_FALSE(funcoes::PesquisaPedidoC(q, "03", "", "", ""));
}

TEST_F(FuncoesConsultas, PedidoIOnlyLiveItemsMatchingEveryGivenArgument)
{
    Item("000010", "000001", "", 1, "N");
    Item("000010", "000002", "P", 2, QString());
    Item("000010", "000002", "M", 3, "");
    Item("000010", "000003", "", 4, "S");
    Item("000020", "000001", "", 1, "N");

    Db::TQuery q(&Conn());
    EXPECT_TRUE(funcoes::PesquisaPedidoI(q, "1", "55", "000010", "", "", ""));
    EXPECT_EQ(Coluna(q, "SEQUENCIA"), QStringList({"1", "2", "3"}));

    EXPECT_TRUE(funcoes::PesquisaPedidoI(q, "01", "", "", "00000001", "000002", "M"));
    EXPECT_EQ(Coluna(q, "SEQUENCIA"), QStringList({"3"}));

    EXPECT_FALSE(funcoes::PesquisaPedidoI(q, "01", "55", "000010", "", "000003", ""));
    EXPECT_FALSE(funcoes::PesquisaPedidoI(q, "01", "51", "", "", "", ""));
}

TEST_F(FuncoesConsultas, ClienteByCodeOrWholeTable)
{
    Exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')");
    Exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'JOSE')");

    Db::TQuery q(&Conn());
    EXPECT_TRUE(funcoes::PesquisaCliente(q, "00000002"));
    EXPECT_EQ(Coluna(q, "NOME"), QStringList({"JOSE"}));
    EXPECT_TRUE(funcoes::PesquisaCliente(q, ""));
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_FALSE(funcoes::PesquisaCliente(q, "00000009"));
}

TEST_F(FuncoesConsultas, LookupErrorsReachTheCaller)
{
    Exec("DROP TABLE PEDIDOI");
    Db::TQuery q(&Conn());
    EXPECT_ANY_THROW(funcoes::PesquisaPedidoI(q, "01", "", "", "", "", ""));
}

TEST(FuncoesCodigos, TiposDeMovimento)
{
    struct Caso {
        const char *Codigo;
        QString Descricao;
        const char *DebitoCredito;
    };
    const Caso casos[] = {
        {"00", "Devolucao     ", "C"}, {"01", "Entrada Docto.", "D"},
        {"02", "Transferencia ", " "}, {"03", "Protesto      ", " "},
        {"04", "Liq. Total    ", "C"}, {"05", "Liq. Parcial  ", "C"},
        {"06", "Prorrogacao   ", "D"}, {"07", "Cancelamento  ", "C"},
        {"08", "Estorno Liq.  ", "D"}, {"09", QString::fromUtf8("Devolução     "), " "},
        {"10", "Indefinido ???", " "}, {"0", "Indefinido ???", " "},
        {"", "Indefinido ???", " "},   {"-1", "Indefinido ???", " "},
        {" 1", "Indefinido ???", " "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(funcoes::DescricaoTipoMovRec(c.Codigo), c.Descricao);
        EXPECT_EQ(funcoes::DescricaoTipoMovRec(c.Codigo).size(), 14);
        EXPECT_EQ(funcoes::DebitoCreditoTipoMovRec(c.Codigo), c.DebitoCredito);
    }

    EXPECT_EQ(funcoes::DescricaoTipoMovRec1("0"), "Devolucao     ");
    EXPECT_EQ(funcoes::DescricaoTipoMovRec1("5"), "Liq. Parcial  ");
    EXPECT_EQ(funcoes::DescricaoTipoMovRec1("9"), QString::fromUtf8("Devolução     "));
    EXPECT_EQ(funcoes::DescricaoTipoMovRec1("00"), "Indefinido ???");
    EXPECT_EQ(funcoes::DescricaoTipoMovRec1("A"), "Indefinido ???");
}

TEST(FuncoesCodigos, SituacaoDocumentoReceber)
{
    const char *textos[] = {"Aberto          ", "Liquidado       ", "Parc. Liquidado ", "Cancelado       ",
                            "Em Protesto     ", "Devolvido       ", "Creditado       "};
    for (int codigo = 1; codigo <= 7; ++codigo) {
        QString texto = "antes";
        funcoes::DescricaoSituacaoDocumento("R", codigo, texto);
        EXPECT_EQ(texto, textos[codigo - 1]);
        EXPECT_EQ(texto.size(), 16);
    }
    for (auto [sistema, codigo] : {std::pair{"R", 0}, {"R", 8}, {"P", 1}, {"", 2}, {"r", 1}}) {
        QString texto = "antes";
        funcoes::DescricaoSituacaoDocumento(sistema, codigo, texto);
        EXPECT_EQ(texto, "antes") << sistema << codigo;
    }
}

TEST(FuncoesCodigos, MensagemCampoInexistente)
{
    QString texto;
    funcoes::MensagemCampoInexistente("Query1: Field 'CODX' not found", texto);
    EXPECT_EQ(texto, QString::fromUtf8("Atenção a Tabela Query1 está sem o seguinte campo -> CODX"));

    funcoes::MensagemCampoInexistente("QryDoc's: FIELD 'A' NOT FOUND", texto);
    EXPECT_EQ(texto, QString::fromUtf8("Atenção a Tabela QryDocs está sem o seguinte campo -> A"));
}

class FuncoesValidaVendedor : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSupport::EnsureApplication(true);
        FEditDono = std::make_unique<QLineEdit>();
        FVendedores.FieldDefs().Add("CODVENDEDOR", Db::TFieldType::ftString, 4);
        FVendedores.FieldDefs().Add("NOME", Db::TFieldType::ftString, 40);
        FVendedores.CreateDataSet();
        FVendedores.AppendRecord({"0007", "ANA"});
        FVendedores.AppendRecord({"0012", "RUI"});
    }
    Db::TClientDataSet FVendedores;
    std::unique_ptr<QLineEdit> FEditDono;
    QLineEdit &FEdit() { return *FEditDono; }
    Ui::TScriptedAnswerer FRespostas;
};

TEST_F(FuncoesValidaVendedor, KnownSellerIsZeroFilled)
{
    FEdit().setText("7");
    EXPECT_TRUE(funcoes::ValidaVendedor(&FEdit(), FVendedores));
    EXPECT_EQ(FEdit().text(), "0007");
    EXPECT_EQ(FVendedores.FieldByName("NOME").AsString(), "ANA");
    EXPECT_EQ(FRespostas.Count(), 0);
}

TEST_F(FuncoesValidaVendedor, UnknownSellerIsAlertedAndCleared)
{
    FEdit().setText("13");
    EXPECT_FALSE(funcoes::ValidaVendedor(&FEdit(), FVendedores));
    EXPECT_TRUE(FEdit().text().isEmpty());
    ASSERT_EQ(FRespostas.Count(), 1);
    EXPECT_EQ(FRespostas.LastText(), QString::fromUtf8("Vendedor não cadastrado!"));
}

TEST_F(FuncoesValidaVendedor, EmptyOrDisabledEditPasses)
{
    EXPECT_TRUE(funcoes::ValidaVendedor(&FEdit(), FVendedores));
    FEdit().setText("99");
    FEdit().setEnabled(false);
    EXPECT_TRUE(funcoes::ValidaVendedor(&FEdit(), FVendedores));
    EXPECT_EQ(FEdit().text(), "99");
    EXPECT_EQ(FRespostas.Count(), 0);
}

} // namespace
