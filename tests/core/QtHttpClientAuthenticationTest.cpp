#include "QtHttpClientFixture.h"

#include <QNetworkProxy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>

namespace
{

QByteArray const serverChallenge =
    "HTTP/1.1 401 No\r\nWWW-Authenticate: Basic realm=\"r\"\r\nContent-Length: 3\r\n\r\nno!";
QByteArray const proxyChallenge =
    "HTTP/1.1 407 No\r\nProxy-Authenticate: Basic realm=\"p\"\r\nContent-Length: 0\r\n\r\n";

QByteArray credentials(QByteArray const& line, QByteArray const& userAndPassword)
{
    return line + ": Basic " + userAndPassword.toBase64();
}

/// A certificate that nobody vouches for.
char const selfSigned[] = R"(-----BEGIN CERTIFICATE-----
MIIBfzCCASWgAwIBAgIUdoJeSaBUN76RBG5nSsEFcSVSaf8wCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJbG9jYWxob3N0MCAXDTI2MTEyMTA5MjAxNloYDzIxMjYxMDI4
MDkyMDE2WjAUMRIwEAYDVQQDDAlsb2NhbGhvc3QwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAATxlRQ80dYRjh1oBrhFg5LtuJfRn5CVPNfoLgXELMYRvQGh5B4KXNxD
IwMJ0rWDjSmnvIZ2Hylrf5NS6+YH1+Dpo1MwUTAdBgNVHQ4EFgQUEgVPdzbdiLiM
Tsxd/fO8iiU08E8wHwYDVR0jBBgwFoAUEgVPdzbdiLiMTsxd/fO8iiU08E8wDwYD
VR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNIADBFAiBoAW+P4pH2DzaTvqqGuOf4
xakbbsj16O2yP5I+0I/zKwIhALAsA3oKLnKCLnxB+aDubGSINJ1cwU5L/t66IaZ5
gge/
-----END CERTIFICATE-----
-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg8jvoG3zhOPJvASIz
15HnMhaI9lILii5XmAhuNWkgWxihRANCAATxlRQ80dYRjh1oBrhFg5LtuJfRn5CV
PNfoLgXELMYRvQGh5B4KXNxDIwMJ0rWDjSmnvIZ2Hylrf5NS6+YH1+Dp
-----END PRIVATE KEY-----)";

class QtHttpClientAuthenticationTest : public QtHttpClientTest
{
protected:
    /// Has the next questions for credentials answered.
    void answerWith(QString const& user, QString const& password)
    {
        auto const fill = [this, user, password](QAuthenticator* authenticator) {
            realms.append(authenticator->realm());
            authenticator->setUser(user);
            authenticator->setPassword(password);
        };
        QObject::connect(client.get(), &HttpClient::authenticationRequired, client.get(),
                         [=, this](HttpClient*, QString const& host, quint16 port, QAuthenticator* authenticator) {
                             EXPECT_EQ(host, "127.0.0.1");
                             EXPECT_EQ(port, server.port());
                             fill(authenticator);
                         });
        QObject::connect(client.get(), &HttpClient::proxyAuthenticationRequired, client.get(),
                         [=](HttpClient*, QNetworkProxy const& proxy, QAuthenticator* authenticator) {
                             EXPECT_EQ(proxy.hostName(), "127.0.0.1");
                             fill(authenticator);
                         });
    }

    QStringList realms;
};

} // namespace

TEST_F(QtHttpClientAuthenticationTest, CredentialsAreAskedForOnceAndThenKept)
{
    answerWith("user", "pass:word");
    client->get("/secret");
    EXPECT_EQ(server.takeRequest().lines.size(), 3);
    server.send(serverChallenge);
    QByteArray const line = credentials("Authorization", "user:pass:word");
    EXPECT_TRUE(server.takeRequest().lines.contains(line));
    server.send(shortResponse);
    ASSERT_TRUE(untilDone());
    EXPECT_EQ(error(), HttpClient::NoError);
    EXPECT_EQ(headers.size(), 1);
    EXPECT_EQ(body, "ok");
    EXPECT_EQ(realms, QStringList{"r"});
}

TEST_F(QtHttpClientAuthenticationTest, WrongCredentialsAreTriedOnce)
{
    answerWith("user", "wrong");
    client->get("/secret");
    server.answer(serverChallenge);
    server.answer(serverChallenge);
    ASSERT_TRUE(untilDone());
    EXPECT_EQ(error(), HttpClient::AuthenticationRequiredError);
    EXPECT_EQ(realms.size(), 1);
    EXPECT_TRUE(headers.isEmpty());
    EXPECT_EQ(body, "");
}

TEST_F(QtHttpClientAuthenticationTest, WithoutCredentialsTheErrorTellsWhoWantsThem)
{
    client->get("/secret");
    server.answer(serverChallenge);
    ASSERT_TRUE(untilDone());
    EXPECT_EQ(error(), HttpClient::AuthenticationRequiredError);

    client->setProxy("127.0.0.1", server.port(), "", "");
    client->get("/");
    server.answer(proxyChallenge);
    ASSERT_TRUE(untilDone(2));
    EXPECT_EQ(error(), HttpClient::ProxyAuthenticationRequiredError);
}

TEST_F(QtHttpClientAuthenticationTest, AUserGivenBeforehandIsNotAskedFor)
{
    answerWith("never", "asked");
    client->setUser("u", "p");
    client->get("/secret");
    EXPECT_EQ(server.takeRequest().lines.size(), 3) << "not to a server that does not ask";
    server.send(serverChallenge);
    EXPECT_TRUE(server.takeRequest().lines.contains(credentials("Authorization", "u:p")));
    server.send(shortResponse);
    ASSERT_TRUE(untilDone());
    EXPECT_EQ(error(), HttpClient::NoError);
    EXPECT_TRUE(realms.isEmpty());
}

TEST_F(QtHttpClientAuthenticationTest, ADigestIsComputed)
{
    answerWith("u", "p");
    client->get("/secret");
    server.answer("HTTP/1.1 401 No\r\nWWW-Authenticate: Digest realm=\"d\", nonce=\"n0\", qop=\"auth\"\r\n"
                  "Content-Length: 0\r\n\r\n");
    QList<QByteArray> const lines = server.takeRequest().lines;
    EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(), [](QByteArray const& line) {
        return line.startsWith("Authorization: Digest username=\"u\"") && line.contains("nonce=\"n0\"");
    }));
    server.send(shortResponse);
    ASSERT_TRUE(untilDone());
    EXPECT_EQ(error(), HttpClient::NoError);
}

TEST_F(QtHttpClientAuthenticationTest, AProxyGetsTheWholeAddressAndItsCredentials)
{
    answerWith("me", "here");
    client->setHost("far.invalid", 8080);
    client->setProxy("127.0.0.1", server.port(), "", "");
    client->get("/a");
    QList<QByteArray> const lines = {"GET http://far.invalid:8080/a HTTP/1.1", "Host: far.invalid:8080",
                                     "Connection: Keep-Alive"};
    EXPECT_EQ(server.takeRequest().lines, lines);
    server.send(proxyChallenge);
    EXPECT_TRUE(server.takeRequest().lines.contains(credentials("Proxy-Authorization", "me:here")));
    server.send(shortResponse);
    ASSERT_TRUE(untilDone());
    EXPECT_EQ(body, "ok");
    EXPECT_EQ(realms, QStringList{"p"});
}

TEST_F(QtHttpClientAuthenticationTest, TlsGoesThroughAProxysTunnel)
{
    answerWith("me", "here");
    client->setHost("far.invalid", HttpClient::ConnectionModeHttps);
    client->setProxy("127.0.0.1", server.port(), "", "");
    client->get("/a");
    EXPECT_EQ(server.takeRequest().lines.constFirst(), "CONNECT far.invalid:443 HTTP/1.1");
    server.send(proxyChallenge);
    HttpTestServer::Request const request = server.takeRequest();
    EXPECT_EQ(request.lines.constFirst(), "CONNECT far.invalid:443 HTTP/1.1");
    EXPECT_TRUE(request.lines.contains(credentials("Proxy-Authorization", "me:here")));
    server.send("HTTP/1.1 200 Connected\r\n\r\nno TLS");
    ASSERT_TRUE(untilDone());
    EXPECT_EQ(error(), HttpClient::UnknownError);
    EXPECT_TRUE(headers.isEmpty()) << "the tunnel's answer is not the server's";
}

TEST_F(QtHttpClientAuthenticationTest, TheApplicationsProxyHoldsUntilAnotherIsSet)
{
    QNetworkProxy const before = QNetworkProxy::applicationProxy();
    client->setHost("far.invalid");
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", server.port(), "u", "p"));
    client->get("/a");
    EXPECT_EQ(server.takeRequest().lines.constFirst(), "GET http://far.invalid/a HTTP/1.1");
    QNetworkProxy::setApplicationProxy(before);
}

TEST_F(QtHttpClientAuthenticationTest, ACertificateMustBeVouchedFor)
{
    QSslConfiguration configuration;
    configuration.setLocalCertificate(QSslCertificate(selfSigned));
    configuration.setPrivateKey(QSslKey(selfSigned, QSsl::Ec));
    auto tlsServer = std::make_unique<QSslServer>();
    tlsServer->setSslConfiguration(configuration);
    HttpTestServer const secure(std::move(tlsServer));
    client->setHost("localhost", HttpClient::ConnectionModeHttps, secure.port());
    client->get("/");
    ASSERT_TRUE(untilDone());
    EXPECT_EQ(error(), HttpClient::UnknownError);
}
