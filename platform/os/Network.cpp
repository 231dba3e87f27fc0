#include "platform/os/Network.h"
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrl>
#include <memory>

namespace Os {

namespace {

constexpr qsizetype kMaxCabecalho = 64 * 1024;

bool EnderecoUtil(const QNetworkAddressEntry &e)
{
    const QHostAddress ip = e.ip();
    return !ip.isNull() && !ip.isLoopback() && !(ip.protocol() == QAbstractSocket::IPv6Protocol && ip.isLinkLocal());
}

// The usable addresses of the interfaces that are up, running and not loopback, in the system's order.
QList<QNetworkAddressEntry> EnderecosUteis()
{
    QList<QNetworkAddressEntry> enderecos;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfaces) {
        const auto f = i.flags();
        if (!f.testFlag(QNetworkInterface::IsUp) || !f.testFlag(QNetworkInterface::IsRunning) ||
            f.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &e : i.addressEntries())
            if (EnderecoUtil(e))
                enderecos.append(e);
    }
    return enderecos;
}

// One request; the status code, and the Location header when there is one.
int UmaRequisicao(const QUrl &url, int connectTimeoutMs, int readTimeoutMs, const QByteArray &userAgent,
                  QByteArray &location, QString &erro)
{
    const bool https = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    if (!https && url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0) {
        erro = QStringLiteral("Protocolo não suportado: %1").arg(url.scheme());
        return -1;
    }
    if (url.host().isEmpty()) {
        erro = QStringLiteral("Endereço sem servidor.");
        return -1;
    }
    const quint16 porta = static_cast<quint16>(url.port(https ? 443 : 80));

    std::unique_ptr<QTcpSocket> socket;
    if (https) {
        if (!QSslSocket::supportsSsl()) {
            erro = QStringLiteral("TLS indisponível.");
            return -1;
        }
        auto ssl = std::make_unique<QSslSocket>();
        ssl->connectToHostEncrypted(url.host(), porta);
        if (!ssl->waitForEncrypted(connectTimeoutMs)) {
            erro = ssl->errorString();
            return -1;
        }
        socket = std::move(ssl);
    } else {
        socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(url.host(), porta);
        if (!socket->waitForConnected(connectTimeoutMs)) {
            erro = socket->errorString();
            return -1;
        }
    }

    QByteArray caminho = url.path(QUrl::FullyEncoded).toUtf8();
    if (caminho.isEmpty())
        caminho = "/";
    if (url.hasQuery())
        caminho += '?' + url.query(QUrl::FullyEncoded).toUtf8();
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() > 0)
        host += ':' + QByteArray::number(url.port());
    QByteArray pedido = "GET " + caminho + " HTTP/1.1\r\nHost: " + host + "\r\n";
    if (!userAgent.isEmpty())
        pedido += "User-Agent: " + userAgent + "\r\n";
    pedido += "Accept: */*\r\nCache-Control: no-cache\r\nPragma: no-cache\r\nConnection: close\r\n\r\n";
    socket->write(pedido);

    QByteArray resposta;
    while (!resposta.contains("\r\n\r\n") && resposta.size() < kMaxCabecalho) {
        if (socket->bytesAvailable() == 0 && !socket->waitForReadyRead(readTimeoutMs)) {
            if (!resposta.contains("\r\n")) {
                erro = socket->errorString();
                return -1;
            }
            break; // closed or quiet after the status line: what came is enough
        }
        resposta += socket->readAll();
    }
    const qsizetype fimLinha = resposta.indexOf("\r\n");
    const QList<QByteArray> status = resposta.left(fimLinha < 0 ? resposta.size() : fimLinha).split(' ');
    bool ok = false;
    const int codigo = status.size() >= 2 && status.at(0).startsWith("HTTP/") ? status.at(1).toInt(&ok) : 0;
    if (!ok || codigo < 100 || codigo > 999) {
        erro = QStringLiteral("Resposta inválida do servidor.");
        return -1;
    }
    const QList<QByteArray> linhas = resposta.left(resposta.indexOf("\r\n\r\n")).split('\n');
    for (const QByteArray &linha : linhas) {
        if (linha.toLower().startsWith("location:")) {
            location = linha.mid(9).trimmed();
            break;
        }
    }
    socket->abort();
    return codigo;
}

} // namespace

bool HasNetworkConnection()
{
    return !EnderecosUteis().isEmpty();
}

QString LocalIPv4()
{
    for (const QNetworkAddressEntry &e : EnderecosUteis())
        if (e.ip().protocol() == QAbstractSocket::IPv4Protocol)
            return e.ip().toString();
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress &a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a.toString();
    return QString();
}

int HttpGetStatus(const QString &url, int connectTimeoutMs, int readTimeoutMs, const QByteArray &userAgent,
                  int maxRedirects, QString *error)
{
    QUrl atual = QUrl::fromUserInput(url);
    if (!atual.isValid() || url.trimmed().isEmpty()) {
        if (error)
            *error = QStringLiteral("Endereço inválido: %1").arg(url);
        return -1;
    }
    for (int salto = 0;; ++salto) {
        QByteArray location;
        QString erro;
        int codigo = UmaRequisicao(atual, connectTimeoutMs, readTimeoutMs, userAgent, location, erro);
        if (codigo < 0) {
            if (error)
                *error = erro;
            return -1;
        }
        const bool redireciona = codigo == 301 || codigo == 302 || codigo == 303 || codigo == 307 || codigo == 308;
        if (!redireciona || location.isEmpty() || salto >= maxRedirects)
            return codigo;
        atual = atual.resolved(QUrl::fromEncoded(location));
    }
}

} // namespace Os
