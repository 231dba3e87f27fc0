#pragma once
// Stand-in for the Windows registry: keys and typed values kept in one JSON file per root key.
//
// Files live in the folder of the setting REGISTRY_DIR (environment variable PLOVANT_REGISTRY_DIR),
// by default $HOME/.local/share/plovant/registry. Every change is written at once, atomically, under a
// lock file, so several processes share the same keys. Key and value names are case-insensitive and
// keep the case they were created with; paths separate keys with backslashes. A key path deeper than 64
// levels raises ERegistryException before anything is written; a file of another shape, or one holding
// names that differ only in case, is reported as damaged and never rewritten. There is one view only
// (what Windows calls the 64-bit view).
#include "platform/rtl/Exception.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

class QJsonValue;

namespace Rtl {
class TDateTime;
class Currency;
} // namespace Rtl

namespace Registry {

enum class HKEY : quint8 {
    HKEY_CLASSES_ROOT,
    HKEY_CURRENT_USER,
    HKEY_LOCAL_MACHINE,
    HKEY_USERS,
    HKEY_CURRENT_CONFIG,
};
inline constexpr HKEY HKEY_CLASSES_ROOT = HKEY::HKEY_CLASSES_ROOT;
inline constexpr HKEY HKEY_CURRENT_USER = HKEY::HKEY_CURRENT_USER;
inline constexpr HKEY HKEY_LOCAL_MACHINE = HKEY::HKEY_LOCAL_MACHINE;
inline constexpr HKEY HKEY_USERS = HKEY::HKEY_USERS;
inline constexpr HKEY HKEY_CURRENT_CONFIG = HKEY::HKEY_CURRENT_CONFIG;

enum class TRegDataType : quint8 {
    REG_NONE, // the value does not exist
    REG_SZ,
    REG_EXPAND_SZ,
    REG_BINARY,
    REG_DWORD,
    REG_MULTI_SZ,
    REG_QWORD,
};

QString RootKeyName(HKEY root);          // "HKEY_LOCAL_MACHINE"
QString DataTypeName(TRegDataType type); // "REG_SZ"
QString RegistryDir();                   // folder of the files, without trailing separator

// Failures of the registry: a value read with another type, a write that could not be done,
// a damaged registry file.
class ERegistryException : public Rtl::Exception {
public:
    using Rtl::Exception::Exception;
    QString ClassName() const override { return QStringLiteral("ERegistryException"); }
};

// Access to the keys of one root, one current key at a time.
// A path starting with a backslash is taken from the root; any other path from the current key.
class TRegistry {
public:
    explicit TRegistry(HKEY root = HKEY_CURRENT_USER);
    ~TRegistry();
    TRegistry(const TRegistry &) = delete;
    TRegistry &operator=(const TRegistry &) = delete;

    HKEY RootKey() const { return FRootKey; }
    void setRootKey(HKEY root);  // closes the current key
    QString CurrentPath() const; // path of the current key below the root, "" when none is open
    bool ReadOnly() const { return FReadOnly; }

    // Opens `key`; with canCreate the key and its missing parents are created. False when the key is
    // absent (and not to be created) or could not be created.
    bool OpenKey(const QString &key, bool canCreate);
    bool OpenKeyReadOnly(const QString &key);
    void CloseKey();

    bool KeyExists(const QString &key) const;
    bool CreateKey(const QString &key); // true when the key exists afterwards
    bool DeleteKey(const QString &key); // deletes its sub-keys too; false when absent
    QStringList GetKeyNames() const;    // sub-keys of the current key
    bool HasSubKeys() const;

    bool ValueExists(const QString &name) const;
    bool DeleteValue(const QString &name);               // false when the value is absent
    TRegDataType GetDataType(const QString &name) const; // REG_NONE when absent
    int GetDataSize(const QString &name) const;          // bytes as Windows counts them, -1 when absent
    QStringList GetValueNames() const;

    // Readers raise ERegistryException when the value is absent or stored with another type.
    QString ReadString(const QString &name) const;          // REG_SZ or REG_EXPAND_SZ (not expanded)
    int ReadInteger(const QString &name) const;             // REG_DWORD
    qint64 ReadInt64(const QString &name) const;            // REG_QWORD
    bool ReadBool(const QString &name) const;               // REG_DWORD, non-zero is true
    double ReadFloat(const QString &name) const;            // REG_BINARY of 8 bytes
    Rtl::TDateTime ReadDateTime(const QString &name) const; // REG_BINARY of 8 bytes
    Rtl::Currency ReadCurrency(const QString &name) const;  // REG_BINARY of 8 bytes
    QByteArray ReadBinaryData(const QString &name) const;   // REG_BINARY
    QStringList ReadMultiString(const QString &name) const; // REG_MULTI_SZ

    // Writers raise ERegistryException when the key is read-only, gone, or the file cannot be written.
    void WriteString(const QString &name, const QString &value);
    void WriteExpandString(const QString &name, const QString &value);
    void WriteInteger(const QString &name, int value);
    void WriteInt64(const QString &name, qint64 value);
    void WriteBool(const QString &name, bool value);
    void WriteFloat(const QString &name, double value);
    void WriteDateTime(const QString &name, Rtl::TDateTime value);
    void WriteCurrency(const QString &name, Rtl::Currency value);
    void WriteBinaryData(const QString &name, const QByteArray &value);
    void WriteMultiString(const QString &name, const QStringList &value);

private:
    QStringList resolve(const QString &key) const; // raises when deeper than the limit
    [[noreturn]] void raiseTooDeep() const;
    QString fullName(const QStringList &path) const;
    struct RawValue;
    RawValue readRaw(const QString &name, TRegDataType wanted, int wantedSize = -1) const;
    void writeRaw(const QString &name, TRegDataType type, const QJsonValue &data);

    HKEY FRootKey;
    QStringList FCurrent;
    bool FOpen = false;
    bool FReadOnly = false;
};

} // namespace Registry
