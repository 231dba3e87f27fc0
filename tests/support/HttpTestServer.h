#pragma once
// A small HTTP/1.1 responder on 127.0.0.1 for tests of web clients. It runs on a thread of its own, so
// a client may block the test's thread (or any other) while it answers.
//
//   TestSupport::THttpTestServer servidor([](const TestSupport::THttpRequest &r) {
//       return TestSupport::THttpResponse::Json(200, R"({"ok":true})");
//   });
//   ... servidor.Url() + "/rota" ...
//
// The handler runs on the server's thread. Besides normal answers it can stall (never answer), close
// without answering, or send raw bytes that are not HTTP.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

namespace TestSupport {

struct THttpRequest {
    QByteArray Method;
    QByteArray Target; // path and query as sent
    QByteArray Path;   // before "?"
    QByteArray Query;  // after "?", without it
    QList<QPair<QByteArray, QByteArray>> Headers;
    QByteArray Body;

    // Value of a header, case-insensitive name; empty when absent.
    QByteArray Header(const QByteArray &name) const;
};

struct THttpResponse {
    enum TKind { Normal, Stall, Close, Raw };
    TKind Kind = Normal;
    int Status = 200;
    QList<QPair<QByteArray, QByteArray>> Headers;
    QByteArray Body; // for Raw: the bytes sent as they are, then the connection is closed

    static THttpResponse Text(int status, const QByteArray &body, const QByteArray &contentType = "text/plain");
    static THttpResponse Json(int status, const QByteArray &body);
    static THttpResponse Stalled();
    static THttpResponse Closed();
    static THttpResponse Garbage(const QByteArray &bytes);
};

class THttpTestServer {
public:
    using THandler = std::function<THttpResponse(const THttpRequest &)>;

    // Starts listening on 127.0.0.1 at a free port. Without a handler every request gets 200 and no body.
    explicit THttpTestServer(THandler handler = {});
    // Closes every connection (stalled ones included) and stops the thread.
    ~THttpTestServer();
    THttpTestServer(const THttpTestServer &) = delete;
    THttpTestServer &operator=(const THttpTestServer &) = delete;

    quint16 Port() const;
    QString Url() const; // "http://127.0.0.1:PORT"

    void setHandler(THandler handler);

    // Requests received so far (complete ones, in arrival order).
    QList<THttpRequest> Requests() const;
    // Waits until at least `count` requests arrived; false on time-out.
    bool WaitForRequests(int count, int timeoutMs) const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> d;
};

// A port of the loopback where nobody listens (free when asked).
quint16 ClosedPort();

// A loopback site for link and connectivity checks: /ok answers 200 "ok", /trezentos 300, /redir 302 to
// `redirectTo`, anything else 404.
class TLinkTestServer {
public:
    explicit TLinkTestServer(const QByteArray &redirectTo = "/ok");
    QString Url(const char *path) const;     // "http://127.0.0.1:PORT" and the path
    QString Address(const char *path) const; // the same without "http://"
    // User-Agent of the last request; empty before any.
    QByteArray LastAgent() const;

private:
    THttpTestServer FServer;
};

} // namespace TestSupport
