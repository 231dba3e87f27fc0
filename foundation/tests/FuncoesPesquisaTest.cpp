#include "foundation/funcoes/funcoes.h"

#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSetModel.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTableWidget>

namespace {

std::string S(const QString &s)
{
    return s.toStdString();
}

// A string grid with a title row and the given data rows.
std::unique_ptr<QTableWidget> Grade(const std::vector<QStringList> &linhas)
{
    TestSupport::EnsureApplication(true);
    auto grid = std::make_unique<QTableWidget>(static_cast<int>(linhas.size()) + 1, 2);
    grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Chave")));
    grid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Outra")));
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i)
        for (int c = 0; c < linhas[i].size(); ++c)
            grid->setItem(i + 1, c, new QTableWidgetItem(linhas[i].at(c)));
    return grid;
}

QStringList Coluna(QTableWidget &grid, int coluna)
{
    QStringList r;
    for (int i = 0; i < grid.rowCount(); ++i)
        r << (grid.item(i, coluna) ? grid.item(i, coluna)->text() : QString());
    return r;
}

TEST(FuncoesPesquisa, CompletaEsquerdaPadsWithoutCutting)
{
    struct {
        int tamanho;
        const char *texto, *esperado;
    } casos[] = {{5, "ab", "   ab"}, {2, "abc", "abc"}, {3, "abc", "abc"}, {0, "", ""}, {2, "", "  "}};
    for (const auto &c : casos)
        EXPECT_EQ(S(funcoes::CompletaEsquerda(c.tamanho, QString::fromUtf8(c.texto))), c.esperado) << c.texto;
}

TEST(FuncoesPesquisa, OrdenaGridByNumberDateAndText)
{
    struct {
        int tipo;
        QStringList valores, esperado;
    } casos[] = {
        {1, {"10", "9", "1.234,50", "100,00"}, {"Chave", "9", "10", "100,00", "1.234,50"}},
        {2, {"01/01/2026", "31/12/2025", "15/06/2025"}, {"Chave", "15/06/2025", "31/12/2025", "01/01/2026"}},
        {0, {"banana", "Abacate", "caju"}, {"Chave", "Abacate", "banana", "caju"}},
    };
    for (const auto &c : casos) {
        std::vector<QStringList> linhas;
        for (int i = 0; i < c.valores.size(); ++i)
            linhas.push_back({c.valores.at(i), QString::number(i)});
        auto grid = Grade(linhas);
        funcoes::OrdenaGrid(*grid, 0, 2, c.tipo);
        EXPECT_EQ(Coluna(*grid, 0), c.esperado) << c.tipo;
        // The other cells of each row travel with it.
        for (int i = 1; i < grid->rowCount(); ++i)
            EXPECT_EQ(c.valores.at(grid->item(i, 1)->text().toInt()), grid->item(i, 0)->text());
    }
}

TEST(FuncoesPesquisa, OrdenaGridMovesOnlyTheFirstColumnsAsked)
{
    auto grid = Grade({{"b", "x"}, {"a", "y"}});
    funcoes::OrdenaGrid(*grid, 0, 1, 0);
    EXPECT_EQ(Coluna(*grid, 0), (QStringList{"Chave", "a", "b"}));
    EXPECT_EQ(Coluna(*grid, 1), (QStringList{"Outra", "x", "y"}));
}

TEST(FuncoesPesquisa, DesenhaCelulaDireitaRightAlignsDataCellsOfTheColumn)
{
    auto grid = Grade({{"", "1234,56"}});
    const QRect celula(0, 0, 200, 20);
    auto desenha = [&](int coluna, int linha, int alinhada) {
        QImage img(200, 20, QImage::Format_RGB32);
        img.fill(Qt::red);
        QPainter p(&img);
        p.setPen(Qt::black);
        funcoes::DesenhaCelulaDireita(p, *grid, coluna, linha, celula, alinhada);
        p.end();
        return img;
    };
    auto tinta = [](const QImage &img, int &esquerda, int &direita) {
        esquerda = 1000, direita = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128 && img.pixel(x, y) != QColor(Qt::red).rgb()) {
                    esquerda = std::min(esquerda, x);
                    direita = std::max(direita, x);
                }
    };

    int esq = 0, dir = 0;
    const QImage alinhada = desenha(1, 1, 1);
    EXPECT_NE(alinhada.pixel(0, 0), QColor(Qt::red).rgb()); // background filled
    tinta(alinhada, esq, dir);
    ASSERT_GE(dir, 0);
    EXPECT_GE(dir, 200 - 4 - 3);
    EXPECT_LE(dir, 200 - 4);
    EXPECT_GT(esq, 100);

    // The title row and other columns are left to the grid.
    for (auto [coluna, linha] : {std::pair{1, 0}, std::pair{0, 1}}) {
        const QImage intacta = desenha(coluna, linha, 1);
        EXPECT_EQ(intacta.pixel(0, 0), QColor(Qt::red).rgb());
        EXPECT_EQ(intacta.pixel(199, 10), QColor(Qt::red).rgb());
    }
}

class FuncoesPesquisaBanco : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TestSupport::TDatabaseTest::SetUp();
        TestSupport::EnsureApplication(true);
        // The search-configuration table, with the columns these routines use.
        Exec("CREATE TABLE CONFPESQUISA (TABELA CHAR(15) NOT NULL PRIMARY KEY, "
             "CAMPOS BLOB SUB_TYPE 1 SEGMENT SIZE 80, DECIMAIS INTEGER)");
        Exec("INSERT INTO PARAFAT (CONTROLEGRADE) VALUES ('N')");
    }
    void TearDown() override
    {
        funcoes::TabelaPesquisa.clear();
        TestSupport::TDatabaseTest::TearDown();
    }
    void Exec(const char *sql) { Conn().ExecSQL(QString::fromUtf8(sql)); }
    void Config(const QString &tabela, const QString &campos, int decimais)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(QStringLiteral("INSERT INTO CONFPESQUISA (TABELA, CAMPOS, DECIMAIS) VALUES (:T, :C, :D)"));
        q.ParamByName("T").setAsString(tabela);
        q.ParamByName("C").setAsString(campos);
        q.ParamByName("D").setAsInteger(decimais);
        q.ExecSQL();
    }
    void Produto(const char *cod, const char *ref, const char *refFab, const char *ativo = "S")
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(QStringLiteral("INSERT INTO PRODUTO (CODPROD, REFERENCIA, REFFABRICANTE, ATIVO) "
                                       "VALUES (:C, :R, :F, :A)"));
        q.ParamByName("C").setAsString(QString::fromUtf8(cod));
        q.ParamByName("R").setAsString(QString::fromUtf8(ref));
        q.ParamByName("F").setAsString(QString::fromUtf8(refFab));
        q.ParamByName("A").setAsString(QString::fromUtf8(ativo));
        q.ExecSQL();
    }
    // The search settings dataset with its three keys.
    std::unique_ptr<Db::TClientDataSet> Chaves(const QString &c1, const QString &c2, const QString &c3)
    {
        auto ds = std::make_unique<Db::TClientDataSet>();
        for (const char *n : {"Chave1", "Chave2", "Chave3"})
            ds->FieldDefs().Add(QString::fromUtf8(n), Db::TFieldType::ftString, 30);
        ds->CreateDataSet();
        ds->AppendRecord({c1, c2, c3});
        return ds;
    }
};

QStringList Linhas(const QString &sql)
{
    QStringList r;
    for (const QString &l : sql.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
        r << l.trimmed();
    return r;
}

TEST_F(FuncoesPesquisaBanco, MontaPesquisaBuildsTheCustomerStatement)
{
    struct {
        const char *campos;
        QStringList esperado;
        bool juncao;
    } casos[] = {
        {"nome#CODCLIENTE", {"select", "CLIENTE.NOME,", "CLIENTE.CODCLIENTE", "from CLIENTE"}, false},
        {" NOME # CIDADE",
         {"select", "CLIENTE.NOME,", "CIDADES.CIDADE,", "CODCLIENTE", "from CLIENTE",
          "left join CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE"},
         true},
    };
    Exec("INSERT INTO CIDADES (CODCIDADE, CIDADE) VALUES ('1', 'LONDRINA')");
    Exec("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADE) VALUES ('000001', 'MARIA', '1')");
    for (const auto &c : casos) {
        Exec("DELETE FROM CONFPESQUISA");
        Config(QStringLiteral("CLIENTE"), QString::fromUtf8(c.campos), 0);
        Db::TQuery config(&Conn()), pesquisa(&Conn());
        Db::TClientDataSet dados;
        Db::TDataSetModel grid(&dados);
        funcoes::TabelaPesquisa = QStringLiteral("CLIENTE");
        funcoes::MontaPesquisa(config, pesquisa, QStringLiteral("CLIENTE"), grid);
        EXPECT_FALSE(pesquisa.Active());
        EXPECT_EQ(Linhas(pesquisa.SQL().Text()), c.esperado) << c.campos;

        // The statement runs and the grid shows the configured columns.
        dados.LoadFromQuery(pesquisa);
        EXPECT_EQ(S(dados.FieldByName("NOME").AsString()), "MARIA");
        EXPECT_EQ(S(dados.FieldByName("CODCLIENTE").AsString()), "000001");
        if (c.juncao)
            EXPECT_EQ(S(dados.FieldByName("CIDADE").AsString()), "LONDRINA");
        EXPECT_EQ(grid.columnCount(), 2);
        EXPECT_EQ(grid.ColumnField(0), dados.FieldIndex("NOME"));
    }
}

TEST_F(FuncoesPesquisaBanco, MontaPesquisaWithoutConfigurationSelectsEverything)
{
    Db::TQuery config(&Conn()), pesquisa(&Conn());
    Db::TClientDataSet dados;
    Db::TDataSetModel grid(&dados);
    funcoes::MontaPesquisa(config, pesquisa, QStringLiteral("CIDADES"), grid);
    EXPECT_EQ(S(pesquisa.SQL().Text().trimmed()), "select * from CIDADES");

    // Another table: names listed as they are, nothing added.
    Config(QStringLiteral("CIDADES"), QStringLiteral("CIDADE#"), 0);
    funcoes::MontaPesquisa(config, pesquisa, QStringLiteral("CIDADES"), grid);
    EXPECT_EQ(Linhas(pesquisa.SQL().Text()), (QStringList{"select", "CIDADE", "from CIDADES"}));
}

TEST_F(FuncoesPesquisaBanco, MontaPesquisaReportsAFailedConfigurationRead)
{
    Exec("DROP TABLE CONFPESQUISA");
    Ui::TScriptedAnswerer respostas;
    Db::TQuery config(&Conn()), pesquisa(&Conn());
    pesquisa.SQL().setText(QStringLiteral("select 1 from rdb$database"));
    Db::TClientDataSet dados;
    Db::TDataSetModel grid(&dados);
    grid.setColumns({QStringLiteral("X")});
    funcoes::MontaPesquisa(config, pesquisa, QStringLiteral("CLIENTE"), grid);
    ASSERT_EQ(respostas.Count(), 1);
    EXPECT_TRUE(respostas.LastText().startsWith(
        QStringLiteral("Ocorreu um erro durante a abertura da configuração de pesquisa:\n")));
    EXPECT_TRUE(respostas.LastText().endsWith(QStringLiteral("\nEntre em contato com o suporte!")));
    EXPECT_EQ(S(pesquisa.SQL().Text().trimmed()), "select 1 from rdb$database");
    EXPECT_EQ(grid.Columns(), QStringList{QStringLiteral("X")});

    // The column-only member stays silent and leaves the grid alone.
    funcoes::MontaColunasPesquisa(config, dados, grid);
    EXPECT_EQ(respostas.Count(), 1);
    EXPECT_EQ(grid.Columns(), QStringList{QStringLiteral("X")});
}

TEST_F(FuncoesPesquisaBanco, MontaColunasPesquisaOfProductCombo)
{
    Config(QStringLiteral("COMBOPRODUTO"), QStringLiteral("CODPROD#CODGRUPO#PRINCIPALFORNEC#LUCRO2#LOCALIZACAO#ATIVO"),
           0);
    funcoes::TabelaPesquisa = QStringLiteral("COMBOPRODUTO");
    Db::TQuery config(&Conn());
    Db::TClientDataSet dados;
    for (const char *n :
         {"CODPROD", "CODGRUPO", "GRUPO", "PRINCIPALFORNEC", "FORNECEDOR", "LUCRO2", "LOCALIZACAO", "ATIVO"})
        dados.FieldDefs().Add(QString::fromUtf8(n), Db::TFieldType::ftString, 10);
    dados.CreateDataSet();
    Db::TDataSetModel grid(&dados);
    funcoes::MontaColunasPesquisa(config, dados, grid);
    EXPECT_EQ(grid.Columns(),
              (QStringList{"CODPROD", "CODGRUPO", "GRUPO", "PRINCIPALFORNEC", "FORNECEDOR", "LUCRO2", "LOCALIZACAO",
                           "LOCALIZACAO", "ATIVO"}));
    QStringList titulos;
    for (int i = 0; i < grid.columnCount(); ++i)
        titulos << grid.headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(titulos,
              (QStringList{"PROD", "CODGRUPO", "GRUPO", "CODFORNEC", "FORNECEDOR", "LUCRO2 %", "LOCALIZACAO",
                           "LOCALIZACAO", "AT"}));
}

TEST_F(FuncoesPesquisaBanco, DefineMascaraDecimaisMasksFloatFields)
{
    Exec("INSERT INTO PRODUTO (CODPROD, PRECO) VALUES ('000001', 1234.5)");
    funcoes::TabelaPesquisa = QStringLiteral("combop");
    for (auto [decimais, mascara] : {std::pair{3, "##0.000"}, std::pair{0, ""}}) {
        Exec("DELETE FROM CONFPESQUISA");
        Config(QStringLiteral("COMBOP"), QStringLiteral("CODPROD#PRECO"), decimais);
        Db::TQuery config(&Conn()), pesquisa(&Conn());
        pesquisa.SQL().setText(QStringLiteral("select CODPROD, PRECO from PRODUTO"));
        Db::TClientDataSet dados;
        dados.LoadFromQuery(pesquisa);
        funcoes::DefineMascaraDecimais(config, dados);
        EXPECT_EQ(S(dados.FieldByName("PRECO").DisplayFormat()), mascara);
        EXPECT_EQ(S(dados.FieldByName("CODPROD").DisplayFormat()), "");
        if (decimais == 3) {
            EXPECT_EQ(dados.FieldByName("PRECO").DisplayText(), Rtl::FormatFloat(QStringLiteral("##0.000"), 1234.5));
            QString texto;
            funcoes::TPesquisa().FormataDecimalPesquisa(dados.FieldByName("PRECO"), texto, true);
            EXPECT_EQ(texto, Rtl::FormatFloat(QStringLiteral("##0.000"), 1234.5));
        }
    }
}

TEST_F(FuncoesPesquisaBanco, LocalizaProdutoFollowsTheConfiguredKeys)
{
    Produto("000123", "REF-A", "FAB-A");
    Produto("000456", "1234567", "FAB-B");
    Produto("000789", "REF-C", "FAB-C", "N");
    const QString cod = QString::fromUtf16(funcoes::ChaveCodigoProduto);
    const QString ref = QString::fromUtf16(funcoes::ChaveReferencia);
    const QString fab = QString::fromUtf16(funcoes::ChaveReferenciaFabricante);
    const QString grade = QString::fromUtf16(funcoes::ChaveCodBarraGrade);
    struct {
        const char *digitado;
        QString c1, c2, c3;
        int tecla;
        bool soAtivos;
        bool achou;
        QString chave;
        const char *codigoFinal;
    } casos[] = {
        {"123", cod, ref, fab, 13, false, true, cod, "000123"},
        // Tab skips the keyed code lookup; the last lookup by code still finds a short code.
        {"123", cod, ref, fab, 0, false, true, grade, "000123"},
        {"999", cod, ref, fab, 0, false, false, {}, "999"},
        {"ref-a", cod, ref, fab, 0, false, true, ref, "REF-A"},
        {"FAB-A", ref, cod, fab, 13, false, true, fab, "FAB-A"},
        {"FAB-A", ref, cod, {}, 13, false, false, {}, "FAB-A"},     // manufacturer reference not configured
        {"1234567", cod, ref, {}, 13, false, true, ref, "1234567"}, // 7 characters: never a code
        {"REF-C", ref, {}, {}, 13, true, false, {}, "REF-C"},       // inactive skipped
        {"REF-C", ref, {}, {}, 13, false, true, ref, "REF-C"},
        {"", cod, ref, fab, 13, false, false, {}, ""},
        // Keys not configured: code, then the reference with Enter when Chave1 starts with "Ref".
        {"456", {}, {}, {}, 13, false, true, cod, "000456"},
        {"REF-A", QStringLiteral("Ref"), {}, {}, 13, false, true, ref, "REF-A"},
        {"REF-A", QStringLiteral("Ref"), {}, {}, 0, false, false, {}, "REF-A"},
        {"REF-A", {}, {}, {}, 13, false, false, {}, "REF-A"},
    };
    for (const auto &c : casos) {
        Db::TQuery query(&Conn());
        auto chaves = Chaves(c.c1, c.c2, c.c3);
        QString codigo = QString::fromUtf8(c.digitado);
        QString chave;
        EXPECT_EQ(funcoes::LocalizaProduto(codigo, query, *chaves, c.tecla, chave, c.soAtivos), c.achou) << c.digitado;
        EXPECT_EQ(chave, c.chave) << c.digitado;
        EXPECT_EQ(S(codigo), c.codigoFinal) << c.digitado;
        if (c.achou)
            EXPECT_FALSE(query.IsEmpty());
    }
}

TEST_F(FuncoesPesquisaBanco, LocalizaProdutoByGradeBarcode)
{
    Produto("000123", "REF-A", "FAB-A");
    Exec("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) VALUES ('000123', '0000', '7891234567895')");
    const QString cod = QString::fromUtf16(funcoes::ChaveCodigoProduto);
    auto chaves = Chaves(cod, {}, {});
    Db::TQuery query(&Conn());
    QString chave;

    // Without grade control the typed text is never cut to a code.
    QString codigo = QStringLiteral("0001239");
    EXPECT_FALSE(funcoes::LocalizaProduto(codigo, query, *chaves, 0, chave, false));
    codigo = QStringLiteral("7891234567895");
    EXPECT_FALSE(funcoes::LocalizaProduto(codigo, query, *chaves, 13, chave, false));
    EXPECT_TRUE(chave.isEmpty());

    Exec("UPDATE PARAFAT SET CONTROLEGRADE = 'S'");
    EXPECT_TRUE(funcoes::LocalizaProduto(codigo, query, *chaves, 0, chave, false));
    EXPECT_EQ(chave, QString::fromUtf16(funcoes::ChaveCodBarraGrade));
    EXPECT_EQ(S(codigo), "000123");
    // A barcode unknown but short enough to be a code is still found by its code.
    chave.clear();
    codigo = QStringLiteral("123");
    EXPECT_TRUE(funcoes::LocalizaProduto(codigo, query, *chaves, 9, chave, false));
    EXPECT_EQ(S(codigo), "000123");

    // An unknown barcode too long for a code empties the code and finds nothing.
    chave.clear();
    codigo = QStringLiteral("0001239");
    EXPECT_FALSE(funcoes::LocalizaProduto(codigo, query, *chaves, 0, chave, false));
    EXPECT_TRUE(codigo.isEmpty());
    EXPECT_TRUE(chave.isEmpty());
}

} // namespace
