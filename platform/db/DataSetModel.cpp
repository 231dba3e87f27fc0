#include "platform/db/DataSetModel.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPointer>

namespace Db {

namespace {

bool numericField(TFieldType t)
{
    switch (t) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftFMTBcd:
    case TFieldType::ftCurrency: return true;
    default: return false;
    }
}

} // namespace

TDataSetModel::TDataSetModel(TClientDataSet *dataSet, QObject *parent) : QAbstractTableModel(parent)
{
    setDataSet(dataSet);
}

TDataSetModel::~TDataSetModel()
{
    if (FDataSet)
        FDataSet->RemoveObserver(this);
}

void TDataSetModel::setDataSet(TClientDataSet *dataSet)
{
    if (dataSet == FDataSet)
        return;
    if (FDataSet)
        FDataSet->RemoveObserver(this);
    FDataSet = dataSet;
    if (FDataSet)
        FDataSet->AddObserver(this);
    Reset();
}

void TDataSetModel::setColumns(const QStringList &fieldNames)
{
    FColumnNames = fieldNames;
    Reset();
}

void TDataSetModel::setColumnTitle(const QString &fieldName, const QString &title)
{
    FTitles.insert(fieldName.toUpper(), title);
    if (const int c = FieldColumn(fieldName); c >= 0)
        emit headerDataChanged(Qt::Horizontal, c, c);
}

int TDataSetModel::ColumnField(int column) const
{
    return column >= 0 && column < static_cast<int>(FColumns.size()) ? FColumns[column] : -1;
}

int TDataSetModel::FieldColumn(const QString &fieldName) const
{
    if (!FDataSet)
        return -1;
    const int f = FDataSet->FieldIndex(fieldName);
    for (size_t c = 0; c < FColumns.size(); ++c)
        if (FColumns[c] == f)
            return static_cast<int>(c);
    return -1;
}

void TDataSetModel::Resolve()
{
    FColumns.clear();
    FRows = 0;
    if (!FDataSet)
        return;
    if (FColumnNames.isEmpty()) {
        for (int f = 0; f < FDataSet->FieldCount(); ++f)
            if (FDataSet->Fields(f).Visible())
                FColumns.push_back(f);
    } else {
        for (const QString &name : FColumnNames)
            if (const int f = FDataSet->FieldIndex(name); f >= 0)
                FColumns.push_back(f);
    }
    FRows = FDataSet->RecordCount();
}

void TDataSetModel::Reset()
{
    beginResetModel();
    Resolve();
    endResetModel();
    emit CurrentRowChanged(FDataSet && FRows > 0 ? FDataSet->RecNo() - 1 : -1);
}

void TDataSetModel::DataEvent(TDataEvent event, int row)
{
    switch (event) {
    case TDataEvent::deDestroying:
        FDataSet = nullptr;
        Reset();
        break;
    case TDataEvent::deLayoutChange:
    case TDataEvent::deDataSetChange: Reset(); break;
    case TDataEvent::deRecordChange:
        if (row >= 0 && row < FRows && !FColumns.empty())
            emit dataChanged(index(row, 0), index(row, static_cast<int>(FColumns.size()) - 1));
        break;
    case TDataEvent::deScroll: emit CurrentRowChanged(row); break;
    }
}

int TDataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FRows;
}

int TDataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TDataSetModel::data(const QModelIndex &index, int role) const
{
    if (!FDataSet || !index.isValid() || index.row() >= FRows || index.column() >= columnCount())
        return QVariant();
    const int f = FColumns[index.column()];
    switch (role) {
    case Qt::DisplayRole: return FDataSet->DisplayText(index.row(), f);
    case Qt::EditRole: return FDataSet->Value(index.row(), f);
    case Qt::TextAlignmentRole:
        if (numericField(FDataSet->Fields(f).DataType()))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default: return QVariant();
    }
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const int f = ColumnField(section);
    if (!FDataSet || f < 0)
        return QVariant();
    const TClientField field = FDataSet->Fields(f);
    const auto it = FTitles.constFind(field.FieldName().toUpper());
    return it != FTitles.constEnd() ? *it : field.DisplayLabel();
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const int field = ColumnField(index.column());
    if (FEditable && FDataSet && field >= 0 && !FDataSet->Fields(field).ReadOnly())
        f |= Qt::ItemIsEditable;
    return f;
}

bool TDataSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || index.row() >= FRows)
        return false;
    // Slots must not throw: a value the field refuses leaves the record as it was.
    try {
        FDataSet->setRecNo(index.row() + 1);
        FDataSet->Edit();
        FDataSet->Fields(ColumnField(index.column())).setAsVariant(value);
        FDataSet->Post();
        return true;
    } catch (const std::exception &) {
        FDataSet->Cancel();
        return false;
    }
}

void TDataSetModel::sort(int column, Qt::SortOrder order)
{
    const int f = ColumnField(column);
    if (!FDataSet || f < 0 || !FDataSet->Active())
        return;
    const QString name = FDataSet->Fields(f).FieldName();
    if (order == Qt::AscendingOrder) {
        FDataSet->setIndexFieldNames(name);
    } else {
        const QString inv = name.toUpper() + QStringLiteral("_INV");
        if (!FDataSet->FindIndex(inv))
            FDataSet->AddIndex(inv, name, ixDescending);
        FDataSet->setIndexName(inv);
    }
    FDataSet->First();
}

void TDataSetModel::Bind(QAbstractItemView *view)
{
    if (!view)
        return;
    if (view->model() != this)
        view->setModel(this);
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (FSyncing || !FDataSet || !current.isValid() || !FDataSet->Active())
            return;
        FSyncing = true;
        try {
            FDataSet->setRecNo(current.row() + 1);
        } catch (const std::exception &) {
            // A pending record that cannot be posted keeps the cursor where it was.
        }
        FSyncing = false;
    });
    const QPointer<QAbstractItemView> guard(view);
    connect(this, &TDataSetModel::CurrentRowChanged, view, [this, guard](int row) {
        if (FSyncing || !guard || row < 0 || row >= FRows)
            return;
        FSyncing = true;
        const QModelIndex cur = guard->currentIndex();
        guard->setCurrentIndex(index(row, cur.isValid() ? cur.column() : 0));
        FSyncing = false;
    });
    if (FDataSet && FRows > 0)
        emit CurrentRowChanged(FDataSet->RecNo() - 1);
}

} // namespace Db
