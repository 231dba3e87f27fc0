#include <gtest/gtest.h>
#include "platform/db/DataSetModel.h"
#include "tests/support/TestSupport.h"
#include <QHeaderView>
#include <QTableView>
#include <memory>

using namespace Db;

namespace {

class DataSetModelTest : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TestSupport::EnsureApplication(true);
        TDatabaseTest::SetUp();
        Conn().ExecSQL("create table PRODUTOS (CODIGO varchar(6), DESCRICAO varchar(40), PRECO double precision, "
                       "ESTOQUE integer, MARCADOR char(1))");
        Conn().ExecSQL("insert into PRODUTOS values ('000002', 'PARAFUSO', 1234.5, 10, 'N')");
        Conn().ExecSQL("insert into PRODUTOS values ('000001', 'ARRUELA', 0.25, 300, 'N')");
        Conn().ExecSQL("insert into PRODUTOS values ('000003', 'PORCA', 0.5, 7, 'S')");
        TQuery q(&Conn());
        q.SQL().setText("select * from PRODUTOS");
        FDados.LoadFromQuery(q);
    }

    QString Celula(const QAbstractItemModel &m, int row, int col) { return m.data(m.index(row, col)).toString(); }
    QStringList Titulos(const QAbstractItemModel &m)
    {
        QStringList t;
        for (int c = 0; c < m.columnCount(); ++c)
            t << m.headerData(c, Qt::Horizontal).toString();
        return t;
    }

    TClientDataSet FDados;
};

} // namespace

TEST_F(DataSetModelTest, ShowsTheDatasetInATableView)
{
    TDataSetModel model(&FDados);
    QTableView view;
    view.setModel(&model);
    view.resize(600, 300);
    view.show();

    EXPECT_EQ(view.model()->rowCount(), 3);
    EXPECT_EQ(Titulos(model), QStringList({"CODIGO", "DESCRICAO", "PRECO", "ESTOQUE", "MARCADOR"}));
    EXPECT_EQ(Celula(model, 0, 1), "PARAFUSO");
    EXPECT_EQ(Celula(model, 0, 2), "1234,5");
    EXPECT_EQ(model.data(model.index(0, 3), Qt::EditRole), QVariant(10));
    const auto alinhamento = [&](int col) {
        return model.data(model.index(0, col), Qt::TextAlignmentRole).value<Qt::Alignment>();
    };
    EXPECT_EQ(alinhamento(2), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(alinhamento(1), Qt::AlignLeft | Qt::AlignVCenter);

    // Titles from the fields' labels, or set on the model; formats and hidden fields.
    FDados.FieldByName("DESCRICAO").setDisplayLabel("Descrição");
    FDados.FieldByName("PRECO").setDisplayFormat("#,##0.00");
    FDados.FieldByName("MARCADOR").setVisible(false);
    model.setColumnTitle("estoque", "Qtd.");
    EXPECT_EQ(Titulos(model), QStringList({"CODIGO", "Descrição", "PRECO", "Qtd."}));
    EXPECT_EQ(view.horizontalHeader()->count(), 4);
    EXPECT_EQ(Celula(model, 0, 2), "1.234,50");

    // Chosen columns, in the chosen order; unknown names are skipped.
    model.setColumns({"DESCRICAO", "NADA", "MARCADOR", "CODIGO"});
    EXPECT_EQ(Titulos(model), QStringList({"Descrição", "MARCADOR", "CODIGO"}));
    EXPECT_EQ(model.FieldColumn("codigo"), 2);
    EXPECT_EQ(model.ColumnField(0), FDados.FieldIndex("DESCRICAO"));

    // Rows follow the dataset: filter, appended and deleted records, edits posted.
    FDados.setFilter("MARCADOR = 'N'");
    FDados.setFiltered(true);
    EXPECT_EQ(view.model()->rowCount(), 2);
    FDados.setFiltered(false);
    FDados.AppendRecord({"000004", "PREGO", 0.1, 1, "N"});
    EXPECT_EQ(view.model()->rowCount(), 4);
    EXPECT_EQ(Celula(model, 3, 0), "PREGO");
    FDados.First();
    FDados.Edit();
    FDados.FieldByName("DESCRICAO").setAsString("PARAFUSO SEXTAVADO");
    EXPECT_EQ(Celula(model, 0, 0), "PARAFUSO SEXTAVADO"); // the record in edit shows its new values
    FDados.Post();
    EXPECT_EQ(Celula(model, 0, 0), "PARAFUSO SEXTAVADO");
    FDados.Delete();
    EXPECT_EQ(view.model()->rowCount(), 3);
    EXPECT_EQ(Celula(model, 0, 0), "ARRUELA");
    FDados.Close();
    EXPECT_EQ(view.model()->rowCount(), 0);
}

TEST_F(DataSetModelTest, ViewAndCursorMoveTogether)
{
    TDataSetModel model(&FDados);
    QTableView view;
    model.Bind(&view);
    view.show();
    EXPECT_EQ(view.currentIndex().row(), 0);

    FDados.setRecNo(3);
    EXPECT_EQ(view.currentIndex().row(), 2);
    view.setCurrentIndex(model.index(1, 1));
    EXPECT_EQ(FDados.RecNo(), 2);
    EXPECT_EQ(FDados.FieldByName("CODIGO").AsString(), "000001");

    // A new order keeps the cursor on its record, and the view on the cursor.
    FDados.setIndexFieldNames("CODIGO");
    EXPECT_EQ(FDados.FieldByName("CODIGO").AsString(), "000001");
    EXPECT_EQ(view.currentIndex().row(), 0);
    FDados.Last();
    EXPECT_EQ(view.currentIndex().row(), 2);

    // Marking every row with the controls disabled repaints once, at the end, and the view follows.
    FDados.DisableControls();
    for (FDados.First(); !FDados.Eof(); FDados.Next()) {
        FDados.Edit();
        FDados.FieldByName("MARCADOR").setAsString("S");
        FDados.Post();
    }
    FDados.First();
    EXPECT_EQ(view.currentIndex().row(), 2); // not told yet
    FDados.EnableControls();
    EXPECT_EQ(Celula(model, 0, 4), "S");
    EXPECT_EQ(view.currentIndex().row(), 0);
}

TEST_F(DataSetModelTest, EditingThroughTheModel)
{
    TDataSetModel model(&FDados);
    QTableView view;
    model.Bind(&view);
    const QModelIndex descricao = model.index(1, 1);
    EXPECT_FALSE(model.flags(descricao) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(descricao, "NOVA"));

    model.setEditable(true);
    FDados.FieldByName("CODIGO").setReadOnly(true);
    EXPECT_FALSE(model.flags(model.index(1, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(descricao) & Qt::ItemIsEditable);

    EXPECT_TRUE(model.setData(descricao, "ARRUELA LISA"));
    EXPECT_EQ(FDados.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(FDados.RecNo(), 2);
    EXPECT_EQ(FDados.FieldByName("DESCRICAO").AsString(), "ARRUELA LISA");
    EXPECT_EQ(Celula(model, 1, 1), "ARRUELA LISA");
    EXPECT_TRUE(model.setData(model.index(0, 3), "25"));
    EXPECT_EQ(model.data(model.index(0, 3), Qt::EditRole), QVariant(25));

    // A value the field refuses changes nothing.
    EXPECT_FALSE(model.setData(model.index(0, 3), "muitos"));
    EXPECT_EQ(FDados.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Celula(model, 0, 3), "25");
    EXPECT_FALSE(model.setData(model.index(0, 0), "999999"));
    EXPECT_EQ(Celula(model, 0, 0), "000002");
}

TEST_F(DataSetModelTest, TitleClicksSortAscendingThenDescending)
{
    TDataSetModel model(&FDados);
    QTableView view;
    model.Bind(&view);
    view.setSortingEnabled(true);
    view.show();

    view.sortByColumn(3, Qt::AscendingOrder);
    EXPECT_EQ(FDados.IndexFieldNames(), "ESTOQUE");
    EXPECT_EQ(QStringList({Celula(model, 0, 3), Celula(model, 1, 3), Celula(model, 2, 3)}),
              QStringList({"7", "10", "300"}));
    view.sortByColumn(3, Qt::DescendingOrder);
    EXPECT_EQ(FDados.IndexName(), "ESTOQUE_INV");
    ASSERT_NE(FDados.FindIndex("ESTOQUE_INV"), nullptr);
    EXPECT_EQ(QStringList({Celula(model, 0, 3), Celula(model, 1, 3), Celula(model, 2, 3)}),
              QStringList({"300", "10", "7"}));
    EXPECT_EQ(FDados.RecNo(), 1);
    EXPECT_EQ(view.currentIndex().row(), 0);
    view.sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(Celula(model, 0, 1), "ARRUELA");
}

TEST_F(DataSetModelTest, DatasetGoneBeforeTheModel)
{
    auto dados = std::make_unique<TClientDataSet>();
    dados->FieldDefs().Add("A", TFieldType::ftInteger);
    dados->CreateDataSet();
    dados->AppendRecord({1});
    TDataSetModel model(dados.get());
    QTableView view;
    view.setModel(&model);
    EXPECT_EQ(model.rowCount(), 1);
    dados.reset();
    EXPECT_EQ(model.DataSet(), nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}
