#include "Logger.h"

#include "LocalhostInfo.h"
#include "LogCapture.h"
#include "LogThrottle.h"
#include "LoggerManager.h"
#include "RollingFileLogger.h"
#include "Syslog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gmock/gmock.h>
#include <thread>
#include <vector>

namespace
{

/// The contents of the log at `path`, or nothing when it does not exist.
QByteArray contentsOf(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RollingFileLoggerTest : public testing::Test
{
protected:
    void SetUp() override { configure(100, 3); }
    void TearDown() override { QSettings().clear(); }

    void configure(unsigned int maximumSize, unsigned int oldFiles)
    {
        QSettings settings;
        settings.setValue("logger/logFileName", path());
        settings.setValue("logger/maximumFileSize", maximumSize);
        settings.setValue("logger/numberOfOldFiles", oldFiles);
    }
    QString path() const { return _directory.filePath("deep/down/test.log"); }
    QStringList files() const { return QFileInfo(path()).dir().entryList(QDir::Files, QDir::Name); }

    QTemporaryDir _directory;
};

} // namespace

TEST(Logger, LineHoldsLevelTimeLocationAndMessage)
{
    LogCapture capture;
    LoggerManager::logger()->logMessage(Logger::Error, "Components/Some/Some.cpp", 42, "%d bytes of %%1 %s", 7, "ü");
    ASSERT_EQ(capture.lines().size(), 1);
    static QRegularExpression const shape("^\\[ERROR\\] \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} "
                                          "Components/Some/Some\\.cpp:42 7 bytes of %1 ü$");
    EXPECT_TRUE(shape.match(capture.lines().constFirst()).hasMatch()) << qPrintable(capture.lines().constFirst());
}

TEST(Logger, NoPasswordOfAnAddressIsWritten)
{
    LogCapture capture;
    LoggerManager::logger()->logMessage(Logger::Error, "Some.cpp", 1,
                                        "rtsp://me:secret@host/a, http://x:se@cret@z:1/a@b http://h?mail=b@c a@b");
    EXPECT_TRUE(capture.contains("rtsp://host/a, http://z:1/a@b http://h?mail=b@c a@b"));
}

TEST(Logger, ClassFilterDropsOnlyDebugMessages)
{
    Logger logger;
    LogCapture capture;
    logger.setMethod(Logger::QtMessages);
    logger.setLevel(Logger::Debug);
    logger.showClass("Shown");
    logger.logMessage(Logger::Debug, "a/Shown.cpp", 1, "shown");
    logger.logMessage(Logger::Debug, "a/Hidden.cpp", 1, "hidden");
    logger.logMessage(Logger::Warning, "a/Hidden.cpp", 1, "shown");
    logger.logMessage(Logger::Debug, "Components/Shown/ShownReader.cpp", 1, "shown");
    logger.logMessage(Logger::Debug, "Components/ShownElsewhere/ShownElsewhere.cpp", 1, "hidden");
    EXPECT_EQ(capture.lines().size(), 3);
    EXPECT_FALSE(capture.contains("hidden"));
}

TEST_F(RollingFileLoggerTest, OnlyErrorsReachTheCollectorAndAreCutThere)
{
    QUdpSocket collector;
    ASSERT_TRUE(collector.bind(QHostAddress::LocalHost, 0));
    QSettings().setValue("logger/remoteSyslogIP", "127.0.0.1");
    QSettings().setValue("logger/remoteSyslogPort", collector.localPort());
    Logger logger;
    logger.setHostname(LocalhostInfo().name());
    logger.logMessage(Logger::Warning, "a.cpp", 1, "a warning");
    QByteArray const text(3000, 'y');
    logger.logMessage(Logger::Error, "a.cpp", 1, "an error %s", text.constData());

    ASSERT_TRUE(collector.waitForReadyRead(5000));
    QByteArray const datagram = collector.receiveDatagram().data();
    EXPECT_TRUE(datagram.startsWith(qPrintable("<133>" + QSysInfo::machineHostName() + " [ERROR] ")));
    EXPECT_EQ(datagram.size(), Syslog::maximumMessageCharacters);
    EXPECT_FALSE(collector.hasPendingDatagrams());
}

TEST(LogThrottle, OneConditionIsToldOnceInAPeriodWithTheNumberOfThoseLeftOut)
{
    LogThrottle throttle;
    static char const* const file = "a.cpp";
    qint64 now = 1000;
    int written = 0;
    for (; now < 1000 + LogThrottle::msPeriod; now += 10)
        written += throttle.admits(file, 1, Logger::Warning, static_cast<size_t>(now / 20), now) ? 1 : 0;
    EXPECT_EQ(written, LogThrottle::textsPerPeriod);
    EXPECT_TRUE(throttle.admits(file, 2, Logger::Info, 0, now)) << "another place";
    QList<LogThrottle::LeftOut> const leftOut = throttle.takeLeftOut(now);
    ASSERT_EQ(leftOut.size(), 1);
    EXPECT_EQ(leftOut[0].line, 1);
    EXPECT_EQ(leftOut[0].level, Logger::Warning);
    EXPECT_EQ(leftOut[0].count, LogThrottle::msPeriod / 10 - LogThrottle::textsPerPeriod);
    EXPECT_TRUE(throttle.admits(file, 1, Logger::Warning, 0, now)) << "a new period";
    EXPECT_FALSE(throttle.admits(file, 2, Logger::Info, 0, now));
    EXPECT_EQ(throttle.takeLeftOut(now + 2 * LogThrottle::msPeriod).size(), 1);
}

TEST_F(RollingFileLoggerTest, AFloodDoesNotFillTheFile)
{
    configure(1'000'000, 3);
    Logger logger;
    for (int i = 0; i < 200; ++i) {
        logger.logMessage(Logger::Warning, "a.cpp", 1, "always the same");
        logger.logMessage(Logger::Warning, "a.cpp", 2, "another each time: %d", i);
    }
    EXPECT_LT(contentsOf(path()).count('\n'), 100);
    EXPECT_TRUE(contentsOf(path()).contains("a.cpp:1 always the same"));
}

TEST_F(RollingFileLoggerTest, KeepsTheGivenNumberOfOldFiles)
{
    RollingFileLogger logger;
    for (int i = 0; i < 9; ++i)
        logger.log(QByteArray(98, static_cast<char>('a' + i)).constData());
    EXPECT_EQ(files(), (QStringList{"test.log.1", "test.log.2", "test.log.3"}));
    EXPECT_EQ(contentsOf(path() + ".1"), QByteArray(98, 'i') + "\n");
    EXPECT_EQ(contentsOf(path() + ".3"), QByteArray(98, 'g') + "\n");
    logger.log("fresh");
    RollingFileLogger().log(QByteArray(95, 'a').constData());
    EXPECT_EQ(contentsOf(path() + ".1").left(6), "fresh\n") << "what the file held before counts";
}

TEST_F(RollingFileLoggerTest, AFileThatCannotBeOpenedSilencesIt)
{
    QSettings().setValue("logger/logFileName", "/proc/no/such/place.log");
    LogCapture capture;
    RollingFileLogger logger;
    logger.log("one");
    logger.log("two");
    EXPECT_EQ(capture.count("An error occured opening /proc/no/such/place.log"), 1);
}

TEST_F(RollingFileLoggerTest, LinesOfManyThreadsStayWhole)
{
    configure(1000000, 3);
    RollingFileLogger logger;
    std::vector<std::thread> threads;
    for (char c = 'a'; c < 'e'; ++c)
        threads.emplace_back([&logger, c] {
            for (int i = 0; i < 200; ++i)
                logger.log(QByteArray(50, c).constData());
        });
    for (std::thread& thread : threads)
        thread.join();
    for (char c = 'a'; c < 'e'; ++c)
        EXPECT_EQ(contentsOf(path()).count(QByteArray(50, c).append('\n')), 200);
}
