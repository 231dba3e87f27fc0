// Configurable report columns: which VARCOREL rows reach the listing grids, how masked numbers are shown, and
// how the window's pick is reset to the saved default orders.
#include <gtest/gtest.h>
#include "foundation/funcoes/funcoes.h"
#include "platform/db/Db.h"
#include "tests/support/TestSupport.h"
#include <QTableWidget>

using funcoes::TTabelaVarCorel;

namespace {

class FuncoesColunasTest : public TestSupport::TDatabaseTest {
protected:
    // The grids are members: the application must exist before the fixture does.
    static void SetUpTestSuite() { TestSupport::EnsureApplication(true); }
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        funcoes::OrdemPadraoColunas().fill({});
        funcoes::PadraoColunasRedefinido() = false;
        funcoes::FormularioColunas() = QStringLiteral("ffiltrocl");
    }
    void TearDown() override
    {
        funcoes::OrdemPadraoColunas().fill({});
        funcoes::PadraoColunasRedefinido() = false;
        funcoes::FormularioColunas().clear();
        TDatabaseTest::TearDown();
    }

    void Coluna(const char *form, const char *tabela, const char *campo, const char *descricao, int ordem, int ordPad,
                const char *sel, const char *padrao, const char *tamanho, const char *mascara = "")
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(QStringLiteral(
            "INSERT INTO VARCOREL (NOMEFORM, TABELA, CAMPO, DESCRICAO, ORDEM, ORDPAD, SELECIONADO, PADRAO, TAMANHO, "
            "CALCULADO, FORMULA, TOTALCOL, MASCARA) VALUES (:F, :T, :C, :D, :O, :P, :S, :PD, :TM, 'N', '', 'S', :M)"));
        q.ParamByName(u"F").setAsString(QLatin1String(form));
        q.ParamByName(u"T").setAsString(QLatin1String(tabela));
        q.ParamByName(u"C").setAsString(QLatin1String(campo));
        q.ParamByName(u"D").setAsString(QString::fromUtf8(descricao));
        q.ParamByName(u"O").setAsInteger(ordem);
        q.ParamByName(u"P").setAsInteger(ordPad);
        q.ParamByName(u"S").setAsString(QLatin1String(sel));
        q.ParamByName(u"PD").setAsString(QLatin1String(padrao));
        if (*tamanho)
            q.ParamByName(u"TM").setAsInteger(QByteArray(tamanho).toInt());
        else
            q.ParamByName(u"TM").Clear();
        q.ParamByName(u"M").setAsString(QLatin1String(mascara));
        q.ExecSQL();
    }

    void Exemplo()
    {
        Coluna("FFILTROCL", "CLIENTE", "NOME", "Nome", 1, 0, "S", "S", "10");
        Coluna("FFILTROCL", "CLIENTE", "CIDADE", "Cidade", 0, 999, "S", "N", "");
        Coluna("FFILTROCL", "COMPCLIE", "LIMITE", "Limite de crédito", 999, 1, "N", "S", "12", "#,##0.00");
        Coluna("FFILTROCL", "CLIENTE", "FONE", "Fone", 999, 999, "N", "N", "8");
        Coluna("FFILTROFO", "FORNECE", "NOME", "Fornecedor", 5, 3, "S", "S", "10");
    }

    static QStringList Titulos(const QTableWidget &g)
    {
        QStringList t;
        for (int c = 0; c < g.columnCount(); ++c)
            t << (g.horizontalHeaderItem(c) ? g.horizontalHeaderItem(c)->text() : QString());
        return t;
    }
    static QString Celula(const QTableWidget &g, int r, int c)
    {
        return g.item(r, c) ? g.item(r, c)->text() : QString();
    }

    // ORDEM and SELECIONADO of each row, as "FORM.TABELA.CAMPO=ORDEM/SEL".
    QStringList Ordens()
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(QStringLiteral("SELECT * FROM VARCOREL ORDER BY NOMEFORM, TABELA, CAMPO"));
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next())
            out << QStringLiteral("%1.%2.%3=%4/%5")
                       .arg(q.FieldByName(u"NOMEFORM").AsString(), q.FieldByName(u"TABELA").AsString(),
                            q.FieldByName(u"CAMPO").AsString())
                       .arg(q.FieldByName(u"ORDEM").AsInteger())
                       .arg(q.FieldByName(u"SELECIONADO").AsString());
        return out;
    }

    QTableWidget FDados, FTotais, FConfig;
};

} // namespace

TEST_F(FuncoesColunasTest, LoadsThePickOrTheDefaultInOrder)
{
    Exemplo();
    TTabelaVarCorel varCorel(&Conn(), QStringLiteral("FFILTROCL"));

    ASSERT_TRUE(funcoes::CarregaColunasRelatorio(&FDados, &FTotais, &FConfig, true, varCorel));
    EXPECT_EQ(Titulos(FDados), (QStringList{QStringLiteral("Cidade"), QStringLiteral("Nome")}));
    ASSERT_EQ(FConfig.rowCount(), 2);
    const QStringList linhaNome{QStringLiteral("CLIENTE"), QStringLiteral("NOME"), QStringLiteral("1"),
                                QStringLiteral("80"),      QStringLiteral("N"),    QString(),
                                QStringLiteral("S"),       QStringLiteral("0"),    QString(),
                                QStringLiteral("Nome"),    QStringLiteral("10")};
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(Celula(FConfig, 1, k), linhaNome[k]) << "cell " << k;
    // TAMANHO 10 is 80 pixels; a column without width is hidden.
    EXPECT_TRUE(FDados.isColumnHidden(0));
    EXPECT_TRUE(FTotais.isColumnHidden(0));
    EXPECT_FALSE(FDados.isColumnHidden(1));
    EXPECT_EQ(FDados.columnWidth(1), 80);
    EXPECT_EQ(FTotais.columnWidth(1), 80);
    ASSERT_EQ(FTotais.rowCount(), 1);
    ASSERT_EQ(FTotais.columnCount(), 2);
    EXPECT_EQ(Celula(FTotais, 0, 0), QStringLiteral("0"));
    EXPECT_EQ(Celula(FTotais, 0, 1), QStringLiteral("0"));
    EXPECT_TRUE(varCorel.IndexName().isEmpty());

    // Without the pick: the default columns only, whatever the user chose.
    ASSERT_TRUE(funcoes::CarregaColunasRelatorio(&FDados, &FTotais, &FConfig, false, varCorel));
    EXPECT_EQ(Titulos(FDados), (QStringList{QStringLiteral("Nome"), QStringLiteral("Limite de crédito")}));
    EXPECT_EQ(FDados.columnWidth(1), 96);

    TTabelaVarCorel outra(&Conn(), QStringLiteral("FOUTRA"));
    EXPECT_FALSE(funcoes::CarregaColunasRelatorio(&FDados, &FTotais, &FConfig, true, outra));
    EXPECT_EQ(FDados.columnCount(), 0);
    EXPECT_EQ(FConfig.rowCount(), 0);
    EXPECT_EQ(FTotais.columnCount(), 0);
}

TEST_F(FuncoesColunasTest, FormatsMaskedNumbersAndTotals)
{
    Exemplo();
    TTabelaVarCorel varCorel(&Conn(), QStringLiteral("FFILTROCL"));
    ASSERT_TRUE(funcoes::CarregaColunasRelatorio(&FDados, &FTotais, &FConfig, false, varCorel));
    // The listing fills its rows and leaves a spare one.
    FDados.setRowCount(4);
    const char *limites[] = {"1.234,5", "", "1.000.000", "7"};
    for (int r = 0; r < 3; ++r) {
        FDados.setItem(r, 0, new QTableWidgetItem(QStringLiteral("Cliente %1").arg(r)));
        FDados.setItem(r, 1, new QTableWidgetItem(QString::fromLatin1(limites[r])));
    }
    FTotais.item(0, 1)->setText(QStringLiteral("1001234,5"));
    funcoes::FormataColunasRelatorio(&FDados, &FTotais, &FConfig);
    EXPECT_EQ(FDados.rowCount(), 3);
    EXPECT_EQ(Celula(FDados, 0, 1), QStringLiteral("1.234,50"));
    EXPECT_EQ(Celula(FDados, 1, 1), QStringLiteral("0,00"));
    EXPECT_EQ(Celula(FDados, 2, 1), QStringLiteral("1.000.000,00"));
    EXPECT_EQ(Celula(FDados, 0, 0), QStringLiteral("Cliente 0")); // no mask: untouched
    EXPECT_EQ(Celula(FTotais, 0, 0), QString());                  // a "0" total is cleared
    EXPECT_EQ(Celula(FTotais, 0, 1), QStringLiteral("1.001.234,50"));
}

TEST_F(FuncoesColunasTest, DefaultOrdersAreSavedAndRestored)
{
    Exemplo();
    TTabelaVarCorel varCorel(&Conn(), QStringLiteral("FFILTROCL"));
    funcoes::GuardaOrdemPadraoColunas(varCorel);
    // Every row of the table takes its default order, other windows too.
    EXPECT_EQ(
        Ordens(),
        (QStringList{QStringLiteral("FFILTROCL.CLIENTE.CIDADE=999/S"), QStringLiteral("FFILTROCL.CLIENTE.FONE=999/N"),
                     QStringLiteral("FFILTROCL.CLIENTE.NOME=0/S"), QStringLiteral("FFILTROCL.COMPCLIE.LIMITE=1/N"),
                     QStringLiteral("FFILTROFO.FORNECE.NOME=3/S")}));
    const auto &salvas = funcoes::OrdemPadraoColunas();
    EXPECT_EQ(salvas[2].MNomeCampo, QStringLiteral("NOME"));
    EXPECT_EQ(salvas[2].MOrdPad, 0);
    EXPECT_EQ(salvas[3].MNomeTabela, QStringLiteral("COMPCLIE"));
    EXPECT_EQ(salvas[3].MOrdPad, 1);
    EXPECT_TRUE(salvas[4].MNomeTabela.isEmpty());

    // The user picks otherwise; restoring clears the pick and puts the defaults back on this window only.
    Conn().ExecSQL(QStringLiteral("UPDATE VARCOREL SET ORDEM = 7, SELECIONADO = 'S'"));
    funcoes::RestauraOrdemColunas(varCorel);
    EXPECT_EQ(
        Ordens(),
        (QStringList{QStringLiteral("FFILTROCL.CLIENTE.CIDADE=999/N"), QStringLiteral("FFILTROCL.CLIENTE.FONE=999/N"),
                     QStringLiteral("FFILTROCL.CLIENTE.NOME=0/N"), QStringLiteral("FFILTROCL.COMPCLIE.LIMITE=1/N"),
                     QStringLiteral("FFILTROFO.FORNECE.NOME=7/S")}));
    EXPECT_TRUE(funcoes::OrdemPadraoColunas()[2].MNomeTabela.isEmpty());
    EXPECT_EQ(funcoes::OrdemPadraoColunas()[2].MOrdPad, 999);

    // After a new default was defined: every column of the window at 999 and unchosen.
    funcoes::GuardaOrdemPadraoColunas(varCorel);
    Conn().ExecSQL(QStringLiteral("UPDATE VARCOREL SET ORDEM = 4, SELECIONADO = 'S' WHERE NOMEFORM = 'FFILTROCL'"));
    funcoes::PadraoColunasRedefinido() = true;
    funcoes::RestauraOrdemColunas(varCorel);
    EXPECT_FALSE(funcoes::PadraoColunasRedefinido());
    for (const QString &o : Ordens().mid(0, 4))
        EXPECT_TRUE(o.endsWith(QLatin1String("=999/N"))) << o.toStdString();
}

TEST_F(FuncoesColunasTest, OnlyAHundredDefaultsAreSaved)
{
    for (int i = 0; i < 105; ++i) {
        const QByteArray campo = QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
        Coluna("FFILTROCL", "CLIENTE", campo.constData(), campo.constData(), 999, i, "N", "S", "5");
    }
    TTabelaVarCorel varCorel(&Conn(), QStringLiteral("FFILTROCL"));
    funcoes::GuardaOrdemPadraoColunas(varCorel);
    EXPECT_EQ(funcoes::OrdemPadraoColunas()[99].MNomeCampo, QStringLiteral("C099"));
    Conn().ExecSQL(QStringLiteral("UPDATE VARCOREL SET ORDEM = 1"));
    funcoes::RestauraOrdemColunas(varCorel);
    const QStringList ordens = Ordens();
    EXPECT_EQ(ordens[99], QStringLiteral("FFILTROCL.CLIENTE.C099=99/N"));
    EXPECT_EQ(ordens[100], QStringLiteral("FFILTROCL.CLIENTE.C100=999/N"));
}
