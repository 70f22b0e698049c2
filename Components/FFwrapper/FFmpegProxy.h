#pragma once

#include <QByteArray>
#include <QNetworkProxy>

class Logger;
class QUrl;

/// A proxy for the connections that FFmpeg makes by itself; QNetworkProxy::DefaultProxy stands for the system's.
/// FFmpeg reaches http and https addresses through HTTP proxies, and nothing else through any. Any thread but the
/// GUI's: the system may take its time to tell its proxy.
class FFmpegProxy
{
public:
    explicit FFmpegProxy(QNetworkProxy const& proxy) : _proxy(proxy) {}

    /// FFmpeg's option "http_proxy" for an address: "http://user:password@host:port", user and password
    /// percent-encoded; empty for none.
    QByteArray forAddress(QByteArray const& address) const;

    /// Writes a line to the log when a proxy is set that FFmpeg cannot use for the address.
    void warnUnlessUsable(QByteArray const& address) const;

private:
    QNetworkProxy proxyFor(QUrl const& url) const;

    static Logger* log;

    QNetworkProxy _proxy;
};
