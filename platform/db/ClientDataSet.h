#pragma once
// In-memory dataset: field definitions, rows of values and a cursor, with indexes, a filter, locate and
// aggregates. Filled by hand (FieldDefs().Add + CreateDataSet, Append/Post) or copied from a query
// (LoadFromQuery, the provider of the grids and lists); shown in grids through TDataSetModel.
#include "platform/db/Db.h"
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace Db {

// Misuse of a dataset: closed, not editing, unknown field or index, bad filter.
class EDataSetError : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
    QString ClassName() const override { return QStringLiteral("EDatabaseError"); }
};

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum TLocateOption : unsigned { loCaseInsensitive = 1, loPartialKey = 2 };
enum TIndexOption : unsigned { ixDescending = 1, ixCaseInsensitive = 2 };
enum TFilterOption : unsigned { foCaseInsensitive = 1, foNoPartialCompare = 2 };
using TLocateOptions = unsigned;
using TIndexOptions = unsigned;
using TFilterOptions = unsigned;

struct TFieldDef {
    QString Name;
    TFieldType DataType = TFieldType::ftUnknown;
    int Size = 0; // characters of a text field (longer texts are cut); 0 = no limit
};

class TFieldDefs {
public:
    // Raises "Campo 'NAME' duplicado." for a name already defined (names ignore case).
    void Add(const QString &name, TFieldType dataType, int size = 0);
    int Count() const { return static_cast<int>(FItems.size()); }
    const TFieldDef &Items(int i) const { return FItems.at(i); }
    const TFieldDef &operator[](int i) const { return FItems.at(i); }
    int IndexOf(QAnyStringView name) const;
    void Clear() { FItems.clear(); }

private:
    std::vector<TFieldDef> FItems;
};

// A named order: fields separated by ';'; ixDescending reverses every field, DescFields and CaseInsFields
// only the fields they list.
struct TIndexDef {
    QString Name;
    QString Fields;
    TIndexOptions Options = 0;
    QString DescFields;
    QString CaseInsFields;
};

class TClientDataSet;

// A field of a client dataset. Reads give the current record's value (the record being edited while
// editing); writes need Edit/Insert/Append. The handle stays valid while the dataset keeps its fields.
class TClientField {
public:
    TClientField(TClientDataSet *dataSet, int index) : FDataSet(dataSet), FIndex(index) {}

    int Index() const { return FIndex; }
    QString FieldName() const;
    TFieldType DataType() const;
    int Size() const;

    // Presentation for grids: the title (field name unless set), a FormatFloat / FormatDateTime mask.
    QString DisplayLabel() const;
    void setDisplayLabel(const QString &value);
    QString DisplayFormat() const;
    void setDisplayFormat(const QString &value);
    bool Visible() const;
    void setVisible(bool value);
    bool ReadOnly() const;
    void setReadOnly(bool value);

    bool IsNull() const;
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    Rtl::Currency AsCurrency() const;
    Rtl::TDateTime AsDateTime() const;
    bool AsBoolean() const;
    QByteArray AsBytes() const;
    QVariant AsVariant() const; // null gives an invalid QVariant; dates come as QDateTime
    QVariant Value() const { return AsVariant(); }
    QString DisplayText() const; // AsString through DisplayFormat

    // Conversions raise Rtl::EConvertError; an empty text clears a non-text field.
    void setAsString(const QString &value);
    void setAsInteger(int value) { setAsLargeInt(value); }
    void setAsLargeInt(qint64 value);
    void setAsFloat(double value);
    void setAsCurrency(Rtl::Currency value);
    void setAsDateTime(Rtl::TDateTime value);
    void setAsBoolean(bool value);
    void setAsBytes(const QByteArray &value);
    void setAsVariant(const QVariant &value); // invalid or null clears
    void setValue(const QVariant &value) { setAsVariant(value); }
    void Clear();

private:
    const TFieldDef &Def() const;
    const QVariant &Stored() const;
    void Store(QVariant value);

    TClientDataSet *FDataSet;
    int FIndex;
};

// What changed, for whoever shows the dataset. `row` is the 0-based position in the current order.
enum class TDataEvent { deLayoutChange, deDataSetChange, deRecordChange, deScroll, deDestroying };

class TDataSetObserver {
public:
    virtual ~TDataSetObserver() = default;
    virtual void DataEvent(TDataEvent event, int row) = 0;
};

class TClientDataSet {
public:
    TClientDataSet();
    ~TClientDataSet();
    TClientDataSet(const TClientDataSet &) = delete;
    TClientDataSet &operator=(const TClientDataSet &) = delete;

    // ---- structure
    TFieldDefs &FieldDefs() { return FFieldDefs; }
    const TFieldDefs &FieldDefs() const { return FFieldDefs; }
    // Opens empty with fields made from FieldDefs (or the fields kept from before); raises when open.
    void CreateDataSet();
    // The provider: closes, takes the query's columns as definitions and fields and copies every row
    // (the query is opened when it is not). Columns of the same name get "_1", "_2"... as a dataset does.
    void LoadFromQuery(TQuery &query);
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    TClientField Fields(int i);
    TClientField FieldByName(QAnyStringView name); // raises "Campo 'NAME' não encontrado."
    std::optional<TClientField> FindField(QAnyStringView name);
    int FieldIndex(QAnyStringView name) const; // -1 when none
    // Removes the fields (closing the dataset first); FieldDefs stay.
    void ClearFields();

    // ---- state
    bool Active() const { return FState != TDataSetState::dsInactive; }
    void setActive(bool value) { value ? Open() : Close(); }
    // Opens with the fields kept or made from FieldDefs, without rows.
    void Open();
    // Drops the rows; fields, definitions, indexes and filter stay.
    void Close();
    TDataSetState State() const { return FState; }
    bool Modified() const { return FModified; }
    void EmptyDataSet();

    // ---- editing
    void Append();
    void Insert(); // before the current record (where the index puts it when one is active)
    void Edit();   // on an empty dataset, Insert
    void Post();
    void Cancel();
    void Delete();
    // Append, the values in field order (fewer values leave the rest null), Post.
    void AppendRecord(const QVariantList &values);
    // Posts a modified record, cancels an untouched one.
    void CheckBrowseMode();

    // ---- navigation (in the order of the active index, over the rows the filter lets through)
    void First();
    void Next();
    void Prior();
    void Last();
    int MoveBy(int distance);
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    int RecNo() const;        // 1-based, 0 when empty or closed
    void setRecNo(int value); // clamped to the rows there are
    int RecordCount() const { return static_cast<int>(FView.size()); }
    bool IsEmpty() const { return FView.empty(); }

    // ---- search. Several fields are separated by ';' and their values given as a QVariantList.
    bool Locate(const QString &keyFields, const QVariant &keyValues, TLocateOptions options = 0);
    // The result fields (';'-separated: a QVariantList) of the first matching record, without moving;
    // an invalid QVariant when none matches.
    QVariant Lookup(const QString &keyFields, const QVariant &keyValues, const QString &resultFields);

    // ---- order. Setting one clears the other; IndexFieldNames is empty while a named index is active.
    QString IndexFieldNames() const { return FIndexFieldNames; }
    void setIndexFieldNames(const QString &value);
    QString IndexName() const { return FIndexName; }
    void setIndexName(const QString &value);
    const std::vector<TIndexDef> &IndexDefs() const { return FIndexDefs; }
    const TIndexDef *FindIndex(const QString &name) const; // names ignore case
    void AddIndex(const QString &name, const QString &fields, TIndexOptions options = 0,
                  const QString &descFields = QString(), const QString &caseInsFields = QString());
    void DeleteIndex(const QString &name);

    // ---- filter: comparisons (= <> < > <= >=, LIKE with % and _, IN (...), IS [NOT] NULL) of fields
    // and literals ('text', numbers), joined by AND, OR, NOT and parentheses. "FIELD = 'ab*'" matches
    // texts starting with "ab" unless foNoPartialCompare is set.
    QString Filter() const { return FFilter; }
    void setFilter(const QString &value);
    bool Filtered() const { return FFiltered; }
    void setFiltered(bool value);
    TFilterOptions FilterOptions() const { return FFilterOptions; }
    void setFilterOptions(TFilterOptions value);

    // SUM, COUNT, MIN, MAX or AVG of a field ("Sum(ValorInformado)", "Count(*)") over the visible rows;
    // null when no value counts (COUNT gives 0).
    QVariant Aggregate(const QString &expression) const;

    // ---- grids
    void DisableControls() { ++FControlsDisabled; }
    void EnableControls();
    bool ControlsDisabled() const { return FControlsDisabled > 0; }
    void AddObserver(TDataSetObserver *observer);
    void RemoveObserver(TDataSetObserver *observer);
    // A value of any visible row without moving the cursor (the edited values on the record in edit).
    QVariant Value(int row, int field) const;
    QString DisplayText(int row, int field) const; // row -1: the current record

    struct TFilterNode; // a compiled filter

private:
    friend class TClientField;
    struct TFieldInfo {
        TFieldDef Def;
        QString DisplayLabel;
        QString DisplayFormat;
        bool Visible = true;
        bool ReadOnly = false;
    };
    struct TKey {
        int Field;
        bool Desc;
        bool CaseIns;
    };
    using TRow = std::unique_ptr<QVariant[]>;

    void CheckActive() const;
    void CheckInactive() const;
    void CheckEditing() const;
    const TFieldInfo &Info(int field) const;
    const QVariant *Current() const;
    const QVariant &CurrentValue(int field) const; // null without a current record
    void SetFieldValue(int field, QVariant value);
    void BuildFields();
    void Activate();
    std::vector<TKey> ResolveKeys(const QString &indexName, const QString &indexFieldNames) const;
    std::vector<int> ResolveFields(const QString &names) const;
    std::unique_ptr<TFilterNode> CompileFilter(const QString &text) const;
    bool Accepts(const QVariant *row) const;
    int CompareRows(const QVariant *a, const QVariant *b) const;
    void Rebuild(const QVariant *keep);
    void Reorder(const QString &indexName, const QString &indexFieldNames);
    void Refilter(const QString &filter, bool filtered, TFilterOptions options);
    void MoveTo(int position);
    void Notify(TDataEvent event, int row = -1);
    int FindRow(const std::vector<int> &fields, const QVariantList &values, TLocateOptions options) const;

    TFieldDefs FFieldDefs;
    std::vector<TFieldInfo> FFields;
    TDataSetState FState = TDataSetState::dsInactive;
    std::vector<TRow> FRows;       // every record, in the order added
    std::vector<QVariant *> FView; // the visible records in the current order
    int FCur = 0;
    bool FBof = true;
    bool FEof = true;
    std::vector<QVariant> FBuffer; // the record being edited or inserted
    bool FModified = false;
    bool FAppending = false;

    QString FIndexFieldNames;
    QString FIndexName;
    std::vector<TIndexDef> FIndexDefs;
    std::vector<TKey> FKeys;

    QString FFilter;
    bool FFiltered = false;
    TFilterOptions FFilterOptions = 0;
    std::unique_ptr<TFilterNode> FFilterTree;

    int FControlsDisabled = 0;
    bool FPendingLayout = false;
    bool FPendingChange = false;
    std::vector<TDataSetObserver *> FObservers;
};

} // namespace Db
