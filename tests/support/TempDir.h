#pragma once
// A fresh folder per test, removed when the test ends.
#include <QDir>
#include <QTemporaryDir>

namespace testsupport {

class TempDir {
public:
    TempDir() { dir_.setAutoRemove(true); }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return QDir(dir_.path()).filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace testsupport
