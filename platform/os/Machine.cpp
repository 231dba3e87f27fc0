#include "platform/os/Machine.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QThread>
#include <pwd.h>
#include <unistd.h>

namespace Os {

namespace {

QMutex &RootMutex()
{
    static QMutex m;
    return m;
}
QString &RootOverride()
{
    static QString r;
    return r;
}

// A path of the system tree, under the root tests may move.
QString Sys(const QString &path)
{
    const QString root = SystemRoot();
    return root == QLatin1String("/") ? path : root + path.mid(1);
}

QByteArray ReadFile(const QString &path, qint64 max = 1 << 20)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.read(max);
}

bool ReadText(const QString &path, QString &text)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    text = QString::fromUtf8(f.read(4 << 20));
    return true;
}

QString FirstLine(const QString &path)
{
    const QByteArray b = ReadFile(path, 4096);
    const qsizetype nl = b.indexOf('\n');
    return QString::fromUtf8(nl < 0 ? b : b.left(nl)).trimmed();
}

// Printable ASCII only, trimmed: serials come padded with blanks and sometimes with zero bytes.
QString CleanSerial(const QByteArray &raw)
{
    QString s;
    for (char c : raw)
        if (c >= ' ' && c < 127)
            s += QLatin1Char(c);
    return s.trimmed();
}

// The whole disk behind a block device name (a partition, a mapped device, or a disk itself).
QString WholeDisk(const QString &name, int depth = 0)
{
    if (name.isEmpty() || depth > 8)
        return QString();
    const QString classe = Sys(QStringLiteral("/sys/class/block/")) + name;
    if (!QFileInfo::exists(classe))
        return QString();
    if (QFileInfo::exists(classe + QStringLiteral("/partition"))) {
        const QString canonico = QFileInfo(classe).canonicalFilePath();
        return WholeDisk(QFileInfo(QFileInfo(canonico).absolutePath()).fileName(), depth + 1);
    }
    const QStringList escravos =
        QDir(classe + QStringLiteral("/slaves")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    if (!escravos.isEmpty())
        return WholeDisk(escravos.first(), depth + 1);
    return QFileInfo::exists(classe + QStringLiteral("/device")) ? name : QString();
}

// Mount source ("/dev/vda1") and device number ("254:1") of the root file system.
void RootMount(QString &source, QString &device)
{
    const QString mountinfo = QString::fromUtf8(ReadFile(Sys(QStringLiteral("/proc/self/mountinfo"))));
    for (const QString &linha : mountinfo.split(QLatin1Char('\n'))) {
        const QStringList campos = linha.split(QLatin1Char(' '));
        const qsizetype traco = campos.indexOf(QStringLiteral("-"));
        if (campos.size() < 5 || campos.at(4) != QLatin1String("/") || traco < 0 || traco + 2 >= campos.size())
            continue;
        device = campos.at(2); // the last mount on "/" is the one in use
        source = campos.at(traco + 2);
    }
}

QString RootDisk()
{
    QString source, device;
    RootMount(source, device);
    if (!device.isEmpty()) {
        const QString porNumero = QFileInfo(Sys(QStringLiteral("/sys/dev/block/")) + device).canonicalFilePath();
        if (!porNumero.isEmpty()) {
            const QString disco = WholeDisk(QFileInfo(porNumero).fileName());
            if (!disco.isEmpty())
                return disco;
        }
    }
    if (source.startsWith(QLatin1String("/dev/"))) {
        QString nome = QFileInfo(Sys(source)).canonicalFilePath();
        nome = nome.isEmpty() ? QFileInfo(source).fileName() : QFileInfo(nome).fileName();
        return WholeDisk(nome);
    }
    return QString();
}

QString FirstFixedDisk()
{
    static const QStringList virtuais = {QStringLiteral("loop"), QStringLiteral("ram"), QStringLiteral("zram"),
                                         QStringLiteral("dm-"),  QStringLiteral("md"),  QStringLiteral("nbd"),
                                         QStringLiteral("sr"),   QStringLiteral("fd")};
    const QString base = Sys(QStringLiteral("/sys/block/"));
    const QStringList nomes = QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &nome : nomes) {
        bool virtual_ = false;
        for (const QString &v : virtuais)
            virtual_ = virtual_ || nome.startsWith(v);
        if (virtual_ || !QFileInfo::exists(base + nome + QStringLiteral("/device")))
            continue;
        if (FirstLine(base + nome + QStringLiteral("/removable")) == QLatin1String("1"))
            continue;
        return nome;
    }
    return QString();
}

QString SerialOf(const QString &disk)
{
    const QString base = Sys(QStringLiteral("/sys/block/")) + disk;
    for (const QString &arquivo : {base + QStringLiteral("/device/serial"), base + QStringLiteral("/serial")}) {
        const QString s = CleanSerial(ReadFile(arquivo, 4096));
        if (!s.isEmpty())
            return s;
    }
    // SCSI unit serial number page: 4 header bytes, the length in bytes 2-3.
    const QByteArray vpd = ReadFile(base + QStringLiteral("/device/vpd_pg80"), 4096);
    if (vpd.size() > 4) {
        const int tamanho = (static_cast<uchar>(vpd.at(2)) << 8) | static_cast<uchar>(vpd.at(3));
        const QString s = CleanSerial(vpd.mid(4, tamanho));
        if (!s.isEmpty())
            return s;
    }
    const QString numero = FirstLine(base + QStringLiteral("/dev"));
    if (!numero.isEmpty()) {
        const QString udev = QString::fromUtf8(ReadFile(Sys(QStringLiteral("/run/udev/data/b")) + numero));
        for (const QString &linha : udev.split(QLatin1Char('\n')))
            if (linha.startsWith(QLatin1String("E:ID_SERIAL_SHORT=")))
                if (const QString s = CleanSerial(linha.mid(18).toLatin1()); !s.isEmpty())
                    return s;
    }
    // udev's names: "ata-<model>_<serial>", "nvme-<model>_<serial>".
    const QString porId = Sys(QStringLiteral("/dev/disk/by-id/"));
    const QStringList nomes = QDir(porId).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &nome : nomes) {
        if (!(nome.startsWith(QLatin1String("ata-")) || nome.startsWith(QLatin1String("nvme-"))) ||
            nome.contains(QLatin1String("-part")) || !nome.contains(QLatin1Char('_')))
            continue;
        if (QFileInfo(QFile::symLinkTarget(porId + nome)).fileName() != disk)
            continue;
        if (const QString s = CleanSerial(nome.mid(nome.lastIndexOf(QLatin1Char('_')) + 1).toLatin1()); !s.isEmpty())
            return s;
    }
    return QString();
}

} // namespace

void SetSystemRoot(const QString &dir)
{
    QMutexLocker lock(&RootMutex());
    QString d = dir;
    if (!d.isEmpty() && !d.endsWith(QLatin1Char('/')))
        d += QLatin1Char('/');
    RootOverride() = d;
}

QString SystemRoot()
{
    QMutexLocker lock(&RootMutex());
    return RootOverride().isEmpty() ? QStringLiteral("/") : RootOverride();
}

QString HostName()
{
    char nome[256] = {};
    if (::gethostname(nome, sizeof(nome) - 1) != 0)
        return QString();
    return QString::fromLocal8Bit(nome);
}

QString LoggedUserName()
{
    struct passwd pw {};
    struct passwd *resultado = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::geteuid(), &pw, buffer, sizeof(buffer), &resultado) == 0 && resultado && pw.pw_name)
        return QString::fromLocal8Bit(pw.pw_name);
    return qEnvironmentVariable("USER");
}

bool CpuModel(QString &model)
{
    model.clear();
    QString texto;
    if (!ReadText(Sys(QStringLiteral("/proc/cpuinfo")), texto))
        return false;
    static const QStringList chaves = {
        QStringLiteral("model name"), QStringLiteral("Model"), QStringLiteral("Hardware"), QStringLiteral("cpu model"),
        QStringLiteral("Processor"),  QStringLiteral("uarch"), QStringLiteral("cpu")};
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (const QString &chave : chaves) {
        for (const QString &linha : linhas) {
            const qsizetype doisPontos = linha.indexOf(QLatin1Char(':'));
            if (doisPontos > 0 && linha.left(doisPontos).trimmed() == chave) {
                model = linha.mid(doisPontos + 1).trimmed();
                if (!model.isEmpty())
                    return true;
            }
        }
    }
    return true;
}

QString OperatingSystemName()
{
    for (const QString &arquivo : {QStringLiteral("/etc/os-release"), QStringLiteral("/usr/lib/os-release")}) {
        QString texto;
        if (!ReadText(Sys(arquivo), texto))
            continue;
        QString pretty, name, version;
        for (const QString &linha : texto.split(QLatin1Char('\n'))) {
            const qsizetype igual = linha.indexOf(QLatin1Char('='));
            if (igual <= 0)
                continue;
            QString valor = linha.mid(igual + 1).trimmed();
            if (valor.size() >= 2 && (valor.startsWith(QLatin1Char('"')) || valor.startsWith(QLatin1Char('\''))) &&
                valor.endsWith(valor.at(0)))
                valor = valor.mid(1, valor.size() - 2);
            const QString chave = linha.left(igual).trimmed();
            if (chave == QLatin1String("PRETTY_NAME"))
                pretty = valor;
            else if (chave == QLatin1String("NAME"))
                name = valor;
            else if (chave == QLatin1String("VERSION"))
                version = valor;
        }
        if (!pretty.isEmpty())
            return pretty;
        if (!name.isEmpty())
            return version.isEmpty() ? name : name + QLatin1Char(' ') + version;
    }
    return QString();
}

bool CpuUsagePercent(int &percent, int sampleMs)
{
    auto amostra = [](quint64 &total, quint64 &ocioso) {
        const QString linha = FirstLine(Sys(QStringLiteral("/proc/stat")));
        const QStringList campos = linha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (campos.size() < 5 || campos.at(0) != QLatin1String("cpu"))
            return false;
        total = 0;
        // user nice system idle iowait irq softirq steal; guest time is already part of user.
        for (int i = 1; i < campos.size() && i <= 8; ++i)
            total += campos.at(i).toULongLong();
        ocioso = campos.at(4).toULongLong() + (campos.size() > 5 ? campos.at(5).toULongLong() : 0);
        return true;
    };
    quint64 total1 = 0, ocioso1 = 0, total2 = 0, ocioso2 = 0;
    if (!amostra(total1, ocioso1))
        return false;
    QThread::msleep(static_cast<unsigned long>(qMax(10, sampleMs)));
    if (!amostra(total2, ocioso2))
        return false;
    const quint64 dTotal = total2 > total1 ? total2 - total1 : 0;
    const quint64 dOcioso = ocioso2 > ocioso1 ? ocioso2 - ocioso1 : 0;
    percent = dTotal == 0 ? 0 : static_cast<int>(((dTotal - qMin(dOcioso, dTotal)) * 100 + dTotal / 2) / dTotal);
    return true;
}

bool PhysicalMemory(qint64 &totalBytes, qint64 &availableBytes)
{
    QString texto;
    if (!ReadText(Sys(QStringLiteral("/proc/meminfo")), texto))
        return false;
    qint64 total = -1, disponivel = -1, livre = 0, buffers = 0, cache = 0;
    for (const QString &linha : texto.split(QLatin1Char('\n'))) {
        const QStringList campos = linha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (campos.size() < 2)
            continue;
        const qint64 kb = campos.at(1).toLongLong();
        if (campos.at(0) == QLatin1String("MemTotal:"))
            total = kb;
        else if (campos.at(0) == QLatin1String("MemAvailable:"))
            disponivel = kb;
        else if (campos.at(0) == QLatin1String("MemFree:"))
            livre = kb;
        else if (campos.at(0) == QLatin1String("Buffers:"))
            buffers = kb;
        else if (campos.at(0) == QLatin1String("Cached:"))
            cache = kb;
    }
    if (total <= 0)
        return false;
    totalBytes = total * 1024;
    availableBytes = (disponivel >= 0 ? disponivel : livre + buffers + cache) * 1024;
    return true;
}

QString SystemProgramsDir()
{
    return QStringLiteral("/usr/bin/");
}

QString DiskSerial()
{
    QString disco = RootDisk();
    if (disco.isEmpty())
        disco = FirstFixedDisk();
    return disco.isEmpty() ? QString() : SerialOf(disco);
}

QString MachineId()
{
    for (const QString &arquivo : {QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id")}) {
        const QString id = FirstLine(Sys(arquivo));
        if (!id.isEmpty())
            return id;
    }
    return QString();
}

QString VolumeSerial()
{
    auto oitoDigitos = [](const QString &texto) {
        QString hex;
        for (QChar c : texto)
            if (c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
                hex += c.toUpper();
        return hex.size() >= 8 ? hex.left(8) : QString();
    };
    QString source, device;
    RootMount(source, device);
    if (source.startsWith(QLatin1String("/dev/"))) {
        const QString porUuid = Sys(QStringLiteral("/dev/disk/by-uuid/"));
        const QString alvo = QDir::cleanPath(Sys(source));
        const QStringList nomes =
            QDir(porUuid).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &nome : nomes) {
            const QString destino = QDir::cleanPath(QFile::symLinkTarget(porUuid + nome));
            if (destino == alvo ||
                (!destino.isEmpty() && QFileInfo(destino).canonicalFilePath() == QFileInfo(alvo).canonicalFilePath() &&
                 !QFileInfo(alvo).canonicalFilePath().isEmpty()))
                if (const QString s = oitoDigitos(nome); !s.isEmpty())
                    return s;
        }
    }
    return oitoDigitos(MachineId());
}

} // namespace Os
