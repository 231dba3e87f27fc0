#include "platform/registry/Registry.h"
#include "platform/os/Os.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>

namespace Registry {

namespace {

constexpr int kLockTimeoutMs = 10000;
constexpr double kMaxDword = 4294967295.0;
// Deepest key path kept: well below what the JSON reader accepts (two nesting levels per key).
constexpr int kMaxDepth = 64;

struct Value {
    QString name; // as created
    TRegDataType type = TRegDataType::REG_NONE;
    QJsonValue data;
};

struct Node {
    QString name;                                  // as created
    std::map<QString, std::unique_ptr<Node>> keys; // by folded name
    std::map<QString, Value> values;               // by folded name
};

QString fold(const QString &name)
{
    return name.toUpper();
}

const char *const kTypeNames[] = {"REG_NONE",  "REG_SZ",       "REG_EXPAND_SZ", "REG_BINARY",
                                  "REG_DWORD", "REG_MULTI_SZ", "REG_QWORD"};

bool typeFromName(const QString &text, TRegDataType &type)
{
    for (int i = 1; i < int(std::size(kTypeNames)); ++i) {
        if (text == QLatin1String(kTypeNames[i])) {
            type = static_cast<TRegDataType>(i);
            return true;
        }
    }
    return false;
}

bool validData(TRegDataType type, const QJsonValue &data)
{
    switch (type) {
    case TRegDataType::REG_SZ:
    case TRegDataType::REG_EXPAND_SZ: return data.isString();
    case TRegDataType::REG_DWORD: {
        if (!data.isDouble())
            return false;
        const double d = data.toDouble();
        return d >= 0 && d <= kMaxDword && d == std::floor(d);
    }
    case TRegDataType::REG_QWORD: {
        bool ok = false;
        data.toString().toULongLong(&ok);
        return data.isString() && ok;
    }
    case TRegDataType::REG_BINARY: {
        if (!data.isString())
            return false;
        return static_cast<bool>(
            QByteArray::fromBase64Encoding(data.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors));
    }
    case TRegDataType::REG_MULTI_SZ: {
        if (!data.isArray())
            return false;
        for (const QJsonValue &v : data.toArray())
            if (!v.isString())
                return false;
        return true;
    }
    case TRegDataType::REG_NONE: break;
    }
    return false;
}

int dataSize(const Value &v)
{
    switch (v.type) {
    case TRegDataType::REG_SZ:
    case TRegDataType::REG_EXPAND_SZ: return int((v.data.toString().size() + 1) * 2);
    case TRegDataType::REG_DWORD: return 4;
    case TRegDataType::REG_QWORD: return 8;
    case TRegDataType::REG_BINARY: return int(QByteArray::fromBase64(v.data.toString().toLatin1()).size());
    case TRegDataType::REG_MULTI_SZ: {
        qsizetype n = 1;
        for (const QJsonValue &s : v.data.toArray())
            n += s.toString().size() + 1;
        return int(n * 2);
    }
    case TRegDataType::REG_NONE: break;
    }
    return -1;
}

QString filePath(HKEY root)
{
    return RegistryDir() + QLatin1Char('/') + RootKeyName(root) + QStringLiteral(".json");
}

[[noreturn]] void raiseDamaged(const QString &file, const QString &reason)
{
    throw ERegistryException(QStringLiteral("O arquivo do registro \"%1\" está danificado: %2.").arg(file, reason));
}

// A member that must be an array when present; anything else makes the file damaged.
QJsonArray arrayMember(const QJsonObject &o, const char *member, const QString &file)
{
    const QJsonValue v = o.value(QLatin1String(member));
    if (v.isUndefined())
        return QJsonArray();
    if (!v.isArray())
        raiseDamaged(file, QStringLiteral("\"%1\" não é uma lista").arg(QLatin1String(member)));
    return v.toArray();
}

QJsonObject objectItem(const QJsonValue &item, const char *member, const QString &file)
{
    if (!item.isObject() || !item.toObject().value(QLatin1String("name")).isString())
        raiseDamaged(file, QStringLiteral("item sem nome em \"%1\"").arg(QLatin1String(member)));
    return item.toObject();
}

void nodeFromJson(const QJsonObject &o, Node &node, const QString &file, int depth)
{
    if (depth > kMaxDepth)
        raiseDamaged(file, QStringLiteral("chaves com mais de %1 níveis").arg(kMaxDepth));
    for (const QJsonValue &item : arrayMember(o, "values", file)) {
        const QJsonObject vo = objectItem(item, "values", file);
        Value v;
        v.name = vo.value(QLatin1String("name")).toString();
        if (!typeFromName(vo.value(QLatin1String("type")).toString(), v.type))
            raiseDamaged(file, QStringLiteral("tipo desconhecido no valor \"%1\"").arg(v.name));
        v.data = vo.value(QLatin1String("data"));
        if (!validData(v.type, v.data))
            raiseDamaged(file, QStringLiteral("dado inválido no valor \"%1\"").arg(v.name));
        // Names differing only in case would be one value here: report rather than drop one.
        auto [it, inserted] = node.values.try_emplace(fold(v.name));
        if (!inserted)
            raiseDamaged(file,
                         QStringLiteral("os valores \"%1\" e \"%2\" diferem só em maiúsculas e minúsculas")
                             .arg(it->second.name, v.name));
        it->second = std::move(v);
    }
    for (const QJsonValue &item : arrayMember(o, "keys", file)) {
        const QJsonObject ko = objectItem(item, "keys", file);
        auto child = std::make_unique<Node>();
        child->name = ko.value(QLatin1String("name")).toString();
        if (child->name.isEmpty() || child->name.contains(QLatin1Char('\\')))
            raiseDamaged(file, QStringLiteral("nome de chave inválido \"%1\"").arg(child->name));
        nodeFromJson(ko, *child, file, depth + 1);
        auto [it, inserted] = node.keys.try_emplace(fold(child->name));
        if (!inserted)
            raiseDamaged(file,
                         QStringLiteral("as chaves \"%1\" e \"%2\" diferem só em maiúsculas e minúsculas")
                             .arg(it->second->name, child->name));
        it->second = std::move(child);
    }
}

QJsonObject nodeToJson(const Node &node)
{
    QJsonObject o;
    if (!node.name.isEmpty())
        o.insert(QLatin1String("name"), node.name);
    QJsonArray values;
    for (const auto &[k, v] : node.values) {
        QJsonObject vo;
        vo.insert(QLatin1String("name"), v.name);
        vo.insert(QLatin1String("type"), DataTypeName(v.type));
        vo.insert(QLatin1String("data"), v.data);
        values.append(vo);
    }
    o.insert(QLatin1String("values"), values);
    QJsonArray keys;
    for (const auto &[k, child] : node.keys)
        keys.append(nodeToJson(*child));
    o.insert(QLatin1String("keys"), keys);
    return o;
}

// The whole tree of a root; an absent file is an empty root. A damaged file raises rather than being
// treated as empty, so that no write replaces it.
Node loadTree(HKEY root)
{
    Node tree;
    const QString path = filePath(root);
    QFile f(path);
    if (!f.exists())
        return tree;
    if (!f.open(QIODevice::ReadOnly))
        throw ERegistryException(
            QStringLiteral("Não foi possível ler o arquivo do registro \"%1\": %2.").arg(path, f.errorString()));
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError)
        raiseDamaged(path, err.errorString());
    if (!doc.isObject())
        raiseDamaged(path, QStringLiteral("o conteúdo não é um objeto JSON"));
    nodeFromJson(doc.object(), tree, path, 0);
    return tree;
}

bool saveTree(HKEY root, const Node &tree, QString &error)
{
    QJsonObject o = nodeToJson(tree);
    o.insert(QLatin1String("root"), RootKeyName(root));
    QSaveFile f(filePath(root));
    if (!f.open(QIODevice::WriteOnly)) {
        error = f.errorString();
        return false;
    }
    f.write(QJsonDocument(o).toJson(QJsonDocument::Indented));
    if (!f.commit()) {
        error = f.errorString();
        return false;
    }
    return true;
}

Node *findNode(Node &tree, const QStringList &path)
{
    Node *n = &tree;
    for (const QString &seg : path) {
        auto it = n->keys.find(fold(seg));
        if (it == n->keys.end())
            return nullptr;
        n = it->second.get();
    }
    return n;
}

Node *ensureNode(Node &tree, const QStringList &path, bool &created)
{
    Node *n = &tree;
    for (const QString &seg : path) {
        auto &slot = n->keys[fold(seg)];
        if (!slot) {
            slot = std::make_unique<Node>();
            slot->name = seg;
            created = true;
        }
        n = slot.get();
    }
    return n;
}

// Threads of this process take turns here; the lock file makes other processes take turns too.
QMutex &processMutex()
{
    static QMutex m;
    return m;
}

// Read-modify-write of one root. `change` returns whether it changed the tree; only then is it saved.
// False (with `error`) when the folder, the lock or the save fails.
template <class F> bool modify(HKEY root, F &&change, QString &error)
{
    QMutexLocker locker(&processMutex());
    const QString dir = RegistryDir();
    if (!QDir().mkpath(dir)) {
        error = QStringLiteral("não foi possível criar a pasta \"%1\"").arg(dir);
        return false;
    }
    QLockFile lock(dir + QLatin1Char('/') + RootKeyName(root) + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockTimeoutMs)) {
        error = QStringLiteral("o registro está bloqueado por outro processo");
        return false;
    }
    Node tree = loadTree(root);
    if (!change(tree))
        return true;
    return saveTree(root, tree, error);
}

QByteArray eightBytes(quint64 bits)
{
    QByteArray b(8, Qt::Uninitialized);
    qToLittleEndian(bits, b.data());
    return b;
}

quint64 fromEightBytes(const QByteArray &b)
{
    return qFromLittleEndian<quint64>(b.constData());
}

} // namespace

QString RootKeyName(HKEY root)
{
    switch (root) {
    case HKEY::HKEY_CLASSES_ROOT: return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY::HKEY_CURRENT_USER: return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY::HKEY_LOCAL_MACHINE: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case HKEY::HKEY_USERS: return QStringLiteral("HKEY_USERS");
    case HKEY::HKEY_CURRENT_CONFIG: return QStringLiteral("HKEY_CURRENT_CONFIG");
    }
    return QString();
}

QString DataTypeName(TRegDataType type)
{
    const int i = static_cast<int>(type);
    return i >= 0 && i < int(std::size(kTypeNames)) ? QLatin1String(kTypeNames[i]) : QString();
}

QString RegistryDir()
{
    QString dir = Os::Setting(QStringLiteral("REGISTRY_DIR"),
                              QDir::homePath() + QStringLiteral("/.local/share/plovant/registry"));
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

struct TRegistry::RawValue {
    TRegDataType type;
    QJsonValue data;
};

TRegistry::TRegistry(HKEY root) : FRootKey(root)
{
}

TRegistry::~TRegistry()
{
    CloseKey();
}

void TRegistry::setRootKey(HKEY root)
{
    CloseKey();
    FRootKey = root;
}

QString TRegistry::CurrentPath() const
{
    return FOpen ? FCurrent.join(QLatin1Char('\\')) : QString();
}

QStringList TRegistry::resolve(const QString &key) const
{
    if (key.count(QLatin1Char('\\')) > 4 * kMaxDepth) // cheap refusal before splitting a huge path
        raiseTooDeep();
    const QStringList segs = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    const QStringList path = key.startsWith(QLatin1Char('\\')) || !FOpen ? segs : FCurrent + segs;
    if (path.size() > kMaxDepth)
        raiseTooDeep();
    return path;
}

void TRegistry::raiseTooDeep() const
{
    throw ERegistryException(QStringLiteral("Caminho de chave com mais de %1 níveis no registro %2.")
                                 .arg(kMaxDepth)
                                 .arg(RootKeyName(FRootKey)));
}

QString TRegistry::fullName(const QStringList &path) const
{
    QString s = RootKeyName(FRootKey);
    if (!path.isEmpty())
        s += QLatin1Char('\\') + path.join(QLatin1Char('\\'));
    return s;
}

bool TRegistry::OpenKey(const QString &key, bool canCreate)
{
    const QStringList path = resolve(key);
    if (canCreate) {
        QString error;
        const bool ok = modify(
            FRootKey,
            [&](Node &tree) {
                bool created = false;
                ensureNode(tree, path, created);
                return created;
            },
            error);
        if (!ok)
            return false;
    } else {
        Node tree = loadTree(FRootKey);
        if (!findNode(tree, path))
            return false;
    }
    FCurrent = path;
    FOpen = true;
    FReadOnly = false;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const QString &key)
{
    const QStringList path = resolve(key);
    Node tree = loadTree(FRootKey);
    if (!findNode(tree, path))
        return false;
    FCurrent = path;
    FOpen = true;
    FReadOnly = true;
    return true;
}

void TRegistry::CloseKey()
{
    FCurrent.clear();
    FOpen = false;
    FReadOnly = false;
}

bool TRegistry::KeyExists(const QString &key) const
{
    Node tree = loadTree(FRootKey);
    return findNode(tree, resolve(key)) != nullptr;
}

bool TRegistry::CreateKey(const QString &key)
{
    const QStringList path = resolve(key);
    QString error;
    return modify(
        FRootKey,
        [&](Node &tree) {
            bool created = false;
            ensureNode(tree, path, created);
            return created;
        },
        error);
}

bool TRegistry::DeleteKey(const QString &key)
{
    const QStringList path = resolve(key);
    if (path.isEmpty())
        return false; // a root is not deleted
    bool existed = false;
    QString error;
    const bool ok = modify(
        FRootKey,
        [&](Node &tree) {
            Node *parent = findNode(tree, path.mid(0, path.size() - 1));
            existed = parent && parent->keys.erase(fold(path.last())) > 0;
            return existed;
        },
        error);
    return ok && existed;
}

QStringList TRegistry::GetKeyNames() const
{
    QStringList names;
    Node tree = loadTree(FRootKey);
    if (const Node *n = findNode(tree, FOpen ? FCurrent : QStringList()))
        for (const auto &[k, child] : n->keys)
            names << child->name;
    return names;
}

bool TRegistry::HasSubKeys() const
{
    return !GetKeyNames().isEmpty();
}

bool TRegistry::ValueExists(const QString &name) const
{
    return GetDataType(name) != TRegDataType::REG_NONE;
}

bool TRegistry::DeleteValue(const QString &name)
{
    if (FReadOnly)
        return false;
    bool existed = false;
    QString error;
    const bool ok = modify(
        FRootKey,
        [&](Node &tree) {
            Node *n = findNode(tree, FCurrent);
            existed = n && n->values.erase(fold(name)) > 0;
            return existed;
        },
        error);
    return ok && existed;
}

TRegDataType TRegistry::GetDataType(const QString &name) const
{
    Node tree = loadTree(FRootKey);
    if (const Node *n = findNode(tree, FCurrent)) {
        auto it = n->values.find(fold(name));
        if (it != n->values.end())
            return it->second.type;
    }
    return TRegDataType::REG_NONE;
}

int TRegistry::GetDataSize(const QString &name) const
{
    Node tree = loadTree(FRootKey);
    if (const Node *n = findNode(tree, FCurrent)) {
        auto it = n->values.find(fold(name));
        if (it != n->values.end())
            return dataSize(it->second);
    }
    return -1;
}

QStringList TRegistry::GetValueNames() const
{
    QStringList names;
    Node tree = loadTree(FRootKey);
    if (const Node *n = findNode(tree, FCurrent))
        for (const auto &[k, v] : n->values)
            names << v.name;
    return names;
}

TRegistry::RawValue TRegistry::readRaw(const QString &name, TRegDataType wanted, int wantedSize) const
{
    Node tree = loadTree(FRootKey);
    const Node *n = findNode(tree, FCurrent);
    if (!n)
        throw ERegistryException(QStringLiteral("A chave \"%1\" não existe.").arg(fullName(FCurrent)));
    auto it = n->values.find(fold(name));
    if (it == n->values.end())
        throw ERegistryException(
            QStringLiteral("O valor \"%1\" não existe na chave \"%2\".").arg(name, fullName(FCurrent)));
    const Value &v = it->second;
    const bool typeOk = v.type == wanted || (wanted == TRegDataType::REG_SZ && v.type == TRegDataType::REG_EXPAND_SZ);
    const int size = dataSize(v);
    if (!typeOk || (wantedSize >= 0 && size != wantedSize)) {
        QString stored = DataTypeName(v.type);
        QString asked = DataTypeName(wanted);
        if (wantedSize >= 0) {
            if (typeOk)
                stored += QStringLiteral(" de %1 bytes").arg(size);
            asked += QStringLiteral(" de %1 bytes").arg(wantedSize);
        }
        throw ERegistryException(
            QStringLiteral(
                "Tipo de dado inválido: o valor \"%1\" da chave \"%2\" está gravado como %3 e foi lido como %4.")
                .arg(name, fullName(FCurrent), stored, asked));
    }
    return RawValue{v.type, v.data};
}

void TRegistry::writeRaw(const QString &name, TRegDataType type, const QJsonValue &data)
{
    const QString where = fullName(FCurrent);
    if (FReadOnly)
        throw ERegistryException(
            QStringLiteral(
                "Não foi possível gravar o valor \"%1\" na chave \"%2\": a chave foi aberta somente para leitura.")
                .arg(name, where));
    bool gone = false;
    QString error;
    const bool ok = modify(
        FRootKey,
        [&](Node &tree) {
            Node *n = findNode(tree, FCurrent);
            if (!n) {
                gone = true;
                return false;
            }
            Value &v = n->values[fold(name)];
            if (v.name.isEmpty())
                v.name = name; // an existing value keeps the case it was created with
            v.type = type;
            v.data = data;
            return true;
        },
        error);
    if (gone)
        error = QStringLiteral("a chave não existe mais");
    if (!ok || gone)
        throw ERegistryException(
            QStringLiteral("Não foi possível gravar o valor \"%1\" na chave \"%2\": %3.").arg(name, where, error));
}

QString TRegistry::ReadString(const QString &name) const
{
    return readRaw(name, TRegDataType::REG_SZ).data.toString();
}

int TRegistry::ReadInteger(const QString &name) const
{
    return static_cast<int>(static_cast<quint32>(readRaw(name, TRegDataType::REG_DWORD).data.toDouble()));
}

qint64 TRegistry::ReadInt64(const QString &name) const
{
    return static_cast<qint64>(readRaw(name, TRegDataType::REG_QWORD).data.toString().toULongLong());
}

bool TRegistry::ReadBool(const QString &name) const
{
    return ReadInteger(name) != 0;
}

QByteArray TRegistry::ReadBinaryData(const QString &name) const
{
    return QByteArray::fromBase64(readRaw(name, TRegDataType::REG_BINARY).data.toString().toLatin1());
}

double TRegistry::ReadFloat(const QString &name) const
{
    const QByteArray b = QByteArray::fromBase64(readRaw(name, TRegDataType::REG_BINARY, 8).data.toString().toLatin1());
    const quint64 bits = fromEightBytes(b);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

Rtl::TDateTime TRegistry::ReadDateTime(const QString &name) const
{
    return Rtl::TDateTime(ReadFloat(name));
}

Rtl::Currency TRegistry::ReadCurrency(const QString &name) const
{
    const QByteArray b = QByteArray::fromBase64(readRaw(name, TRegDataType::REG_BINARY, 8).data.toString().toLatin1());
    return Rtl::Currency::FromRaw(static_cast<qint64>(fromEightBytes(b)));
}

QStringList TRegistry::ReadMultiString(const QString &name) const
{
    QStringList list;
    for (const QJsonValue &v : readRaw(name, TRegDataType::REG_MULTI_SZ).data.toArray())
        list << v.toString();
    return list;
}

void TRegistry::WriteString(const QString &name, const QString &value)
{
    writeRaw(name, TRegDataType::REG_SZ, value);
}

void TRegistry::WriteExpandString(const QString &name, const QString &value)
{
    writeRaw(name, TRegDataType::REG_EXPAND_SZ, value);
}

void TRegistry::WriteInteger(const QString &name, int value)
{
    writeRaw(name, TRegDataType::REG_DWORD, static_cast<double>(static_cast<quint32>(value)));
}

void TRegistry::WriteInt64(const QString &name, qint64 value)
{
    writeRaw(name, TRegDataType::REG_QWORD, QString::number(static_cast<quint64>(value)));
}

void TRegistry::WriteBool(const QString &name, bool value)
{
    WriteInteger(name, value ? 1 : 0);
}

void TRegistry::WriteBinaryData(const QString &name, const QByteArray &value)
{
    writeRaw(name, TRegDataType::REG_BINARY, QString::fromLatin1(value.toBase64()));
}

void TRegistry::WriteFloat(const QString &name, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    WriteBinaryData(name, eightBytes(bits));
}

void TRegistry::WriteDateTime(const QString &name, Rtl::TDateTime value)
{
    WriteFloat(name, value.Value());
}

void TRegistry::WriteCurrency(const QString &name, Rtl::Currency value)
{
    WriteBinaryData(name, eightBytes(static_cast<quint64>(value.Raw())));
}

void TRegistry::WriteMultiString(const QString &name, const QStringList &value)
{
    writeRaw(name, TRegDataType::REG_MULTI_SZ, QJsonArray::fromStringList(value));
}

} // namespace Registry
