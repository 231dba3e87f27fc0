#pragma once
// Typed values and keys of the registry, one call at a time, with short forms under the suite's own key.
//
// Every operation comes in up to five forms that only differ in how the key is named:
//   A (root, sub-key, key name)  B (root, key path)  C (sub-key, key name)  D (key name)  E (no key)
// C, D and E work under HKEY_LOCAL_MACHINE; D and E under SOFTWARE\Korvel. A and C join the sub-key and
// the key name with one backslash. Forms with a root take it first, so no call is ambiguous.
// Dates and money are Rtl::TDateTime and Rtl::Currency: include their headers to use those forms.
#include "platform/registry/Registry.h"
#include <QByteArray>
#include <QString>

namespace Util::WindowsRegistry {

class TWindowsRegistryUtil {
public:
    static TWindowsRegistryUtil *get();

    // The suite's own key under HKEY_LOCAL_MACHINE.
    static constexpr const char *CHAVE_KORVEL = "SOFTWARE\\Korvel";

    // Key tests and key maintenance.
    bool KeyExists(Registry::HKEY pRootKey, const QString &pSubKey);
    bool KeyExists(const QString &pSubKey, const QString &pKeyName);
    bool KeyExists(const QString &pKeyName);
    bool CreateKey(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName);
    bool CreateKey(Registry::HKEY pRootKey, const QString &pSubKey);
    bool CreateKey(const QString &pSubKey, const QString &pKeyName);
    bool CreateKey(const QString &pKeyName);
    bool DeleteKey(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName);
    bool DeleteKey(Registry::HKEY pRootKey, const QString &pSubKey);
    bool DeleteKey(const QString &pSubKey, const QString &pKeyName);
    bool DeleteKey(const QString &pKeyName);

    // Value tests and deletion.
    bool ValueExists(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,
                     const QString &pValueName);
    bool ValueExists(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName);
    bool ValueExists(const QString &pSubKey, const QString &pKeyName, const QString &pValueName);
    bool ValueExists(const QString &pKeyName, const QString &pValueName);
    bool ValueExists(const QString &pValueName);
    bool DeleteValue(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,
                     const QString &pValueName);
    bool DeleteValue(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName);
    bool DeleteValue(const QString &pSubKey, const QString &pKeyName, const QString &pValueName);
    bool DeleteValue(const QString &pKeyName, const QString &pValueName);
    bool DeleteValue(const QString &pValueName);

    QString ReadString(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,
                       const QString &pValueName);
    QString ReadString(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName);
    QString ReadString(const QString &pSubKey, const QString &pKeyName, const QString &pValueName);
    QString ReadString(const QString &pKeyName, const QString &pValueName);
    QString ReadString(const QString &pValueName);

    int ReadInteger(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,
                    const QString &pValueName);
    int ReadInteger(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName);
    int ReadInteger(const QString &pSubKey, const QString &pKeyName, const QString &pValueName);
    int ReadInteger(const QString &pKeyName, const QString &pValueName);
    int ReadInteger(const QString &pValueName);

    bool ReadBool(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName, const QString &pValueName);
    bool ReadBool(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName);
    bool ReadBool(const QString &pSubKey, const QString &pKeyName, const QString &pValueName);
    bool ReadBool(const QString &pKeyName, const QString &pValueName);
    bool ReadBool(const QString &pValueName);

    double ReadFloat(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,
                     const QString &pValueName);
    double ReadFloat(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName);
    double ReadFloat(const QString &pSubKey, const QString &pKeyName, const QString &pValueName);
    double ReadFloat(const QString &pKeyName, const QString &pValueName);
    double ReadFloat(const QString &pValueName);

    Rtl::TDateTime ReadDateTime(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,
                                const QString &pValueName);
    Rtl::TDateTime ReadDateTime(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName);
    Rtl::TDateTime ReadDateTime(const QString &pSubKey, const QString &pKeyName, const QString &pValueName);
    Rtl::TDateTime ReadDateTime(const QString &pKeyName, const QString &pValueName);
    Rtl::TDateTime ReadDateTime(const QString &pValueName);

    Rtl::TDateTime ReadDate(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,
                            const QString &pValueName);
    Rtl::TDateTime ReadDate(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName);
    Rtl::TDateTime ReadDate(const QString &pSubKey, const QString &pKeyName, const QString &pValueName);
    Rtl::TDateTime ReadDate(const QString &pKeyName, const QString &pValueName);
    Rtl::TDateTime ReadDate(const QString &pValueName);

    Rtl::TDateTime ReadTime(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,
                            const QString &pValueName);
    Rtl::TDateTime ReadTime(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName);
    Rtl::TDateTime ReadTime(const QString &pSubKey, const QString &pKeyName, const QString &pValueName);
    Rtl::TDateTime ReadTime(const QString &pKeyName, const QString &pValueName);
    Rtl::TDateTime ReadTime(const QString &pValueName);

    Rtl::Currency ReadCurrency(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,
                               const QString &pValueName);
    Rtl::Currency ReadCurrency(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName);
    Rtl::Currency ReadCurrency(const QString &pSubKey, const QString &pKeyName, const QString &pValueName);
    Rtl::Currency ReadCurrency(const QString &pKeyName, const QString &pValueName);
    Rtl::Currency ReadCurrency(const QString &pValueName);

    QByteArray ReadBinaryData(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,
                              const QString &pValueName);
    QByteArray ReadBinaryData(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName);
    QByteArray ReadBinaryData(const QString &pSubKey, const QString &pKeyName, const QString &pValueName);
    QByteArray ReadBinaryData(const QString &pKeyName, const QString &pValueName);
    QByteArray ReadBinaryData(const QString &pValueName);

    void WriteString(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,
                     const QString &pValueName, const QString &pValue);
    void WriteString(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName, const QString &pValue);
    void WriteString(const QString &pSubKey, const QString &pKeyName, const QString &pValueName, const QString &pValue);
    void WriteString(const QString &pKeyName, const QString &pValueName, const QString &pValue);
    void WriteString(const QString &pValueName, const QString &pValue);

    void WriteExpandString(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,
                           const QString &pValueName, const QString &pValue);
    void WriteExpandString(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName,
                           const QString &pValue);
    void WriteExpandString(const QString &pSubKey, const QString &pKeyName, const QString &pValueName,
                           const QString &pValue);
    void WriteExpandString(const QString &pKeyName, const QString &pValueName, const QString &pValue);
    void WriteExpandString(const QString &pValueName, const QString &pValue);

    void WriteInteger(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,
                      const QString &pValueName, int pValue);
    void WriteInteger(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName, int pValue);
    void WriteInteger(const QString &pSubKey, const QString &pKeyName, const QString &pValueName, int pValue);
    void WriteInteger(const QString &pKeyName, const QString &pValueName, int pValue);
    void WriteInteger(const QString &pValueName, int pValue);

    void WriteBool(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName, const QString &pValueName,
                   bool pValue);
    void WriteBool(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName, bool pValue);
    void WriteBool(const QString &pSubKey, const QString &pKeyName, const QString &pValueName, bool pValue);
    void WriteBool(const QString &pKeyName, const QString &pValueName, bool pValue);
    void WriteBool(const QString &pValueName, bool pValue);

    void WriteFloat(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName, const QString &pValueName,
                    double pValue);
    void WriteFloat(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName, double pValue);
    void WriteFloat(const QString &pSubKey, const QString &pKeyName, const QString &pValueName, double pValue);
    void WriteFloat(const QString &pKeyName, const QString &pValueName, double pValue);
    void WriteFloat(const QString &pValueName, double pValue);

    void WriteDateTime(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,
                       const QString &pValueName, Rtl::TDateTime pValue);
    void WriteDateTime(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName,
                       Rtl::TDateTime pValue);
    void WriteDateTime(const QString &pSubKey, const QString &pKeyName, const QString &pValueName,
                       Rtl::TDateTime pValue);
    void WriteDateTime(const QString &pKeyName, const QString &pValueName, Rtl::TDateTime pValue);
    void WriteDateTime(const QString &pValueName, Rtl::TDateTime pValue);

    void WriteDate(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName, const QString &pValueName,
                   Rtl::TDateTime pValue);
    void WriteDate(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName, Rtl::TDateTime pValue);
    void WriteDate(const QString &pSubKey, const QString &pKeyName, const QString &pValueName, Rtl::TDateTime pValue);
    void WriteDate(const QString &pKeyName, const QString &pValueName, Rtl::TDateTime pValue);
    void WriteDate(const QString &pValueName, Rtl::TDateTime pValue);

    void WriteTime(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName, const QString &pValueName,
                   Rtl::TDateTime pValue);
    void WriteTime(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName, Rtl::TDateTime pValue);
    void WriteTime(const QString &pSubKey, const QString &pKeyName, const QString &pValueName, Rtl::TDateTime pValue);
    void WriteTime(const QString &pKeyName, const QString &pValueName, Rtl::TDateTime pValue);
    void WriteTime(const QString &pValueName, Rtl::TDateTime pValue);

    void WriteCurrency(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,
                       const QString &pValueName, Rtl::Currency pValue);
    void WriteCurrency(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName,
                       Rtl::Currency pValue);
    void WriteCurrency(const QString &pSubKey, const QString &pKeyName, const QString &pValueName,
                       Rtl::Currency pValue);
    void WriteCurrency(const QString &pKeyName, const QString &pValueName, Rtl::Currency pValue);
    void WriteCurrency(const QString &pValueName, Rtl::Currency pValue);

    void WriteBinaryData(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pKeyName,
                         const QString &pValueName, const QByteArray &pBuffer);
    void WriteBinaryData(Registry::HKEY pRootKey, const QString &pSubKey, const QString &pValueName,
                         const QByteArray &pBuffer);
    void WriteBinaryData(const QString &pSubKey, const QString &pKeyName, const QString &pValueName,
                         const QByteArray &pBuffer);
    void WriteBinaryData(const QString &pKeyName, const QString &pValueName, const QByteArray &pBuffer);
    void WriteBinaryData(const QString &pValueName, const QByteArray &pBuffer);

private:
    TWindowsRegistryUtil() = default;
};

} // namespace Util::WindowsRegistry
