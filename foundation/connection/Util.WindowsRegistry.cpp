#include "foundation/connection/Util.WindowsRegistry.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"

namespace Util::WindowsRegistry {

using Registry::HKEY;
using Registry::HKEY_LOCAL_MACHINE;
using Registry::TRegistry;

namespace {

QString JuntaChave(const QString &pSubKey, const QString &pKeyName)
{
    if (pSubKey.endsWith(QLatin1Char('\\')))
        return pSubKey + pKeyName;
    return pSubKey + QLatin1Char('\\') + pKeyName;
}

QString ChaveKorvel(const QString &pKeyName)
{
    return QLatin1String(TWindowsRegistryUtil::CHAVE_KORVEL) + QLatin1Char('\\') + pKeyName;
}

// Opens the key for reading, checks the value and hands the open registry to `ler`.
template <class F> auto Le(HKEY pRootKey, const QString &pSubKey, const QString &pValueName, F &&ler)
{
    TRegistry reg(pRootKey);
    if (!reg.OpenKeyReadOnly(pSubKey))
        throw Rtl::Exception(QStringLiteral("A chave \"%1\" não pôde ser aberta.").arg(pSubKey));
    if (!reg.ValueExists(pValueName))
        throw Rtl::Exception(QStringLiteral("O valor \"%1\" não existe na chave \"%2\".").arg(pValueName, pSubKey));
    auto result = ler(reg);
    reg.CloseKey();
    return result;
}

// Opens the key for writing, creating it and its parents, and hands the open registry to `grava`.
template <class F> void Grava(HKEY pRootKey, const QString &pSubKey, F &&grava)
{
    TRegistry reg(pRootKey);
    if (!reg.OpenKey(pSubKey, true))
        throw Rtl::Exception(QStringLiteral("A chave \"%1\" não pôde ser criada/aberta.").arg(pSubKey));
    grava(reg);
    reg.CloseKey();
}

} // namespace

TWindowsRegistryUtil *TWindowsRegistryUtil::get()
{
    static TWindowsRegistryUtil instance;
    return &instance;
}

// ---- form B: the one that does the work ----

bool TWindowsRegistryUtil::KeyExists(HKEY pRootKey, const QString &pSubKey)
{
    TRegistry reg(pRootKey);
    return reg.KeyExists(pSubKey);
}

bool TWindowsRegistryUtil::CreateKey(HKEY pRootKey, const QString &pSubKey)
{
    TRegistry reg(pRootKey);
    const bool ok = reg.OpenKey(pSubKey, true);
    reg.CloseKey();
    return ok;
}

bool TWindowsRegistryUtil::DeleteKey(HKEY pRootKey, const QString &pSubKey)
{
    TRegistry reg(pRootKey);
    return reg.DeleteKey(pSubKey);
}

bool TWindowsRegistryUtil::ValueExists(HKEY pRootKey, const QString &pSubKey, const QString &pValueName)
{
    TRegistry reg(pRootKey);
    return reg.OpenKeyReadOnly(pSubKey) && reg.ValueExists(pValueName);
}

bool TWindowsRegistryUtil::DeleteValue(HKEY pRootKey, const QString &pSubKey, const QString &pValueName)
{
    TRegistry reg(pRootKey);
    if (!reg.OpenKey(pSubKey, true))
        return false;
    reg.DeleteValue(pValueName);
    reg.CloseKey();
    return true;
}

QString TWindowsRegistryUtil::ReadString(HKEY pRootKey, const QString &pSubKey, const QString &pValueName)
{
    return Le(pRootKey, pSubKey, pValueName, [&](TRegistry &reg) { return reg.ReadString(pValueName); });
}

int TWindowsRegistryUtil::ReadInteger(HKEY pRootKey, const QString &pSubKey, const QString &pValueName)
{
    return Le(pRootKey, pSubKey, pValueName, [&](TRegistry &reg) { return reg.ReadInteger(pValueName); });
}

bool TWindowsRegistryUtil::ReadBool(HKEY pRootKey, const QString &pSubKey, const QString &pValueName)
{
    return Le(pRootKey, pSubKey, pValueName, [&](TRegistry &reg) { return reg.ReadBool(pValueName); });
}

double TWindowsRegistryUtil::ReadFloat(HKEY pRootKey, const QString &pSubKey, const QString &pValueName)
{
    return Le(pRootKey, pSubKey, pValueName, [&](TRegistry &reg) { return reg.ReadFloat(pValueName); });
}

Rtl::TDateTime TWindowsRegistryUtil::ReadDateTime(HKEY pRootKey, const QString &pSubKey, const QString &pValueName)
{
    return Le(pRootKey, pSubKey, pValueName, [&](TRegistry &reg) { return reg.ReadDateTime(pValueName); });
}

Rtl::TDateTime TWindowsRegistryUtil::ReadDate(HKEY pRootKey, const QString &pSubKey, const QString &pValueName)
{
    return Le(pRootKey, pSubKey, pValueName,
              [&](TRegistry &reg) { return Rtl::TDateTime(reg.ReadDateTime(pValueName).DatePart()); });
}

Rtl::TDateTime TWindowsRegistryUtil::ReadTime(HKEY pRootKey, const QString &pSubKey, const QString &pValueName)
{
    return Le(pRootKey, pSubKey, pValueName,
              [&](TRegistry &reg) { return Rtl::TDateTime(reg.ReadDateTime(pValueName).TimePart()); });
}

Rtl::Currency TWindowsRegistryUtil::ReadCurrency(HKEY pRootKey, const QString &pSubKey, const QString &pValueName)
{
    return Le(pRootKey, pSubKey, pValueName, [&](TRegistry &reg) { return reg.ReadCurrency(pValueName); });
}

QByteArray TWindowsRegistryUtil::ReadBinaryData(HKEY pRootKey, const QString &pSubKey, const QString &pValueName)
{
    return Le(pRootKey, pSubKey, pValueName, [&](TRegistry &reg) { return reg.ReadBinaryData(pValueName); });
}

void TWindowsRegistryUtil::WriteString(HKEY pRootKey, const QString &pSubKey, const QString &pValueName,
                                       const QString &pValue)
{
    Grava(pRootKey, pSubKey, [&](TRegistry &reg) { reg.WriteString(pValueName, pValue); });
}

void TWindowsRegistryUtil::WriteExpandString(HKEY pRootKey, const QString &pSubKey, const QString &pValueName,
                                             const QString &pValue)
{
    Grava(pRootKey, pSubKey, [&](TRegistry &reg) { reg.WriteExpandString(pValueName, pValue); });
}

void TWindowsRegistryUtil::WriteInteger(HKEY pRootKey, const QString &pSubKey, const QString &pValueName, int pValue)
{
    Grava(pRootKey, pSubKey, [&](TRegistry &reg) { reg.WriteInteger(pValueName, pValue); });
}

void TWindowsRegistryUtil::WriteBool(HKEY pRootKey, const QString &pSubKey, const QString &pValueName, bool pValue)
{
    Grava(pRootKey, pSubKey, [&](TRegistry &reg) { reg.WriteBool(pValueName, pValue); });
}

void TWindowsRegistryUtil::WriteFloat(HKEY pRootKey, const QString &pSubKey, const QString &pValueName, double pValue)
{
    Grava(pRootKey, pSubKey, [&](TRegistry &reg) { reg.WriteFloat(pValueName, pValue); });
}

void TWindowsRegistryUtil::WriteDateTime(HKEY pRootKey, const QString &pSubKey, const QString &pValueName,
                                         Rtl::TDateTime pValue)
{
    Grava(pRootKey, pSubKey, [&](TRegistry &reg) { reg.WriteDateTime(pValueName, pValue); });
}

void TWindowsRegistryUtil::WriteDate(HKEY pRootKey, const QString &pSubKey, const QString &pValueName,
                                     Rtl::TDateTime pValue)
{
    Grava(pRootKey, pSubKey, [&](TRegistry &reg) { reg.WriteDateTime(pValueName, pValue); });
}

void TWindowsRegistryUtil::WriteTime(HKEY pRootKey, const QString &pSubKey, const QString &pValueName,
                                     Rtl::TDateTime pValue)
{
    Grava(pRootKey, pSubKey, [&](TRegistry &reg) { reg.WriteDateTime(pValueName, pValue); });
}

void TWindowsRegistryUtil::WriteCurrency(HKEY pRootKey, const QString &pSubKey, const QString &pValueName,
                                         Rtl::Currency pValue)
{
    Grava(pRootKey, pSubKey, [&](TRegistry &reg) { reg.WriteCurrency(pValueName, pValue); });
}

void TWindowsRegistryUtil::WriteBinaryData(HKEY pRootKey, const QString &pSubKey, const QString &pValueName,
                                           const QByteArray &pBuffer)
{
    Grava(pRootKey, pSubKey, [&](TRegistry &reg) { reg.WriteBinaryData(pValueName, pBuffer); });
}

// ---- forms A, C, D and E: build the key path and call form B ----

#define KEY_FORMS_ACD(Name)                                                                                            \
    bool TWindowsRegistryUtil::Name(HKEY pRootKey, const QString &pSubKey, const QString &pKeyName)                    \
    {                                                                                                                  \
        return Name(pRootKey, JuntaChave(pSubKey, pKeyName));                                                          \
    }                                                                                                                  \
    KEY_FORMS_CD(Name)

#define KEY_FORMS_CD(Name)                                                                                             \
    bool TWindowsRegistryUtil::Name(const QString &pSubKey, const QString &pKeyName)                                   \
    {                                                                                                                  \
        return Name(HKEY_LOCAL_MACHINE, JuntaChave(pSubKey, pKeyName));                                                \
    }                                                                                                                  \
    bool TWindowsRegistryUtil::Name(const QString &pKeyName)                                                           \
    {                                                                                                                  \
        return Name(HKEY_LOCAL_MACHINE, ChaveKorvel(pKeyName));                                                        \
    }

#define VALUE_FORMS(Type, Name)                                                                                        \
    Type TWindowsRegistryUtil::Name(HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,                    \
                                    const QString &pValueName)                                                         \
    {                                                                                                                  \
        return Name(pRootKey, JuntaChave(pSubKey, pKeyName), pValueName);                                              \
    }                                                                                                                  \
    Type TWindowsRegistryUtil::Name(const QString &pSubKey, const QString &pKeyName, const QString &pValueName)        \
    {                                                                                                                  \
        return Name(HKEY_LOCAL_MACHINE, JuntaChave(pSubKey, pKeyName), pValueName);                                    \
    }                                                                                                                  \
    Type TWindowsRegistryUtil::Name(const QString &pKeyName, const QString &pValueName)                                \
    {                                                                                                                  \
        return Name(HKEY_LOCAL_MACHINE, ChaveKorvel(pKeyName), pValueName);                                            \
    }                                                                                                                  \
    Type TWindowsRegistryUtil::Name(const QString &pValueName)                                                         \
    {                                                                                                                  \
        return Name(HKEY_LOCAL_MACHINE, QLatin1String(CHAVE_KORVEL), pValueName);                                      \
    }

#define WRITER_FORMS(Name, ArgType, Arg)                                                                               \
    void TWindowsRegistryUtil::Name(HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,                    \
                                    const QString &pValueName, ArgType Arg)                                            \
    {                                                                                                                  \
        Name(pRootKey, JuntaChave(pSubKey, pKeyName), pValueName, Arg);                                                \
    }                                                                                                                  \
    void TWindowsRegistryUtil::Name(const QString &pSubKey, const QString &pKeyName, const QString &pValueName,        \
                                    ArgType Arg)                                                                       \
    {                                                                                                                  \
        Name(HKEY_LOCAL_MACHINE, JuntaChave(pSubKey, pKeyName), pValueName, Arg);                                      \
    }                                                                                                                  \
    void TWindowsRegistryUtil::Name(const QString &pKeyName, const QString &pValueName, ArgType Arg)                   \
    {                                                                                                                  \
        Name(HKEY_LOCAL_MACHINE, ChaveKorvel(pKeyName), pValueName, Arg);                                              \
    }                                                                                                                  \
    void TWindowsRegistryUtil::Name(const QString &pValueName, ArgType Arg)                                            \
    {                                                                                                                  \
        Name(HKEY_LOCAL_MACHINE, QLatin1String(CHAVE_KORVEL), pValueName, Arg);                                        \
    }

KEY_FORMS_CD(KeyExists)
KEY_FORMS_ACD(CreateKey)
KEY_FORMS_ACD(DeleteKey)

VALUE_FORMS(bool, ValueExists)
VALUE_FORMS(bool, DeleteValue)
VALUE_FORMS(QString, ReadString)
VALUE_FORMS(int, ReadInteger)
VALUE_FORMS(bool, ReadBool)
VALUE_FORMS(double, ReadFloat)
VALUE_FORMS(Rtl::TDateTime, ReadDateTime)
VALUE_FORMS(Rtl::TDateTime, ReadDate)
VALUE_FORMS(Rtl::TDateTime, ReadTime)
VALUE_FORMS(Rtl::Currency, ReadCurrency)
VALUE_FORMS(QByteArray, ReadBinaryData)

WRITER_FORMS(WriteString, const QString &, pValue)
WRITER_FORMS(WriteExpandString, const QString &, pValue)
WRITER_FORMS(WriteInteger, int, pValue)
WRITER_FORMS(WriteBool, bool, pValue)
WRITER_FORMS(WriteFloat, double, pValue)
WRITER_FORMS(WriteDateTime, Rtl::TDateTime, pValue)
WRITER_FORMS(WriteDate, Rtl::TDateTime, pValue)
WRITER_FORMS(WriteTime, Rtl::TDateTime, pValue)
WRITER_FORMS(WriteCurrency, Rtl::Currency, pValue)
WRITER_FORMS(WriteBinaryData, const QByteArray &, pBuffer)

#undef KEY_FORMS_ACD
#undef KEY_FORMS_CD
#undef VALUE_FORMS
#undef WRITER_FORMS

} // namespace Util::WindowsRegistry
