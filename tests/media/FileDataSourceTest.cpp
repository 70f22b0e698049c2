#include "FileDataSource.h"

#include "Clips.h"
#include "FFmpegProxy.h"
#include "FakeTimerFactory.h"
#include "FileName.h"
#include "FixedChance.h"
#include "LogCapture.h"
#include "LoopbackHttpServer.h"
#include "NameLookup.h"
#include "SourceTestSupport.h"

#include <QDir>
#include <QNetworkProxy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTimer>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

/// A source whose clock the test moves.
class ClockedSource : public FileDataSource
{
public:
    using FileDataSource::FileDataSource;

    int watchdogInterval() const { return findChild<QTimer*>("errorTimer")->interval(); }
    bool isWatching() const { return findChild<QTimer*>("errorTimer")->isActive(); }
    using FileDataSource::onErrorTimer;

    bool readOne()
    {
        AVPacket* packet = av_packet_alloc();
        bool const read = readFrame(packet) == 0;
        av_packet_free(&packet);
        return read;
    }

    qint64 now = 0;

protected:
    qint64 currentMilliseconds() const override { return now; }
};

/// Opens, and waits until there are words for it: whatever may come later is tried again.
bool isRefused(FileDataSource& source)
{
    QSignalSpy const opened(&source, &GLMovieDataSource::opened);
    QSignalSpy const error(&source, &GLMovieDataSource::error);
    QSignalSpy const stateChanged(&source, &GLMovieDataSource::stateChanged);
    source.open();
    EXPECT_TRUE(waitUntil([&] { return opened.size() + error.size() > 0 || stateChanged.size() > 1; }));
    source.close();
    return opened.isEmpty();
}

} // namespace

TEST(Watchdog, AllowsTenAverageIntervalsButNeverLessThanTheFloor)
{
    // The average counts the first frame, which has no interval: four intervals over five frames.
    for (auto const& [interval, watchdog] : {std::pair{40, 20000}, {2500, 20000}, {3000, 24000}}) {
        ClockedSource source(Clips::h264Aac());
        ASSERT_TRUE(openSource(source));
        source.start();
        EXPECT_EQ(source.watchdogInterval(), 60000);
        for (int i = 0; i < 5; ++i, source.now += interval)
            ASSERT_TRUE(source.readOne());
        EXPECT_EQ(source.watchdogInterval(), watchdog);
    }
}

TEST(Watchdog, NextFrameOrStopClearsTheError)
{
    ClockedSource source(Clips::h264Aac());
    ASSERT_TRUE(openSource(source));
    QStringList texts;
    QObject::connect(&source, &GLMovieDataSource::error, [&](auto*, QString const& text) { texts << text; });
    source.onErrorTimer();
    EXPECT_TRUE(source.readOne());
    EXPECT_TRUE(source.readOne());
    EXPECT_EQ(texts, (QStringList{"Stream unavailable", ""}));
    source.onErrorTimer();
    source.stop();
    source.stop();
    EXPECT_EQ(texts, (QStringList{"Stream unavailable", "", "Stream unavailable", ""}));
    EXPECT_TRUE(source.readOne()); // Late, from a reader that has not heard of the stop.
    EXPECT_FALSE(source.isWatching());
}

TEST(FileDataSource, PlaysEveryKindOfClip)
{
    struct Case {
        QString path;
        int videoFrames;
        bool audio;
    };
    // A name of Latin-1 bytes, as an argument, and one that needs percent-encoding.
    QByteArray const latin1Path = Clips::scratch("film").toLocal8Bit() + "\xE9 100%.mp4";
    std::filesystem::copy_file(Clips::h264AacIndexLast().toStdString(), latin1Path.toStdString());
    QString const latin1 = FileName::fromArgument(latin1Path.constData());
    QString const percentEncoded = Clips::scratch("a%20film%23%25.mp4");
    QFile::copy(Clips::h264AacIndexLast(), Clips::scratch("a film#%.mp4"));
    Case const cases[] = {
        {Clips::h264Aac(), 50, true},
        {"file://" + Clips::wmv(), 50, true},
        {Clips::audioOnly(), 0, true},
        {Clips::videoOnly(), 50, false},
        {latin1, 50, true},
        {"file://localhost" + percentEncoded, 50, true},
    };
    for (Case const& c : cases) {
        FileDataSource source(c.path);
        ASSERT_TRUE(openSource(source)) << qPrintable(c.path);
        EXPECT_NEAR(source.duration(), 2.0, 0.2) << qPrintable(c.path);
        EXPECT_TRUE(source.isSeekable()) << qPrintable(c.path);
        ReadResult const result = Reader(source).result();
        EXPECT_EQ(result.end, AVERROR_EOF);
        EXPECT_EQ(result.videoFrames, c.videoFrames) << qPrintable(c.path);
        EXPECT_EQ(result.audioFrames > 0, c.audio) << qPrintable(c.path);
        EXPECT_EQ(source.bytesRead(), result.bytes) << qPrintable(c.path);
    }
    std::filesystem::remove(latin1Path.toStdString()); // Nothing else finds it by such a name.
}

TEST(FileDataSource, BadInputIsAnErrorAtOnce)
{
    QString const cases[] = {
        Clips::scratch("missing.mp4"),
        Clips::write("empty.mp4", ""),
        Clips::write("noise.wmv", QByteArray(100000, '\xA7')),
        Clips::write("cut.mp4", Clips::bytes(Clips::h264AacIndexLast()).left(20000)),
        Clips::write("subtitles.srt", "1\n00:00:00,000 --> 00:00:01,000\nHello\n\n"),
        Clips::scratch("."),
        "concat:" + Clips::audioOnly(),
    };
    for (QString const& path : cases) {
        LogCapture const capture;
        FileDataSource source(path);
        QSignalSpy const error(&source, &GLMovieDataSource::error);
        EXPECT_FALSE(openSource(source)) << qPrintable(path);
        ASSERT_EQ(error.size(), 1) << qPrintable(path);
        EXPECT_EQ(error.first().at(1).toString(), "Stream unavailable");
        EXPECT_TRUE(capture.contains("Could not open " + path) || capture.contains("Cannot play"))
            << qPrintable(path);
    }
}

TEST(FileDataSource, ANetworkPlaylistLeadsNowhereButToTheNetwork)
{
    QByteArray const local = Clips::videoOnly().toUtf8();
    for (QByteArray const& entry : {QByteArray("file://" + local), QByteArray("concat:" + local),
                                    QByteArray("subfile,,start,0,end,9999,,:" + local)}) {
        LoopbackHttpServer server(LoopbackHttpServer::Whole,
                                  "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\n" + entry + "\n#EXT-X-ENDLIST\n");
        FileDataSource source(server.url("list.m3u8"));
        EXPECT_TRUE(isRefused(source)) << entry.constData();
    }
}

TEST(FileDataSource, ASenderThatBeginsAnewHasNotSentForADay)
{
    LoopbackHttpServer first(LoopbackHttpServer::Whole, Clips::bytes(Clips::laterVideo()));
    LoopbackHttpServer second(LoopbackHttpServer::Whole, Clips::bytes(Clips::videoOnly()));
    LoopbackHttpServer list(LoopbackHttpServer::Whole, "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\n" +
                                                           first.url("1.ts").toUtf8() +
                                                           "\n#EXT-X-DISCONTINUITY\n#EXTINF:2,\n" +
                                                           second.url("2.ts").toUtf8() + "\n#EXT-X-ENDLIST\n");
    FileDataSource source(list.url("list.m3u8"));
    ASSERT_TRUE(openSource(source));
    ReadResult const result = Reader(source).result();
    EXPECT_EQ(result.videoFrames, 100);
    EXPECT_LT(result.latest, 100.0);
}

TEST(FileDataSource, AFilmWhoseClockBeginsAnewInItsMiddleCanBeSought)
{
    LoopbackHttpServer film(LoopbackHttpServer::Whole, Clips::bytes(Clips::wrappingVideo()));
    QByteArray const body =
        "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\n" + film.url("1.ts").toUtf8() + "\n#EXT-X-ENDLIST\n";
    LoopbackHttpServer list(LoopbackHttpServer::Whole, body);
    for (QString const& address : {film.url("film.ts"), list.url("list.m3u8")}) {
        FileDataSource source(address);
        ASSERT_TRUE(openSource(source));
        ReadResult const result = Reader(source).result();
        EXPECT_EQ(result.videoFrames, 50);
        EXPECT_NEAR(result.latest, source.startTime() + 2.0, 0.1) << address.toStdString();
    }
}

TEST(FileDataSource, AnUntrustedCertificateGetsNoRequest)
{
    QString const key = Clips::scratch("key.pem");
    QString const certificate = Clips::scratch("certificate.pem");
    QString const command = "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 2 -keyout " + key +
                            " -out " + certificate + " 2>/dev/null";
    ASSERT_EQ(std::system(qPrintable(command)), 0);
    QSslConfiguration configuration;
    configuration.setPrivateKey(QSslKey(Clips::bytes(key), QSsl::Rsa));
    configuration.setLocalCertificateChain(QSslCertificate::fromPath(certificate));
    QSslServer server;
    server.setSslConfiguration(configuration);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    FileDataSource source(QString("https://127.0.0.1:" + QString::number(server.serverPort()) + "/film.mp4"));
    QSignalSpy const error(&source, &GLMovieDataSource::error);
    EXPECT_TRUE(isRefused(source));
    ASSERT_FALSE(error.isEmpty());
    EXPECT_EQ(error.first().at(1).toString(), "Stream unavailable\nThe certificate of the server is not trusted");
    std::unique_ptr<QTcpSocket> const connection(server.nextPendingConnection());
    ASSERT_TRUE(connection);
    EXPECT_EQ(connection->readAll(), "");
}

TEST(FileDataSource, EndOfANetworkStream)
{
    for (bool const isLoss : {false, true}) {
        LoopbackHttpServer server(isLoss ? LoopbackHttpServer::CutOff : LoopbackHttpServer::Whole,
                                  Clips::bytes(Clips::h264Aac()));
        FileDataSource source(server.url());
        ASSERT_TRUE(openSource(source));
        QSignalSpy const error(&source, &GLMovieDataSource::error);
        EXPECT_EQ(Reader(source).result().end != AVERROR_EOF, isLoss);
        QCoreApplication::processEvents();
        EXPECT_EQ(error.size(), isLoss ? 1 : 0);
    }
}

TEST(FileDataSource, AFilmInPiecesIsLostWhenItsServerGoesAwayNotWhenOnePieceIsMissing)
{
    LoopbackHttpServer pieces(LoopbackHttpServer::Whole, Clips::bytes(Clips::videoOnly()));
    QByteArray const piece = "#EXTINF:2,\n" + pieces.url("1.ts").toUtf8() + "\n";
    QByteArray const missing = "#EXTINF:2,\nhttp://127.0.0.1:1/2.ts\n";
    for (bool const isLost : {false, true}) {
        LoopbackHttpServer list(LoopbackHttpServer::Whole, "#EXTM3U\n#EXT-X-TARGETDURATION:2\n" + piece + missing +
                                                               (isLost ? missing : piece) + "#EXT-X-ENDLIST\n");
        FileDataSource source(list.url("list.m3u8"));
        ASSERT_TRUE(openSource(source));
        QSignalSpy const error(&source, &GLMovieDataSource::error);
        ReadResult const result = Reader(source).result();
        EXPECT_EQ(result.end, isLost ? AVERROR(EIO) : AVERROR_EOF);
        EXPECT_EQ(result.videoFrames, isLost ? 50 : 100);
        QCoreApplication::processEvents();
        EXPECT_EQ(error.size(), isLost ? 1 : 0);
    }
}

TEST(FileDataSource, ClosesInAnyStateWithoutAnError)
{
    QString const fifo = Clips::scratch("fifo");
    ASSERT_EQ(mkfifo(qPrintable(fifo), 0600), 0);
    LoopbackHttpServer silent(LoopbackHttpServer::Silent, {});
    LoopbackHttpServer stalled(LoopbackHttpServer::Stalled, Clips::bytes(Clips::h264AacIndexLast()));
    auto const threads = [] { return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
    qsizetype const threadsBefore = threads();
    for (QString const& path : {fifo, silent.url(), stalled.url(), Clips::h264Aac()}) {
        for (int turns = 0; turns < 8; ++turns) {
            FileDataSource source(path);
            QSignalSpy const error(&source, &GLMovieDataSource::error);
            source.open();
            for (int i = 0; i < turns; ++i)
                QCoreApplication::processEvents();
            source.close();
            QCoreApplication::processEvents();
            EXPECT_TRUE(error.isEmpty());
        }
    }
    EXPECT_TRUE(waitUntil([&] { return threads() <= threadsBefore; })); // Without a writer for the fifo, too.
}

TEST(FileDataSource, APipeIsPlayedUntilItsWriterCloses)
{
    QByteArray const film = Clips::bytes(Clips::videoOnly());
    QString const fifo = Clips::scratch("pipe");
    ASSERT_EQ(mkfifo(qPrintable(fifo), 0600), 0);
    FileDataSource source(fifo);
    QSignalSpy const opened(&source, &GLMovieDataSource::opened);
    source.open();
    int writer = -1;
    ASSERT_TRUE(waitUntil([&] { return (writer = open(qPrintable(fifo), O_WRONLY | O_NONBLOCK)) >= 0; }));
    ASSERT_GE(fcntl(writer, F_SETPIPE_SZ, 1 << 20), film.size());
    EXPECT_EQ(write(writer, film.constData(), static_cast<std::size_t>(film.size())), film.size());
    close(writer);
    ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }));
    ReadResult const result = Reader(source).result();
    EXPECT_EQ(result.end, AVERROR_EOF);
    EXPECT_EQ(result.videoFrames, 50);
}

TEST(FileDataSource, NobodyWaitsForANameLookUp)
{
    NameLookup const lookup;
    FileDataSource opening("http://slow.invalid/film");
    opening.open();
    ASSERT_TRUE(waitUntil([&] { return lookup.waiting() == 1; }));
    LoopbackHttpServer first(LoopbackHttpServer::Whole, Clips::bytes(Clips::videoOnly(8)));
    LoopbackHttpServer list(LoopbackHttpServer::Whole,
                            "#EXTM3U\n#EXT-X-TARGETDURATION:8\n#EXTINF:8,\n" + first.url("1.ts").toUtf8() +
                                "\n#EXTINF:8,\n" + first.url("2.ts").toUtf8() +
                                "\n#EXTINF:8,\nhttp://slow.invalid/3.ts\n#EXT-X-ENDLIST\n");
    FileDataSource reading(list.url("list.m3u8"));
    ASSERT_TRUE(openSource(reading));
    Reader reader(reading);
    ASSERT_TRUE(waitUntil([&] { return lookup.waiting() == 2; }));
    opening.close();
    reading.setInterrupted(true);
    EXPECT_EQ(reader.result().end, AVERROR_EXIT);
    reading.close();
    EXPECT_EQ(lookup.waiting(), 2); // FFmpeg is still there; nobody else is.
}

TEST(FileDataSource, TheProxyHoldsForFFmpegToo)
{
    LoopbackHttpServer server(LoopbackHttpServer::Whole, Clips::bytes(Clips::h264Aac()));
    QUrl const address(server.url(""));
    auto const port = static_cast<quint16>(address.port());
    QNetworkProxy const proxy(QNetworkProxy::HttpProxy, address.host(), port, "me@home", "a:b");
    FileDataSource source("http://nowhere.invalid/film.mp4");
    source.setProxy(proxy);
    EXPECT_TRUE(openSource(source));
    EXPECT_TRUE(server.request().startsWith("GET http://nowhere.invalid:80/film.mp4 "))
        << server.request().constData();
    EXPECT_EQ(FFmpegProxy(proxy).forAddress("https://a/b"),
              "http://me%40home:a%3Ab@127.0.0.1:" + QByteArray::number(port));
    source.close();
    for (auto const& [url, type, isUsed] : {std::tuple("http://h/", QNetworkProxy::HttpProxy, true),
                                            {"rtsp://h/", QNetworkProxy::HttpProxy, false},
                                            {"http://h/", QNetworkProxy::Socks5Proxy, false},
                                            {"rtsp://h/", QNetworkProxy::NoProxy, true}}) {
        LogCapture const capture;
        FFmpegProxy(QNetworkProxy(type, "p", 8080)).warnUnlessUsable(url);
        EXPECT_EQ(capture.contains(QString("The proxy is not used for ") + url), !isUsed) << url << type;
    }
    qputenv("http_proxy", address.toEncoded());
    source.setProxy(QNetworkProxy::NoProxy); // Nor is that of the environment wanted then.
    EXPECT_TRUE(isRefused(source));
    qunsetenv("http_proxy");
}

namespace
{

/// A source of which time is moved by hand, and what it tells of itself.
class ReopeningSource : public FileDataSource
{
public:
    explicit ReopeningSource(QString const& path, FakeTickCounter& clock, FakeTimerFactory& timers,
                             FixedChance& chance)
        : FileDataSource(path, {&clock, &timers, ReconnectionPolicy(clock, chance)})
    {
        connect(this, &GLMovieDataSource::opened, [this] { words << "opened"; });
        connect(this, &GLMovieDataSource::closed, [this] {
            words << "closed";
            setInterrupted(true); // As the movie does.
        });
        connect(this, &GLMovieDataSource::stateChanged, [this](auto*, QString const& text) { words << text; });
        connect(this, &GLMovieDataSource::error, [this](auto*, QString const& text) { words << text; });
    }

    using FileDataSource::setSilenceLimit;

    QStringList words;
};

class LiveStream : public testing::Test
{
protected:
    bool waitForWords(QStringList const& words)
    {
        return waitUntil([&] {
            _timers.advance(0);
            return _source.words == words;
        });
    }

    FakeTickCounter _clock;
    FakeTimerFactory _timers{_clock};
    FixedChance _chance;
    LoopbackHttpServer _server{LoopbackHttpServer::WithoutLength, Clips::bytes(Clips::videoOnly())};
    ReopeningSource _source{_server.url("live.ts"), _clock, _timers, _chance};
};

} // namespace

TEST_F(LiveStream, ComesBackWhateverItWasLostBy)
{
    QByteArray const clip = Clips::bytes(Clips::videoOnly());
    QByteArray const other = Clips::bytes(Clips::rareKeyFrames(2));
    for (auto const manner : {LoopbackHttpServer::WithoutLength, LoopbackHttpServer::HeldOpen}) {
        _source.words.clear();
        _server.serve(manner, clip);
        _source.open();
        ASSERT_TRUE(waitForWords({"Connecting...", "opened"}));
        if (manner == LoopbackHttpServer::HeldOpen)
            _source.setSilenceLimit(1);
        _server.serve(LoopbackHttpServer::Unavailable, {});
        {
            Reader reader(_source);
            ASSERT_TRUE(waitForWords({"Connecting...", "opened", "Reconnecting..."}))
                << _source.words.join(", ").toStdString();
            AVStream const* const old = _source.videoStream();
            qsizetype const requests = _server.request().count("GET ");
            ASSERT_TRUE(waitUntil([&] {
                _timers.advance(100);
                return _server.request().count("GET ") >= requests + 2;
            }));
            EXPECT_EQ(_source.videoStream(), old); // What is shown stays.
            _server.serve(LoopbackHttpServer::WithoutLength, other);
            ASSERT_TRUE(waitUntil([&] {
                _timers.advance(100);
                return _source.words.contains("closed");
            }));
            EXPECT_EQ(reader.result().end, AVERROR_EXIT);
        }
        ASSERT_TRUE(waitForWords({"Connecting...", "opened", "Reconnecting...", "closed", "opened"}));
        EXPECT_NE(_source.audioStream(), nullptr); // The new streams.
        _source.close();
    }
}

TEST(FileDataSource, OnlyWhatWouldFailAgainIsRefusedForGood)
{
    struct Case {
        bool isAnswered;
        int error;
        bool isForGood;
    };
    Case const cases[] = {
        {false, AVERROR_HTTP_NOT_FOUND, true}, {false, AVERROR_PROTOCOL_NOT_FOUND, true},
        {false, AVERROR(EIO), true},           {false, AVERROR_HTTP_OTHER_4XX, false},
        {false, AVERROR_EOF, false},           {true, AVERROR_HTTP_NOT_FOUND, false},
        {true, AVERROR_INVALIDDATA, true},     {true, AVERROR(EIO), false},
    };
    for (Case const& c : cases) {
        FileOpening::Progress progress;
        progress.isAnswered = c.isAnswered;
        progress.error = c.error;
        EXPECT_EQ(progress.isForGood(), c.isForGood) << FFwrapper::errorText(c.error).toStdString();
    }
}

TEST(FileDataSource, WhatHasNoTimesIsNotWaitedForForEver)
{
    StreamInfo info;
    AVStream stream = {};
    info.video = &stream;
    info.videoSnapshot.index = 0;
    LiveEntry entry(info);
    AVPacket* packet = av_packet_alloc();
    int ahead = 0;
    while (entry.isAhead(*packet) && ahead <= LiveEntry::maximumPackets)
        ++ahead;
    EXPECT_EQ(ahead, LiveEntry::maximumPackets);
    av_packet_free(&packet);
}

TEST(FileDataSource, SilenceIsALossOnlyOfWhatPromisesMore)
{
    StreamInfo info;
    EXPECT_EQ(FileDataSource::silenceLimitOf(info), 20000);
    info.videoSnapshot.frameRate = {1, 8};
    EXPECT_EQ(FileDataSource::silenceLimitOf(info), 20000);
    info.videoSnapshot.frameRate = {25, 1};
    EXPECT_EQ(FileDataSource::silenceLimitOf(info), 5000);
    info.listed = true;
    EXPECT_EQ(FileDataSource::silenceLimitOf(info), 12000);
}

TEST_F(LiveStream, HasEndedWhenTheServerMakesAFilmOfIt)
{
    _source.open();
    ASSERT_TRUE(waitForWords({"Connecting...", "opened"}));
    _server.serve(LoopbackHttpServer::Whole, Clips::bytes(Clips::h264Aac()));
    Reader reader(_source);
    ASSERT_TRUE(waitUntil([&] {
        _timers.advance(100);
        return reader.isDone();
    }));
    EXPECT_EQ(reader.result().end, AVERROR_EOF);
    _timers.advance(StreamReopener::maximumOutage);
    EXPECT_EQ(_source.words, (QStringList{"Connecting...", "opened", "Reconnecting..."}));
}

TEST_F(LiveStream, HasEndedWhenTheSameComesAgain)
{
    _source.open();
    ASSERT_TRUE(waitForWords({"Connecting...", "opened"}));
    _timers.advance(ReconnectionPolicy::lastingPlay);
    {
        Reader reader(_source);
        ASSERT_TRUE(waitForWords({"Connecting...", "opened", "Reconnecting...", "closed", "opened"}));
        EXPECT_EQ(reader.result().end, AVERROR_EXIT);
    }
    _timers.advance(ReconnectionPolicy::lastingPlay);
    _source.setInterrupted(false);
    EXPECT_EQ(Reader(_source).result().end, AVERROR_EOF);
    _timers.advance(StreamReopener::maximumOutage);
    EXPECT_EQ(_source.words.size(), 5);
}

TEST_F(LiveStream, IsGivenUpInTheEndAndClosesInBetween)
{
    _source.open();
    ASSERT_TRUE(waitForWords({"Connecting...", "opened"}));
    _server.serve(LoopbackHttpServer::Silent, {});
    Reader reader(_source);
    ASSERT_TRUE(waitForWords({"Connecting...", "opened", "Reconnecting..."}));
    _timers.advance(StreamReopener::maximumOutage);
    EXPECT_EQ(reader.result().end, AVERROR_EXIT);
    EXPECT_EQ(_source.words.last(), "Stream unavailable");
    _source.close();

    _source.words.clear();
    _server.serve(LoopbackHttpServer::Unavailable, {});
    _source.open();
    ASSERT_TRUE(waitForWords({"Connecting...", "Connecting..."}));
    _source.close();
    _timers.advance(StreamReopener::maximumOutage);
    EXPECT_EQ(_source.words.size(), 2);
}
