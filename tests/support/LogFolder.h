#pragma once
// While it lives, the program's log (core::WriteLog) is written into a temporary folder of this process instead
// of beside its executable: test programs and benchmarks run from the build folder, where the log would grow
// with every run. Made once in main, after the QApplication; a test that reads the log sets its own executable
// over it (core::ScopedLogExecutable). The folder is removed at the end unless keep() was called.
#include "core/LogFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

namespace testsupport {

class LogFolder {
public:
    // Throws when no temporary folder can be made (the log would go beside the executable after all).
    LogFolder() : log_(logExecutable(folder_)) {}

    QString path() const { return folder_.path(); }
    // Leaves the folder and its logs in place, for a run that failed.
    void keep() { folder_.setAutoRemove(false); }

private:
    static QString logExecutable(const QTemporaryDir& folder)
    {
        if (!folder.isValid())
            throw std::runtime_error("no temporary folder for the program's log: " + folder.errorString().toStdString());
        return folder.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    }

    QTemporaryDir folder_;
    core::ScopedLogExecutable log_;
};

} // namespace testsupport
