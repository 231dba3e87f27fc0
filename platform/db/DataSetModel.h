#pragma once
// A table model over a client dataset, so a QTableView shows it as the original's data grids did:
// one row per visible record in the dataset's order, one column per visible field (or the fields
// chosen), titles from the fields' display labels, values through their display formats.
#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <vector>
#include "platform/db/ClientDataSet.h"

class QAbstractItemView;

namespace Db {

class TDataSetModel : public QAbstractTableModel, private TDataSetObserver {
    Q_OBJECT
public:
    explicit TDataSetModel(TClientDataSet *dataSet = nullptr, QObject *parent = nullptr);
    ~TDataSetModel() override;

    TClientDataSet *DataSet() const { return FDataSet; }
    void setDataSet(TClientDataSet *dataSet);

    // The fields shown, in order (names ignore case; unknown names are skipped). Empty: every visible field.
    QStringList Columns() const { return FColumnNames; }
    void setColumns(const QStringList &fieldNames);
    // A title for a field's column instead of its display label.
    void setColumnTitle(const QString &fieldName, const QString &title);
    // The field index of a column, -1 when none.
    int ColumnField(int column) const;
    int FieldColumn(const QString &fieldName) const;

    // Cells of fields that are not read-only may be edited (each change is posted at once).
    bool Editable() const { return FEditable; }
    void setEditable(bool value) { FEditable = value; }

    // Keeps the view's current row and the dataset's cursor together.
    void Bind(QAbstractItemView *view);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // Ascending: the dataset's IndexFieldNames; descending: the index FIELD_INV (made on first use).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // The dataset's cursor moved to `row` (-1 when there is no record).
    void CurrentRowChanged(int row);

private:
    void DataEvent(TDataEvent event, int row) override;
    void Reset();
    void Resolve();

    TClientDataSet *FDataSet = nullptr;
    QStringList FColumnNames;
    QHash<QString, QString> FTitles; // upper-case field name -> title
    std::vector<int> FColumns;       // field index per column
    int FRows = 0;
    bool FEditable = false;
    bool FSyncing = false;
};

} // namespace Db
