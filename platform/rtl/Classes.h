#pragma once
// TStringList: the original's list of strings, with name=value lines, delimited text, sorting and files.
#include "platform/rtl/Exception.h"
#include <QString>
#include <QStringList>

namespace Rtl {

// Index out of range, a duplicate refused, an operation a sorted list does not allow.
class EStringListError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EStringListError"); }
};

// A file that cannot be opened for reading / created for writing.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EFOpenError"); }
};

class EFCreateError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EFCreateError"); }
};

// Duplicates in a sorted list.
enum TDuplicates { dupIgnore, dupAccept, dupError };

// Text encoding of LoadFromFile/SaveToFile. A file starting with a UTF-8 BOM is always read as UTF-8.
enum class TEncoding {
    Ansi, // WIN1252, the original's default
    UTF8, // with BOM, as the original wrote it
    UTF8NoBOM,
};

class TStringList {
public:
    TStringList() = default;
    explicit TStringList(const QStringList &lines) : FList(lines) {}

    int Count() const { return static_cast<int>(FList.size()); }
    const QString &Strings(int index) const;
    void setStrings(int index, const QString &s); // not on a sorted list
    const QString &operator[](int index) const { return Strings(index); }

    // Appends, or inserts in order when Sorted (honouring Duplicates); returns the index.
    int Add(const QString &s);
    void Append(const QString &s) { Add(s); }
    int AddPair(const QString &name, const QString &value) { return Add(name + FNameValueSeparator + value); }
    void AddStrings(const TStringList &other);
    void AddStrings(const QStringList &lines);
    void Assign(const TStringList &other);    // the strings only
    void Insert(int index, const QString &s); // not on a sorted list
    void Delete(int index);
    void Clear() { FList.clear(); }
    void Exchange(int index1, int index2);
    void Move(int curIndex, int newIndex);
    void BeginUpdate() {}
    void EndUpdate() {}

    // Position of `s` (case-insensitive unless CaseSensitive), -1 when absent.
    int IndexOf(const QString &s) const;
    // Position of the first "name=..." line with this name, -1 when absent.
    int IndexOfName(const QString &name) const;
    // Binary search of a sorted list: true when found; `index` is where `s` is or would go.
    bool Find(const QString &s, int &index) const;

    // Lines each followed by CR LF; reading back accepts CR LF, LF or CR.
    QString Text() const;
    void setText(const QString &text);
    // Items separated by ',' and quoted with '"' where needed.
    QString CommaText() const;
    void setCommaText(const QString &text);
    QString DelimitedText() const;
    void setDelimitedText(const QString &text);
    QChar Delimiter() const { return FDelimiter; }
    void setDelimiter(QChar c) { FDelimiter = c; }
    QChar QuoteChar() const { return FQuoteChar; }
    void setQuoteChar(QChar c) { FQuoteChar = c; }
    // Strict: only the delimiter separates items (blanks are part of them).
    bool StrictDelimiter() const { return FStrictDelimiter; }
    void setStrictDelimiter(bool v) { FStrictDelimiter = v; }

    // name=value lines.
    QChar NameValueSeparator() const { return FNameValueSeparator; }
    void setNameValueSeparator(QChar c) { FNameValueSeparator = c; }
    QString Names(int index) const;                            // "" for a line without separator
    QString Values(const QString &name) const;                 // "" when absent
    void setValues(const QString &name, const QString &value); // an empty value removes the line
    QString ValueFromIndex(int index) const;                   // "" for a line without separator
    void setValueFromIndex(int index, const QString &value);

    bool Sorted() const { return FSorted; }
    void setSorted(bool v);
    TDuplicates Duplicates() const { return FDuplicates; }
    void setDuplicates(TDuplicates v) { FDuplicates = v; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void setCaseSensitive(bool v);
    void Sort();

    // Raise EFOpenError / EFCreateError. Saving writes the whole file or leaves the old one in place.
    void LoadFromFile(const QString &fileName, TEncoding encoding = TEncoding::Ansi);
    void SaveToFile(const QString &fileName, TEncoding encoding = TEncoding::Ansi) const;

    const QStringList &List() const { return FList; }
    QStringList::const_iterator begin() const { return FList.cbegin(); }
    QStringList::const_iterator end() const { return FList.cend(); }

private:
    int CompareStrings(const QString &a, const QString &b) const;
    void CheckIndex(int index) const;
    QString GetDelimitedText(QChar delimiter, QChar quote, bool strict) const;
    void SetDelimitedText(const QString &text, QChar delimiter, QChar quote, bool strict);

    QStringList FList;
    QChar FDelimiter = QLatin1Char(',');
    QChar FQuoteChar = QLatin1Char('"');
    QChar FNameValueSeparator = QLatin1Char('=');
    bool FStrictDelimiter = false;
    bool FSorted = false;
    bool FCaseSensitive = false;
    TDuplicates FDuplicates = dupIgnore;
};

} // namespace Rtl
