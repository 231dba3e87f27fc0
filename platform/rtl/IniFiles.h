#pragma once
// TIniFile: INI files as the Windows profile API kept them. Sections and keys are case-insensitive,
// keys and values are trimmed and one pair of surrounding quotes is dropped from a value; every write
// goes to disk at once. Files are WIN1252 (UTF-8 or UTF-16 when they start with a BOM, UTF-16 of either byte order
// also without one, and kept so). A file whose bytes could not all be read as text is read as far as it goes and
// never rewritten: writes to it raise EIniFileException.
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include <QString>

namespace Rtl {

class TStringList;

// A write that cannot reach the file, or a name/value that would break its lines.
class EIniFileException : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EIniFileException"); }
};

class TIniFile {
public:
    explicit TIniFile(const QString &fileName);

    const QString &FileName() const { return FFileName; }

    // Missing sections or keys, and values that do not convert, give the default.
    QString ReadString(const QString &section, const QString &ident, const QString &defaultValue = QString()) const;
    int ReadInteger(const QString &section, const QString &ident, int defaultValue) const;     // also 0x..
    bool ReadBool(const QString &section, const QString &ident, bool defaultValue) const;      // 0/1, True/False
    double ReadFloat(const QString &section, const QString &ident, double defaultValue) const; // decimal comma
    TDateTime ReadDate(const QString &section, const QString &ident, TDateTime defaultValue) const;
    TDateTime ReadDateTime(const QString &section, const QString &ident, TDateTime defaultValue) const;
    TDateTime ReadTime(const QString &section, const QString &ident, TDateTime defaultValue) const;

    // Raise EIniFileException when the file cannot be written or a name/value would corrupt it.
    void WriteString(const QString &section, const QString &ident, const QString &value);
    void WriteInteger(const QString &section, const QString &ident, int value);
    void WriteBool(const QString &section, const QString &ident, bool value); // "1" / "0"
    void WriteFloat(const QString &section, const QString &ident, double value);
    void WriteDate(const QString &section, const QString &ident, TDateTime value);
    void WriteDateTime(const QString &section, const QString &ident, TDateTime value);
    void WriteTime(const QString &section, const QString &ident, TDateTime value);

    // True when the section has at least one key (as the original: an empty section does not count).
    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &ident) const;
    // Fill `strings` (cleared first) with the keys of a section / the section names / key=value lines.
    void ReadSection(const QString &section, TStringList &strings) const;
    void ReadSections(TStringList &strings) const;
    void ReadSectionValues(const QString &section, TStringList &strings) const;

    void EraseSection(const QString &section);
    void DeleteKey(const QString &section, const QString &ident);
    // Writes are immediate; kept for callers written against the original.
    void UpdateFile() {}

private:
    QString FFileName;
};

} // namespace Rtl
