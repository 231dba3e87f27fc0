#include "platform/rtl/IniFiles.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <mutex>
#include <vector>

namespace Rtl {

namespace {

// How the file was read, so a rewrite gives back the same kind of bytes. A UTF-8 BOM over a body that is not
// UTF-8 is read as WIN1252 and keeps its BOM.
enum class TFileEncoding { Win1252, Win1252Bom, Utf8Bom, Utf16LE, Utf16BE, Utf16LENoBom, Utf16BENoBom };

struct TIniLine {
    enum TKind { Other, Comment, Section, Key };
    QString text;
    TKind kind = Other;
    QString name; // trimmed section name or key
};

TIniLine classify(const QString &text)
{
    TIniLine line;
    line.text = text;
    const QChar *p = text.constData();
    qsizetype start = 0;
    while (start < text.size() && p[start].unicode() <= u' ')
        ++start;
    if (start == text.size())
        return line;
    if (p[start] == u';') {
        line.kind = TIniLine::Comment;
        return line;
    }
    if (p[start] == u'[') {
        const qsizetype close = text.lastIndexOf(QLatin1Char(']'));
        if (close > start) {
            line.kind = TIniLine::Section;
            line.name = Trim(text.mid(start + 1, close - start - 1));
            return line;
        }
    }
    const qsizetype eq = text.indexOf(QLatin1Char('='), start);
    if (eq >= 0) {
        line.kind = TIniLine::Key;
        line.name = Trim(text.mid(start, eq - start));
    }
    return line;
}

// The value of a key line: trimmed, without one pair of surrounding quotes.
QString valueOf(const TIniLine &line)
{
    QString v = Trim(line.text.mid(line.text.indexOf(QLatin1Char('=')) + 1));
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

inline bool sameName(const QString &a, const QString &b)
{
    return a.size() == b.size() && QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

struct TIniDoc {
    std::vector<TIniLine> lines;
    TFileEncoding encoding = TFileEncoding::Win1252;
    QString eol = QStringLiteral("\r\n");
    bool understood = true; // false: bytes the reader could not take as text; the file is never rewritten

    int FindSection(const QString &section) const
    {
        const QString name = Trim(section);
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].kind == TIniLine::Section && sameName(lines[i].name, name))
                return static_cast<int>(i);
        return -1;
    }

    // One past the last line of the section whose header is at `header`.
    int SectionEnd(int header) const
    {
        size_t i = header + 1;
        while (i < lines.size() && lines[i].kind != TIniLine::Section)
            ++i;
        return static_cast<int>(i);
    }

    int FindKey(int header, const QString &ident) const
    {
        const QString name = Trim(ident);
        const int end = SectionEnd(header);
        for (int i = header + 1; i < end; ++i)
            if (lines[i].kind == TIniLine::Key && sameName(lines[i].name, name))
                return i;
        return -1;
    }
};

// Reads and splits the file. A missing file is an empty document; one that exists but cannot be read
// is an error only when it is about to be rewritten (`forWrite`), so nothing in it gets lost.
bool loadDoc(const QString &fileName, TIniDoc &doc, bool forWrite)
{
    QFile f(fileName);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly)) {
        if (forWrite)
            throw EIniFileException(QStringLiteral("Não foi possível gravar em %1").arg(fileName));
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (forWrite)
            throw EIniFileException(QStringLiteral("Não foi possível gravar em %1").arg(fileName));
        return false;
    }
    const auto utf16 = [&](QStringDecoder::Encoding encoding, qsizetype skip, TFileEncoding kind) {
        const QByteArrayView body(bytes.constData() + skip, bytes.size() - skip);
        QStringDecoder dec(encoding);
        const QString decoded = dec.decode(body);
        // An odd trailing byte or a broken surrogate cannot be written back as it was.
        doc.understood = body.size() % 2 == 0 && !dec.hasError();
        for (qsizetype i = 0; doc.understood && i < decoded.size(); ++i) {
            if (decoded.at(i).isHighSurrogate() && i + 1 < decoded.size() && decoded.at(i + 1).isLowSurrogate())
                ++i;
            else if (decoded.at(i).isSurrogate())
                doc.understood = false;
        }
        doc.encoding = kind;
        return decoded;
    };
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArrayView body(bytes.constData() + 3, bytes.size() - 3);
        QStringDecoder dec(QStringDecoder::Utf8);
        text = dec.decode(body);
        if (dec.hasError()) {
            text = FromWin1252(body.data(), body.size());
            doc.encoding = TFileEncoding::Win1252Bom;
        } else {
            doc.encoding = TFileEncoding::Utf8Bom;
        }
    } else if (bytes.startsWith("\xFF\xFE")) {
        text = utf16(QStringDecoder::Utf16LE, 2, TFileEncoding::Utf16LE);
    } else if (bytes.startsWith("\xFE\xFF")) {
        text = utf16(QStringDecoder::Utf16BE, 2, TFileEncoding::Utf16BE);
    } else if (bytes.size() >= 2 && bytes.at(0) != 0 && bytes.at(1) == 0) {
        text = utf16(QStringDecoder::Utf16LE, 0, TFileEncoding::Utf16LENoBom); // a text starting with ASCII
    } else if (bytes.size() >= 2 && bytes.at(0) == 0 && bytes.at(1) != 0) {
        text = utf16(QStringDecoder::Utf16BE, 0, TFileEncoding::Utf16BENoBom);
    } else {
        text = FromWin1252(bytes);
        doc.understood = !bytes.contains('\0');
    }
    if (!doc.understood && forWrite)
        throw EIniFileException(
            QStringLiteral("O arquivo %1 não pôde ser lido como texto e não será regravado").arg(fileName));

    const QChar *p = text.constData();
    const qsizetype n = text.size();
    bool eolSeen = false;
    qsizetype i = 0;
    while (i < n) {
        qsizetype j = i;
        while (j < n && p[j] != u'\r' && p[j] != u'\n')
            ++j;
        doc.lines.push_back(classify(text.mid(i, j - i)));
        if (!eolSeen && j < n) {
            // keep the file's own line breaks
            eolSeen = true;
            if (p[j] == u'\n')
                doc.eol = QStringLiteral("\n");
            else if (j + 1 < n && p[j + 1] == u'\n')
                doc.eol = QStringLiteral("\r\n");
            else
                doc.eol = QStringLiteral("\r");
        }
        if (j < n && p[j] == u'\r')
            ++j;
        if (j < n && p[j] == u'\n')
            ++j;
        i = j;
    }
    return true;
}

void saveDoc(const QString &fileName, const TIniDoc &doc)
{
    QString text;
    for (const TIniLine &l : doc.lines) {
        text += l.text;
        text += doc.eol;
    }
    QByteArray bytes;
    switch (doc.encoding) {
    case TFileEncoding::Win1252: {
        QChar bad;
        if (!ToWin1252(text, bytes, &bad))
            throw EIniFileException(
                QStringLiteral("O caractere \"%1\" não pode ser gravado em %2 (WIN1252)").arg(bad).arg(fileName));
        break;
    }
    case TFileEncoding::Win1252Bom: {
        QChar bad;
        if (!ToWin1252(text, bytes, &bad))
            throw EIniFileException(
                QStringLiteral("O caractere \"%1\" não pode ser gravado em %2 (WIN1252)").arg(bad).arg(fileName));
        bytes.prepend("\xEF\xBB\xBF");
        break;
    }
    case TFileEncoding::Utf8Bom: bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8(); break;
    case TFileEncoding::Utf16LE:
    case TFileEncoding::Utf16LENoBom: {
        QStringEncoder enc(QStringEncoder::Utf16LE);
        bytes = QByteArray(enc.encode(text));
        if (enc.hasError())
            throw EIniFileException(QStringLiteral("Não foi possível gravar em %1").arg(fileName));
        if (doc.encoding == TFileEncoding::Utf16LE)
            bytes.prepend("\xFF\xFE");
        break;
    }
    case TFileEncoding::Utf16BE:
    case TFileEncoding::Utf16BENoBom: {
        QStringEncoder enc(QStringEncoder::Utf16BE);
        bytes = QByteArray(enc.encode(text));
        if (enc.hasError())
            throw EIniFileException(QStringLiteral("Não foi possível gravar em %1").arg(fileName));
        if (doc.encoding == TFileEncoding::Utf16BE)
            bytes.prepend("\xFE\xFF");
        break;
    }
    }
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EIniFileException(QStringLiteral("Não foi possível gravar em %1").arg(fileName));
}

// Read-modify-write of the same file from two threads must not lose either change.
std::mutex &writeMutex()
{
    static std::mutex m;
    return m;
}

bool hasLineBreak(const QString &s)
{
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
}

// Names and values that would split or hide lines are refused before anything is written.
void checkWritable(const QString &section, const QString &ident, const QString &value)
{
    if (hasLineBreak(section))
        throw EIniFileException(QStringLiteral("Nome de seção inválido para arquivo INI: \"%1\"").arg(section));
    const QString key = Trim(ident);
    if (hasLineBreak(ident) || ident.contains(QLatin1Char('=')) || key.startsWith(QLatin1Char(';')) ||
        key.startsWith(QLatin1Char('[')))
        throw EIniFileException(QStringLiteral("Nome de chave inválido para arquivo INI: \"%1\"").arg(ident));
    if (hasLineBreak(value))
        throw EIniFileException(
            QStringLiteral("O valor da chave \"%1\" tem quebra de linha e não pode ser gravado em arquivo INI")
                .arg(ident));
}

} // namespace

TIniFile::TIniFile(const QString &fileName) : FFileName(fileName)
{
}

QString TIniFile::ReadString(const QString &section, const QString &ident, const QString &defaultValue) const
{
    TIniDoc doc;
    if (!loadDoc(FFileName, doc, false))
        return defaultValue;
    const int header = doc.FindSection(section);
    if (header < 0)
        return defaultValue;
    const int key = doc.FindKey(header, ident);
    return key < 0 ? defaultValue : valueOf(doc.lines[key]);
}

int TIniFile::ReadInteger(const QString &section, const QString &ident, int defaultValue) const
{
    QString s = ReadString(section, ident, QString());
    if (s.size() > 2 && s[0] == u'0' && (s[1] == u'x' || s[1] == u'X'))
        s = QLatin1Char('$') + s.mid(2);
    return StrToIntDef(s, defaultValue);
}

bool TIniFile::ReadBool(const QString &section, const QString &ident, bool defaultValue) const
{
    const QString s = ReadString(section, ident, QString());
    if (SameText(s, QStringLiteral("True")))
        return true;
    if (SameText(s, QStringLiteral("False")))
        return false;
    return StrToIntDef(s, defaultValue ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString &section, const QString &ident, double defaultValue) const
{
    double v;
    return TryStrToFloat(ReadString(section, ident, QString()), v) ? v : defaultValue;
}

TDateTime TIniFile::ReadDate(const QString &section, const QString &ident, TDateTime defaultValue) const
{
    TDateTime v;
    return TryStrToDate(ReadString(section, ident, QString()), v) ? v : defaultValue;
}

TDateTime TIniFile::ReadDateTime(const QString &section, const QString &ident, TDateTime defaultValue) const
{
    TDateTime v;
    return TryStrToDateTime(ReadString(section, ident, QString()), v) ? v : defaultValue;
}

TDateTime TIniFile::ReadTime(const QString &section, const QString &ident, TDateTime defaultValue) const
{
    TDateTime v;
    return TryStrToTime(ReadString(section, ident, QString()), v) ? v : defaultValue;
}

void TIniFile::WriteString(const QString &section, const QString &ident, const QString &value)
{
    checkWritable(section, ident, value);
    std::lock_guard<std::mutex> lock(writeMutex());
    TIniDoc doc;
    loadDoc(FFileName, doc, true);
    const QString key = Trim(ident);
    int header = doc.FindSection(section);
    if (header < 0) {
        doc.lines.push_back(classify(QLatin1Char('[') + Trim(section) + QLatin1Char(']')));
        doc.lines.push_back(classify(key + QLatin1Char('=') + value));
    } else {
        const int at = doc.FindKey(header, ident);
        if (at >= 0) {
            // the key keeps its spelling in the file
            const QString text = doc.lines[at].name + QLatin1Char('=') + value;
            if (text == doc.lines[at].text)
                return;
            doc.lines[at] = classify(text);
        } else {
            // after the section's last key, ahead of blank lines and comments that precede the next one
            const int end = doc.SectionEnd(header);
            int pos = header + 1;
            for (int i = header + 1; i < end; ++i)
                if (doc.lines[i].kind == TIniLine::Key || doc.lines[i].kind == TIniLine::Other)
                    if (!Trim(doc.lines[i].text).isEmpty())
                        pos = i + 1;
            doc.lines.insert(doc.lines.begin() + pos, classify(key + QLatin1Char('=') + value));
        }
    }
    saveDoc(FFileName, doc);
}

void TIniFile::WriteInteger(const QString &section, const QString &ident, int value)
{
    WriteString(section, ident, IntToStr(value));
}

void TIniFile::WriteBool(const QString &section, const QString &ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::WriteFloat(const QString &section, const QString &ident, double value)
{
    WriteString(section, ident, FloatToStr(value));
}

void TIniFile::WriteDate(const QString &section, const QString &ident, TDateTime value)
{
    WriteString(section, ident, DateToStr(value));
}

void TIniFile::WriteDateTime(const QString &section, const QString &ident, TDateTime value)
{
    WriteString(section, ident, DateTimeToStr(value));
}

void TIniFile::WriteTime(const QString &section, const QString &ident, TDateTime value)
{
    WriteString(section, ident, TimeToStr(value));
}

bool TIniFile::SectionExists(const QString &section) const
{
    TStringList keys;
    ReadSection(section, keys);
    return keys.Count() > 0;
}

bool TIniFile::ValueExists(const QString &section, const QString &ident) const
{
    TIniDoc doc;
    if (!loadDoc(FFileName, doc, false))
        return false;
    const int header = doc.FindSection(section);
    return header >= 0 && doc.FindKey(header, ident) >= 0;
}

void TIniFile::ReadSection(const QString &section, TStringList &strings) const
{
    strings.Clear();
    TIniDoc doc;
    if (!loadDoc(FFileName, doc, false))
        return;
    const int header = doc.FindSection(section);
    if (header < 0)
        return;
    const int end = doc.SectionEnd(header);
    for (int i = header + 1; i < end; ++i)
        if (doc.lines[i].kind == TIniLine::Key)
            strings.Add(doc.lines[i].name);
}

void TIniFile::ReadSections(TStringList &strings) const
{
    strings.Clear();
    TIniDoc doc;
    if (!loadDoc(FFileName, doc, false))
        return;
    for (const TIniLine &l : doc.lines)
        if (l.kind == TIniLine::Section)
            strings.Add(l.name);
}

void TIniFile::ReadSectionValues(const QString &section, TStringList &strings) const
{
    strings.Clear();
    TIniDoc doc;
    if (!loadDoc(FFileName, doc, false))
        return;
    const int header = doc.FindSection(section);
    if (header < 0)
        return;
    const int end = doc.SectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (doc.lines[i].kind != TIniLine::Key)
            continue;
        // a repeated key shows the first one's value, as reading it does
        const int first = doc.FindKey(header, doc.lines[i].name);
        strings.Add(doc.lines[i].name + QLatin1Char('=') + valueOf(doc.lines[first]));
    }
}

void TIniFile::EraseSection(const QString &section)
{
    std::lock_guard<std::mutex> lock(writeMutex());
    TIniDoc doc;
    loadDoc(FFileName, doc, true);
    bool changed = false;
    for (int header = doc.FindSection(section); header >= 0; header = doc.FindSection(section)) {
        doc.lines.erase(doc.lines.begin() + header, doc.lines.begin() + doc.SectionEnd(header));
        changed = true;
    }
    if (changed)
        saveDoc(FFileName, doc);
}

void TIniFile::DeleteKey(const QString &section, const QString &ident)
{
    std::lock_guard<std::mutex> lock(writeMutex());
    TIniDoc doc;
    loadDoc(FFileName, doc, true);
    const int header = doc.FindSection(section);
    if (header < 0)
        return;
    bool changed = false;
    for (int at = doc.FindKey(header, ident); at >= 0; at = doc.FindKey(header, ident)) {
        doc.lines.erase(doc.lines.begin() + at);
        changed = true;
    }
    if (changed)
        saveDoc(FFileName, doc);
}

} // namespace Rtl
