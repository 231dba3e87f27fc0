#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>

namespace Rtl {

namespace {
const QString kLineBreak = QStringLiteral("\r\n");
}

void TStringList::CheckIndex(int index) const
{
    if (index < 0 || index >= FList.size())
        throw EStringListError(QStringLiteral("Índice da lista fora dos limites (%1)").arg(index));
}

int TStringList::CompareStrings(const QString &a, const QString &b) const
{
    return FCaseSensitive ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

const QString &TStringList::Strings(int index) const
{
    CheckIndex(index);
    return FList.at(index);
}

void TStringList::setStrings(int index, const QString &s)
{
    if (FSorted)
        throw EStringListError(QStringLiteral("Operação não permitida em lista ordenada"));
    CheckIndex(index);
    FList[index] = s;
}

int TStringList::Add(const QString &s)
{
    if (!FSorted) {
        FList.append(s);
        return static_cast<int>(FList.size()) - 1;
    }
    int index;
    if (Find(s, index)) {
        if (FDuplicates == dupIgnore)
            return index;
        if (FDuplicates == dupError)
            throw EStringListError(QStringLiteral("A lista não permite valores duplicados"));
    }
    FList.insert(index, s);
    return index;
}

void TStringList::AddStrings(const TStringList &other)
{
    AddStrings(other.FList);
}

void TStringList::AddStrings(const QStringList &lines)
{
    if (!FSorted) {
        FList.append(lines);
        return;
    }
    for (const QString &s : lines)
        Add(s);
}

void TStringList::Assign(const TStringList &other)
{
    if (&other == this)
        return;
    FList.clear();
    AddStrings(other.FList);
}

void TStringList::Insert(int index, const QString &s)
{
    if (FSorted)
        throw EStringListError(QStringLiteral("Operação não permitida em lista ordenada"));
    if (index < 0 || index > FList.size())
        throw EStringListError(QStringLiteral("Índice da lista fora dos limites (%1)").arg(index));
    FList.insert(index, s);
}

void TStringList::Delete(int index)
{
    CheckIndex(index);
    FList.removeAt(index);
}

void TStringList::Exchange(int index1, int index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    FList.swapItemsAt(index1, index2);
}

void TStringList::Move(int curIndex, int newIndex)
{
    if (curIndex == newIndex)
        return;
    CheckIndex(curIndex);
    CheckIndex(newIndex);
    const QString s = FList.at(curIndex);
    Delete(curIndex);
    Insert(newIndex, s);
}

int TStringList::IndexOf(const QString &s) const
{
    if (FSorted) {
        int index;
        return Find(s, index) ? index : -1;
    }
    for (qsizetype i = 0; i < FList.size(); ++i) {
        const QString &item = FList.at(i);
        if (FCaseSensitive ? AnsiCompareStr(item, s) == 0 : AnsiSameText(item, s))
            return static_cast<int>(i);
    }
    return -1;
}

bool TStringList::Find(const QString &s, int &index) const
{
    // Leftmost match, so duplicates accepted later go in front of their equals.
    int lo = 0, hi = static_cast<int>(FList.size()) - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = CompareStrings(FList.at(mid), s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0)
                found = true;
        }
    }
    index = lo;
    return found;
}

int TStringList::IndexOfName(const QString &name) const
{
    for (qsizetype i = 0; i < FList.size(); ++i) {
        const QString &item = FList.at(i);
        const qsizetype p = item.indexOf(FNameValueSeparator);
        if (p < 0 || p != name.size())
            continue;
        const QString n = item.left(p);
        if (FCaseSensitive ? AnsiCompareStr(n, name) == 0 : AnsiSameText(n, name))
            return static_cast<int>(i);
    }
    return -1;
}

QString TStringList::Text() const
{
    qsizetype total = 0;
    for (const QString &s : FList)
        total += s.size() + 2;
    QString r;
    r.reserve(total);
    for (const QString &s : FList) {
        r += s;
        r += kLineBreak;
    }
    return r;
}

void TStringList::setText(const QString &text)
{
    FList.clear();
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype j = i;
        while (j < n && p[j] != u'\r' && p[j] != u'\n')
            ++j;
        Add(text.mid(i, j - i));
        if (j < n && p[j] == u'\r')
            ++j;
        if (j < n && p[j] == u'\n')
            ++j;
        i = j;
    }
}

QString TStringList::GetDelimitedText(QChar delimiter, QChar quote, bool strict) const
{
    if (FList.size() == 1 && FList.at(0).isEmpty())
        return QString(2, quote);
    QString r;
    for (qsizetype i = 0; i < FList.size(); ++i) {
        const QString &s = FList.at(i);
        bool needsQuote = false;
        for (QChar c : s) {
            if (c == quote || c == delimiter || (!strict && c.unicode() <= u' ')) {
                needsQuote = true;
                break;
            }
        }
        if (i > 0)
            r += delimiter;
        r += needsQuote ? AnsiQuotedStr(s, quote) : s;
    }
    return r;
}

void TStringList::SetDelimitedText(const QString &text, QChar delimiter, QChar quote, bool strict)
{
    FList.clear();
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto isBlank = [&](qsizetype k) { return k < n && p[k].unicode() >= 1 && p[k].unicode() <= u' '; };
    if (!strict)
        while (isBlank(i))
            ++i;
    while (i < n) {
        QString item;
        if (p[i] == quote) {
            // Quoted item: doubled quotes stand for one; an unclosed quote runs to the end.
            ++i;
            while (i < n) {
                if (p[i] == quote) {
                    if (i + 1 < n && p[i + 1] == quote) {
                        item += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += p[i++];
            }
        } else {
            const qsizetype start = i;
            while (i < n && p[i] != delimiter && (strict || p[i].unicode() > u' '))
                ++i;
            item = text.mid(start, i - start);
        }
        Add(item);
        if (!strict)
            while (isBlank(i))
                ++i;
        if (i < n && p[i] == delimiter) {
            if (i + 1 == n)
                Add(QString()); // a trailing delimiter ends with an empty item
            ++i;
            if (!strict)
                while (isBlank(i))
                    ++i;
        }
    }
}

QString TStringList::CommaText() const
{
    return GetDelimitedText(QLatin1Char(','), QLatin1Char('"'), false);
}

void TStringList::setCommaText(const QString &text)
{
    SetDelimitedText(text, QLatin1Char(','), QLatin1Char('"'), false);
}

QString TStringList::DelimitedText() const
{
    return GetDelimitedText(FDelimiter, FQuoteChar, FStrictDelimiter);
}

void TStringList::setDelimitedText(const QString &text)
{
    SetDelimitedText(text, FDelimiter, FQuoteChar, FStrictDelimiter);
}

QString TStringList::Names(int index) const
{
    const QString &s = Strings(index);
    const qsizetype p = s.indexOf(FNameValueSeparator);
    return p < 0 ? QString() : s.left(p);
}

QString TStringList::Values(const QString &name) const
{
    const int i = IndexOfName(name);
    return i < 0 ? QString() : FList.at(i).mid(name.size() + 1);
}

void TStringList::setValues(const QString &name, const QString &value)
{
    const int i = IndexOfName(name);
    if (value.isEmpty()) {
        if (i >= 0)
            Delete(i);
        return;
    }
    const QString line = name + FNameValueSeparator + value;
    if (i < 0) {
        Add(line);
    } else if (FSorted) {
        Delete(i);
        Add(line);
    } else {
        FList[i] = line;
    }
}

QString TStringList::ValueFromIndex(int index) const
{
    const QString &s = Strings(index);
    const qsizetype p = s.indexOf(FNameValueSeparator);
    return p < 0 ? QString() : s.mid(p + 1);
}

void TStringList::setValueFromIndex(int index, const QString &value)
{
    const QString name = Names(index);
    if (value.isEmpty()) {
        Delete(index);
        return;
    }
    const QString line = name + FNameValueSeparator + value;
    if (FSorted) {
        Delete(index);
        Add(line);
    } else {
        FList[index] = line;
    }
}

void TStringList::setSorted(bool v)
{
    if (v == FSorted)
        return;
    if (v)
        Sort();
    FSorted = v;
}

void TStringList::setCaseSensitive(bool v)
{
    if (v == FCaseSensitive)
        return;
    FCaseSensitive = v;
    if (FSorted)
        Sort();
}

void TStringList::Sort()
{
    std::stable_sort(FList.begin(), FList.end(),
                     [this](const QString &a, const QString &b) { return CompareStrings(a, b) < 0; });
}

void TStringList::LoadFromFile(const QString &fileName, TEncoding encoding)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Não foi possível abrir o arquivo \"%1\". %2").arg(fileName, f.errorString()));
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw EFOpenError(QStringLiteral("Não foi possível ler o arquivo \"%1\". %2").arg(fileName, f.errorString()));
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    } else if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder dec(QStringDecoder::Utf16LE);
        text = dec.decode(QByteArrayView(bytes.constData() + 2, bytes.size() - 2));
    } else if (encoding == TEncoding::Ansi) {
        text = FromWin1252(bytes);
    } else {
        text = QString::fromUtf8(bytes);
    }
    setText(text);
}

void TStringList::SaveToFile(const QString &fileName, TEncoding encoding) const
{
    QByteArray bytes;
    if (encoding == TEncoding::Ansi) {
        bytes = ToWin1252OrThrow(Text());
    } else {
        if (encoding == TEncoding::UTF8)
            bytes = QByteArray("\xEF\xBB\xBF");
        bytes += Text().toUtf8();
    }
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EFCreateError(
            QStringLiteral("Não foi possível criar o arquivo \"%1\". %2").arg(fileName, f.errorString()));
}

} // namespace Rtl
