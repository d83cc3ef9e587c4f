/*
 * Builds log paths from an executable path and appends stamped lines. WriteLog and programLogPath
 * use the override set by ScopedLogExecutable when it is not empty, and the running executable
 * otherwise.
 */
#include "core/LogFile.h"

#include "core/ProgramFormats.h"

#include <QCoreApplication>
#include <QFile>

namespace core {

QString logFilePath(const QString& executablePath, const QString& suffix)
{
    QString base = executablePath;
    // Example: "C:/app/Tavlon.EXE" with suffix "Err" gives "C:/app/TavlonErr.log"; a path without
    // ".exe" just gets the suffix and ".log".
    if (base.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        base.chop(4);
    return base + suffix + QStringLiteral(".log");
}

void writeLogFor(const QString& executablePath, const QString& message, const QString& suffix)
{
    QFile f(logFilePath(executablePath, suffix));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QString line = QLatin1Char('[') + ProgramFormats::logStamp(QDateTime::currentDateTime())
                         + QStringLiteral("] ") + message + QStringLiteral("\r\n");
    f.write(line.toUtf8());
    f.close();
}

namespace {

QString& executableOverride()
{
    static QString path;
    return path;
}

QString logExecutable()
{
    return executableOverride().isEmpty() ? QCoreApplication::applicationFilePath() : executableOverride();
}

} // namespace

void WriteLog(const QString& message, const QString& suffix)
{
    writeLogFor(logExecutable(), message, suffix);
}

QString programLogPath(const QString& suffix)
{
    return logFilePath(logExecutable(), suffix);
}

// The destructor restores the previous override, so nested scopes unwind in reverse order.
ScopedLogExecutable::ScopedLogExecutable(const QString& executablePath) : previous_(executableOverride())
{
    executableOverride() = executablePath;
}

ScopedLogExecutable::~ScopedLogExecutable()
{
    executableOverride() = previous_;
}

} // namespace core
