#pragma once

#include "LogThrottle.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdarg>
#include <memory>
#include <mutex>

class RollingFileLogger;
class Syslog;

/// Writes all diagnostics of the process: to standard error, through Qt's message functions, or to a rolling file,
/// with errors also sent to a remote syslog collector.
///
/// There is one object, LoggerManager::logger(); a class that logs holds a static member `log` that points to it
/// and calls the LOG_... macros below, which add the file and line of the call.
/// The file is not to be filled by one condition: but for level Debug, LogThrottle tells what goes there, and what
/// was left out is told by its number. A user's name and password in an address, "scheme://user:password@host", are
/// never written. Any thread may log.
class Logger : public QObject
{
    Q_OBJECT

public:
    enum Level { Debug = 0, Info = 1, Warning = 2, Error = 3, Fatal = 4 };
    Q_ENUM(Level)

    enum Method { StandardError = 0, QtMessages = 1, RollingFile = 2 };
    Q_ENUM(Method)

    /// A formatted message is cut to this many bytes, its end included.
    static constexpr int maximumMessageBytes = 8192;

    explicit Logger(QObject* parent = nullptr);
    ~Logger() override;

    /// Messages below this level are dropped. Starts at Info.
    void setLevel(Logger::Level level);
    Logger::Level level() const { return _level.load(std::memory_order_relaxed); }

    /// Where messages go; a value outside the enumeration logs nothing. Starts at RollingFile.
    void setMethod(Logger::Method method);
    Logger::Method method() const { return _method.load(std::memory_order_relaxed); }

    /// The name of this machine in messages to the remote collector.
    void setHostname(QString const& hostname);

    /// Adds a class to the filter: once it holds one, debug messages of all other classes are dropped.
    /// A class is known by the base name of its source file, and one that gives its component the name by any there.
    void showClass(QString const& className);

    /// Writes one message, printf-style. A message at level Fatal ends with abort(), written or not.
    void logMessage(Logger::Level level, char const* file, int line, char const* format, ...)
        __attribute__((format(printf, 5, 6)));

private:
    bool isShown(Logger::Level level, char const* file) const;
    void stderrLogMethod(Level level, char const* file, int line, char const* format, va_list args);
    void qtLogMethod(Level level, char const* file, int line, char const* format, va_list args);
    void rollingLogMethod(Level level, char const* file, int line, char const* format, va_list args);
    QString getQString(Level level, char const* file, int line, char const* format, va_list args) const;
    QString composeLine(Level level, char const* file, int line, QString const& message) const;
    bool passesThrottle(Level level, char const* file, int line, char const* format, va_list args);
    void writeLine(Level level, QString const& text);

    std::atomic<Level> _level{Info};
    std::atomic<Method> _method{RollingFile};

    mutable QMutex _mutex; ///< Guards _shownClasses and _hostname.
    QStringList _shownClasses;
    QString _hostname;

    QMap<Level, QString> const _levelNames;
    QString const _unknownLevelName;

    LogThrottle _throttle;
    std::once_flag _outputsCreated; ///< The two outputs read the settings, so they wait for the first use.
    std::unique_ptr<RollingFileLogger> _rollingFileLogger;
    std::unique_ptr<Syslog> _syslog;
};

/// Log through the static member `log` of the class at hand. Arguments of a message that the level
/// drops are not evaluated.
#define OMBRAVISION_LOG(messageLevel, ...)                                                                           \
    do {                                                                                                             \
        if (log->level() <= (messageLevel))                                                                          \
            log->logMessage((messageLevel), __FILE__, __LINE__, __VA_ARGS__);                                        \
    } while (false)
#define LOG_DEBUG(...) OMBRAVISION_LOG(Logger::Debug, __VA_ARGS__)
#define LOG_INFO(...) OMBRAVISION_LOG(Logger::Info, __VA_ARGS__)
#define LOG_WARNING(...) OMBRAVISION_LOG(Logger::Warning, __VA_ARGS__)
#define LOG_ERROR(...) OMBRAVISION_LOG(Logger::Error, __VA_ARGS__)
#define LOG_FATAL(...) log->logMessage(Logger::Fatal, __FILE__, __LINE__, __VA_ARGS__)
