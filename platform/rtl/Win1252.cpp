#include "platform/rtl/Win1252.h"
#include "platform/rtl/Exception.h"

namespace Rtl {

namespace {
// 0x80..0x9F of WIN1252; undefined positions keep their C1 code point.
const char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

inline int encodeOne(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}
} // namespace

QString FromWin1252(const char *data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = static_cast<unsigned char>(data[i]);
        d[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    }
    return out;
}

bool ToWin1252(const QString &text, QByteArray &out, QChar *badChar)
{
    out.resize(text.size());
    char *d = out.data();
    const QChar *s = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = encodeOne(s[i].unicode());
        if (b < 0) {
            if (badChar)
                *badChar = s[i];
            return false;
        }
        d[i] = static_cast<char>(b);
    }
    return true;
}

QByteArray ToWin1252OrThrow(const QString &text)
{
    QByteArray out;
    QChar bad;
    if (!ToWin1252(text, out, &bad))
        throw Exception(
            QStringLiteral("O texto contém o caractere \"%1\" (U+%2), que o banco de dados (WIN1252) não aceita.")
                .arg(bad)
                .arg(QString::number(bad.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'))));
    return out;
}

bool IsWin1252(const QString &text)
{
    for (QChar c : text)
        if (encodeOne(c.unicode()) < 0)
            return false;
    return true;
}

} // namespace Rtl
