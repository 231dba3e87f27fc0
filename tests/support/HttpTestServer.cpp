#include "tests/support/HttpTestServer.h"
#include "tests/support/TestSupport.h"
#include <QHostAddress>
#include <QMetaObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace TestSupport {

QByteArray THttpRequest::Header(const QByteArray &name) const
{
    for (const auto &h : Headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

THttpResponse THttpResponse::Text(int status, const QByteArray &body, const QByteArray &contentType)
{
    THttpResponse r;
    r.Status = status;
    r.Body = body;
    if (!contentType.isEmpty())
        r.Headers.append({"Content-Type", contentType});
    return r;
}

THttpResponse THttpResponse::Json(int status, const QByteArray &body)
{
    return Text(status, body, "application/json; charset=utf-8");
}

THttpResponse THttpResponse::Stalled()
{
    THttpResponse r;
    r.Kind = Stall;
    return r;
}

THttpResponse THttpResponse::Closed()
{
    THttpResponse r;
    r.Kind = Close;
    return r;
}

THttpResponse THttpResponse::Garbage(const QByteArray &bytes)
{
    THttpResponse r;
    r.Kind = Raw;
    r.Body = bytes;
    return r;
}

namespace {

QByteArray Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// One complete request at the front of `buffer`, removed from it; false while more bytes are needed.
bool ExtraiRequisicao(QByteArray &buffer, THttpRequest &req)
{
    const qsizetype fimCabecalho = buffer.indexOf("\r\n\r\n");
    if (fimCabecalho < 0)
        return false;
    const QList<QByteArray> linhas = buffer.left(fimCabecalho).split('\n');
    THttpRequest r;
    const QList<QByteArray> inicio = linhas.value(0).trimmed().split(' ');
    r.Method = inicio.value(0);
    r.Target = inicio.value(1);
    const qsizetype interrogacao = r.Target.indexOf('?');
    r.Path = interrogacao < 0 ? r.Target : r.Target.left(interrogacao);
    r.Query = interrogacao < 0 ? QByteArray() : r.Target.mid(interrogacao + 1);
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QByteArray linha = linhas[i].trimmed();
        const qsizetype doisPontos = linha.indexOf(':');
        if (doisPontos > 0)
            r.Headers.append({linha.left(doisPontos).trimmed(), linha.mid(doisPontos + 1).trimmed()});
    }
    const qsizetype tamanho = r.Header("Content-Length").toLongLong();
    const qsizetype inicioCorpo = fimCabecalho + 4;
    if (buffer.size() - inicioCorpo < tamanho)
        return false;
    r.Body = buffer.mid(inicioCorpo, tamanho);
    buffer.remove(0, inicioCorpo + tamanho);
    req = std::move(r);
    return true;
}

} // namespace

struct THttpTestServer::TImpl {
    QThread Thread;
    std::unique_ptr<QObject> Context; // lives on Thread; parent of the server and its sockets
    quint16 Port = 0;

    mutable std::mutex Lock;
    mutable std::condition_variable Chegou;
    THandler Handler;
    QList<THttpRequest> Recebidas;

    // Runs on the server's thread.
    void Responde(QTcpSocket *socket, const THttpRequest &req)
    {
        THandler handler;
        {
            std::lock_guard<std::mutex> l(Lock);
            Recebidas.append(req);
            handler = Handler;
        }
        Chegou.notify_all();
        const THttpResponse resp = handler ? handler(req) : THttpResponse::Text(200, {}, {});
        switch (resp.Kind) {
        case THttpResponse::Stall: return; // keeps the connection open, says nothing
        case THttpResponse::Close: socket->abort(); return;
        case THttpResponse::Raw:
            socket->write(resp.Body);
            socket->disconnectFromHost();
            return;
        case THttpResponse::Normal: break;
        }
        QByteArray saida = "HTTP/1.1 " + QByteArray::number(resp.Status) + ' ' + Reason(resp.Status) + "\r\n";
        for (const auto &h : resp.Headers)
            saida += h.first + ": " + h.second + "\r\n";
        saida += "Content-Length: " + QByteArray::number(resp.Body.size()) + "\r\nConnection: close\r\n\r\n";
        saida += resp.Body;
        socket->write(saida);
        socket->disconnectFromHost();
    }

    void Inicia()
    {
        auto *server = new QTcpServer(Context.get());
        if (!server->listen(QHostAddress::LocalHost, 0))
            return;
        Port = server->serverPort();
        QObject::connect(server, &QTcpServer::newConnection, server, [this, server] {
            while (QTcpSocket *socket = server->nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                auto respondida = std::make_shared<bool>(false);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, respondida] {
                    *buffer += socket->readAll();
                    THttpRequest req;
                    if (!*respondida && ExtraiRequisicao(*buffer, req)) {
                        *respondida = true; // one request per connection
                        Responde(socket, req);
                    }
                });
            }
        });
    }
};

THttpTestServer::THttpTestServer(THandler handler) : d(std::make_unique<TImpl>())
{
    // The widget application: a plain core application made first would break widget tests of the same run.
    EnsureApplication(true);
    d->Handler = std::move(handler);
    d->Context = std::make_unique<QObject>();
    d->Context->moveToThread(&d->Thread);
    d->Thread.start();
    QMetaObject::invokeMethod(
        d->Context.get(), [this] { d->Inicia(); }, Qt::BlockingQueuedConnection);
    if (d->Port == 0) {
        d->Thread.quit();
        d->Thread.wait();
        throw std::runtime_error("HTTP test server could not listen on 127.0.0.1");
    }
}

THttpTestServer::~THttpTestServer()
{
    QObject *context = d->Context.get();
    QMetaObject::invokeMethod(
        context, [context] { qDeleteAll(context->children()); }, Qt::BlockingQueuedConnection);
    d->Thread.quit();
    d->Thread.wait();
}

quint16 THttpTestServer::Port() const
{
    return d->Port;
}

QString THttpTestServer::Url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(d->Port);
}

void THttpTestServer::setHandler(THandler handler)
{
    std::lock_guard<std::mutex> l(d->Lock);
    d->Handler = std::move(handler);
}

QList<THttpRequest> THttpTestServer::Requests() const
{
    std::lock_guard<std::mutex> l(d->Lock);
    return d->Recebidas;
}

bool THttpTestServer::WaitForRequests(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> l(d->Lock);
    return d->Chegou.wait_for(l, std::chrono::milliseconds(timeoutMs), [&] { return d->Recebidas.size() >= count; });
}

quint16 ClosedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort(); // closed when `s` goes
}

TLinkTestServer::TLinkTestServer(const QByteArray &redirectTo)
    : FServer([redirectTo](const THttpRequest &r) {
          THttpResponse resposta;
          if (r.Path == "/ok") {
              resposta.Body = "ok";
          } else if (r.Path == "/trezentos") {
              resposta.Status = 300;
          } else if (r.Path == "/redir") {
              resposta.Status = 302;
              resposta.Headers.append({QByteArray("Location"), redirectTo});
          } else {
              resposta.Status = 404;
          }
          return resposta;
      })
{
}

QString TLinkTestServer::Url(const char *path) const
{
    return FServer.Url() + QLatin1String(path);
}

QString TLinkTestServer::Address(const char *path) const
{
    return QStringLiteral("127.0.0.1:%1%2").arg(FServer.Port()).arg(QLatin1String(path));
}

QByteArray TLinkTestServer::LastAgent() const
{
    const auto pedidos = FServer.Requests();
    return pedidos.isEmpty() ? QByteArray() : pedidos.last().Header("User-Agent");
}

} // namespace TestSupport
