#include "platform/db/OpenDatabaseFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>
#include <stdexcept>

namespace db {

namespace {

QMutex& lock()
{
    static QMutex mutex;
    return mutex;
}

// One entry per open connection: several connections may have the same file open.
QStringList& openFiles()
{
    static QStringList files;
    return files;
}

// The database file that `path` is or belongs to, as one name for every spelling of it.
QString databaseFileOf(const QString& path)
{
    QString file = QFileInfo(path).absoluteFilePath();
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        if (file.endsWith(QLatin1String(companion))) {
            file.chop(qsizetype(qstrlen(companion)));
            break;
        }
    }
    const QString canonical = QFileInfo(file).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(file) : canonical;
}

} // namespace

void registerOpenDatabaseFile(const QString& path)
{
    const QString file = databaseFileOf(path);
    QMutexLocker locker(&lock());
    openFiles().append(file);
}

void unregisterOpenDatabaseFile(const QString& path)
{
    const QString file = databaseFileOf(path);
    QMutexLocker locker(&lock());
    openFiles().removeOne(file);
}

bool isOpenDatabaseFile(const QString& path)
{
    if (path.trimmed().isEmpty())
        return false;
    const QString file = databaseFileOf(path);
    QMutexLocker locker(&lock());
    return openFiles().contains(file);
}

void refuseOpenDatabaseFile(const QString& path)
{
    if (isOpenDatabaseFile(path))
        throw std::runtime_error(
            QStringLiteral("\"%1\" programın açık veritabanı dosyası; başka bir iş için açılamaz.")
                .arg(QDir::toNativeSeparators(path))
                .toStdString());
}

} // namespace db
