#pragma once
// The database's code page: WIN1252 bytes <-> QString.
#include <QString>
#include <QByteArray>

namespace Rtl {

// Decodes WIN1252 bytes. The five bytes the code page leaves undefined map to the C1 controls.
QString FromWin1252(const char *data, qsizetype size);
inline QString FromWin1252(const QByteArray &bytes)
{
    return FromWin1252(bytes.constData(), bytes.size());
}

// Encodes to WIN1252. Returns false (and leaves `out` incomplete) when a character has no WIN1252 form;
// `badChar` then holds it.
bool ToWin1252(const QString &text, QByteArray &out, QChar *badChar = nullptr);

// As ToWin1252, raising Rtl::Exception naming the character that cannot be stored.
QByteArray ToWin1252OrThrow(const QString &text);

// True when every character of `text` has a WIN1252 form.
bool IsWin1252(const QString &text);

} // namespace Rtl
