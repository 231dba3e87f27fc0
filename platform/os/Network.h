#pragma once
// Network facts of the machine and a small blocking HTTP probe (no event loop needed, any thread).
#include <QByteArray>
#include <QString>

namespace Os {

// Some interface other than loopback is up, running and has an address.
bool HasNetworkConnection();

// The machine's IPv4 address in dotted form: the first of an up interface other than loopback, else the
// first the host name resolves to; empty when there is none.
QString LocalIPv4();

// Sends a GET to an http or https address and returns the HTTP status code of the answer, following up to
// `maxRedirects` redirections; -1 when no answer came (`error` then says why). The time-outs apply to the
// connection (including the name lookup and TLS) and to each wait for the answer.
int HttpGetStatus(const QString &url, int connectTimeoutMs, int readTimeoutMs, const QByteArray &userAgent = {},
                  int maxRedirects = 0, QString *error = nullptr);

} // namespace Os
