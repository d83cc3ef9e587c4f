#pragma once
// The program's log: a text file beside the executable named after it with ".log" (the ".exe" of a Windows
// executable replaced), one line "[dd/mm/yyyy hh:nn:ss] message" per call, CR LF ended. Each call opens,
// appends and closes the file. Writing the log never throws and never truncates it.
#include <QString>

namespace core {

QString logFilePath(const QString& executablePath, const QString& suffix = {});

// Appends one line to the program's log; failures are swallowed.
void WriteLog(const QString& message, const QString& suffix = {});
// The file WriteLog appends to.
QString programLogPath(const QString& suffix = {});

// While it lives, WriteLog writes the log of `executablePath` instead of the running executable's: each test
// keeps a log of its own, which no other test process of a parallel run reads or removes.
class ScopedLogExecutable {
public:
    explicit ScopedLogExecutable(const QString& executablePath);
    ~ScopedLogExecutable();
    ScopedLogExecutable(const ScopedLogExecutable&) = delete;
    ScopedLogExecutable& operator=(const ScopedLogExecutable&) = delete;

private:
    QString previous_;
};
// The same for a given executable path (tests).
void writeLogFor(const QString& executablePath, const QString& message, const QString& suffix = {});

} // namespace core
