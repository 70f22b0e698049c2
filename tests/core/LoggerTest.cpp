#include "Logger.h"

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
    struct Case {
        char const* message;
        char const* written;
    };
    for (Case const& c : {Case{"Opening rtsp://me:secret@host/a, http://x:y@z", " Opening rtsp://host/a, http://z"},
                          Case{"Opening rtsp://me:se@cret@host:1/a@b", " Opening rtsp://host:1/a@b"},
                          Case{"Opening http://host/a?mail=b@c", " Opening http://host/a?mail=b@c"},
                          Case{"Mail to a@b", " Mail to a@b"}}) {
        LogCapture capture;
        LoggerManager::logger()->logMessage(Logger::Error, "Some.cpp", 1, "%s", c.message);
        EXPECT_TRUE(capture.lines().constFirst().endsWith(c.written)) << qPrintable(capture.lines().constFirst());
    }
}

TEST(Logger, ClassFilterDropsOnlyDebugMessages)
{
    Logger logger;
    LogCapture capture;
    logger.setMethod(Logger::QtMessages);
    logger.setLevel(Logger::Debug);
    logger.showClass("Shown");
    logger.logMessage(Logger::Debug, "a/Shown.cpp", 1, "one");
    logger.logMessage(Logger::Debug, "a/Hidden.cpp", 1, "two");
    logger.logMessage(Logger::Debug, "a/shown.cpp", 1, "three");
    logger.logMessage(Logger::Warning, "a/Hidden.cpp", 1, "four");
    logger.logMessage(Logger::Debug, "Components/Shown/ShownReader.cpp", 1, "five");
    logger.logMessage(Logger::Debug, "Components/ShownElsewhere/ShownElsewhere.cpp", 1, "six");
    EXPECT_EQ(capture.lines().size(), 3);
    EXPECT_TRUE(capture.contains("five"));
    EXPECT_TRUE(capture.contains("one"));
    EXPECT_TRUE(capture.contains("four"));
}

TEST(Logger, DroppedMessagesDoNotEvaluateTheirArguments)
{
    LogCapture capture;
    static Logger* const log = LoggerManager::logger();
    log->setLevel(Logger::Info);
    int evaluated = 0;
    LOG_DEBUG("%d", ++evaluated);
    LOG_INFO("%d", ++evaluated);
    EXPECT_EQ(evaluated, 1);
}

TEST(Logger, LongMessageIsCut)
{
    LogCapture capture;
    QByteArray const text(20000, 'x');
    LoggerManager::logger()->logMessage(Logger::Info, "a.cpp", 1, "%s", text.constData());
    EXPECT_EQ(capture.lines().constFirst().count('x'), Logger::maximumMessageBytes - 1);
}

TEST(LoggerDeathTest, FatalAbortsEvenWhenNothingIsWritten)
{
    Logger logger;
    logger.setMethod(static_cast<Logger::Method>(99));
    EXPECT_DEATH(logger.logMessage(Logger::Fatal, "a.cpp", 1, "over"), "");
}

TEST(Logger, OnlyErrorsReachTheCollectorAndAreCutThere)
{
    QTemporaryDir directory;
    QUdpSocket collector;
    ASSERT_TRUE(collector.bind(QHostAddress::LocalHost, 0));
    QSettings settings;
    settings.setValue("logger/logFileName", directory.filePath("a.log"));
    settings.setValue("logger/remoteSyslogIP", "127.0.0.1");
    settings.setValue("logger/remoteSyslogPort", collector.localPort());

    Logger logger;
    logger.setHostname("here");
    logger.logMessage(Logger::Warning, "a.cpp", 1, "a warning");
    QByteArray const text(3000, 'y');
    logger.logMessage(Logger::Error, "a.cpp", 1, "an error %s", text.constData());

    ASSERT_TRUE(collector.waitForReadyRead(5000));
    QByteArray const datagram = collector.receiveDatagram().data();
    EXPECT_TRUE(datagram.startsWith("<133>here [ERROR] "));
    EXPECT_EQ(datagram.size(), Syslog::maximumMessageCharacters);
    EXPECT_FALSE(collector.hasPendingDatagrams());
    settings.clear();
}

TEST(LogThrottle, OneConditionIsToldOnceInAPeriodWithTheNumberOfThoseLeftOut)
{
    LogThrottle throttle;
    static char const* const file = "a.cpp";
    qint64 now = 1000;
    int written = 0;
    for (; now < 1000 + LogThrottle::msPeriod; now += 10)
        for (size_t text = 0; text < 100; ++text)
            written += throttle.admits(file, 1, Logger::Warning, text, now) ? 1 : 0;
    EXPECT_EQ(written, LogThrottle::textsPerPeriod);
    EXPECT_TRUE(throttle.admits(file, 2, Logger::Info, 0, now)) << "another place";
    QList<LogThrottle::LeftOut> const leftOut = throttle.takeLeftOut(now);
    ASSERT_EQ(leftOut.size(), 1);
    EXPECT_EQ(leftOut[0].line, 1);
    EXPECT_EQ(leftOut[0].level, Logger::Warning);
    EXPECT_EQ(leftOut[0].count, LogThrottle::msPeriod / 10 * 100 - LogThrottle::textsPerPeriod);
    EXPECT_TRUE(throttle.admits(file, 1, Logger::Warning, 0, now)) << "a new period";
    EXPECT_FALSE(throttle.admits(file, 2, Logger::Info, 0, now));
    EXPECT_TRUE(throttle.takeLeftOut(now).isEmpty());
    EXPECT_EQ(throttle.takeLeftOut(now + 2 * LogThrottle::msPeriod).size(), 1);
}

TEST_F(RollingFileLoggerTest, AFloodDoesNotFillTheFile)
{
    configure(1'000'000, 3);
    Logger logger;
    for (int i = 0; i < 20'000; ++i) {
        logger.logMessage(Logger::Warning, "a.cpp", 1, "always the same");
        logger.logMessage(Logger::Warning, "a.cpp", 2, "another each time: %d", i);
    }
    EXPECT_LT(contentsOf(path()).count('\n'), 100);
    EXPECT_TRUE(contentsOf(path()).contains("a.cpp:1 always the same"));
    EXPECT_EQ(files(), QStringList{"test.log"});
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
    EXPECT_EQ(contentsOf(path()), "fresh\n");
}

TEST_F(RollingFileLoggerTest, NumbersOutOfBoundsAreBroughtInsideAndSaid)
{
    configure(0, 1'000'000'000);
    QSettings().setValue("logger/remoteSyslogPort", "nonsense");
    QDir().mkpath(QFileInfo(path()).path());
    for (char const* const number : {".7", ".1000", ".1001"})
        QFile(path() + number).open(QIODevice::WriteOnly);
    Logger logger;
    logger.logMessage(Logger::Info, "a.cpp", 1, "%s", QByteArray(100, 'a').constData());
    EXPECT_EQ(files().filter(QRegularExpression("log\\.")), // Each line is more than the least size.
              (QStringList{"test.log.1", "test.log.1001", "test.log.11", "test.log.2", "test.log.3", "test.log.4"}));
    QByteArray const all = contentsOf(path() + ".4") + contentsOf(path() + ".3") + contentsOf(path() + ".2");
    EXPECT_TRUE(all.contains("logger/numberOfOldFiles is \"1000000000\""));
    EXPECT_TRUE(all.contains("logger/maximumFileSize is \"0\""));
    EXPECT_TRUE(all.contains("logger/remoteSyslogPort is \"nonsense\""));
}

TEST_F(RollingFileLoggerTest, WithNoOldFilesARollStartsAnew)
{
    configure(100, 0);
    RollingFileLogger logger;
    logger.log(QByteArray(98, 'a').constData());
    EXPECT_TRUE(files().isEmpty());
    logger.log("b");
    EXPECT_EQ(contentsOf(path()), "b\n");
}

TEST_F(RollingFileLoggerTest, CountsWhatTheFileHeldBefore)
{
    {
        RollingFileLogger first;
        first.log(QByteArray(90, 'a').constData());
    }
    RollingFileLogger second;
    second.log("12345678");
    EXPECT_EQ(files(), QStringList{"test.log.1"});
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
    QList<QByteArray> lines = contentsOf(path()).split('\n');
    EXPECT_TRUE(lines.takeLast().isEmpty());
    EXPECT_EQ(lines.size(), 800);
    for (QByteArray const& line : lines)
        EXPECT_EQ(line, QByteArray(50, line.at(0)));
}
