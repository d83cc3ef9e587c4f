/*
 * Builds the demo folder from embedded resources. Unless an existing demo is kept, it removes both
 * database files and their journals and writes the settings file and sample report afresh. Then it
 * creates each database by running its data script on a new embedded connection. A resource that
 * cannot be read, or a file that cannot be written or removed, throws std::runtime_error naming
 * it.
 */
#include "demo/DemoData.h"

#include "demo/DataScript.h"
#include "platform/db/Connection.h"
#include "schema/SchemaFiles.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

// Q_INIT_RESOURCE must be called outside any namespace.
static void initDemoResources()
{
    Q_INIT_RESOURCE(demo);
}

namespace demo {
namespace {

[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

QByteArray resourceBytes(const QString& name)
{
    QFile f(QStringLiteral(":/demo/") + name);
    // A missing resource throws instead of giving empty bytes.
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("The demo resource %1 is missing").arg(name));
    return f.readAll();
}

// Written afresh rather than copied: a copy of a resource would be read-only, and the program writes
// its start and stop stamps into the settings file.
void writeFile(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    // A short write or a failed flush also counts as a failure, reported with the file's error
    // text.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        fail(QStringLiteral("Cannot write %1: %2").arg(f.fileName(), f.errorString()));
}

// The database file with its journal files, so that a new file does not meet an old journal.
void removeDatabase(const QDir& dir, const QString& database)
{
    const QString base = dir.filePath(database + QStringLiteral(".db"));
    // The empty suffix names the database file itself.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        QFile f(base + suffix);
        // A file that does not exist is no error.
        if (f.exists() && !f.remove())
            fail(QStringLiteral("Cannot remove %1: %2").arg(f.fileName(), f.errorString()));
    }
}

void createDatabase(const QDir& dir, const QString& database, const QString& schemaFile, const QString& script)
{
    db::ConnectionSettings s;
    s.server = QStringLiteral("(embedded)");
    s.database = database;
    s.folder = dir.absolutePath();
    s.schemaFile = schemaFile;
    db::Connection connection(QStringLiteral("demo-") + database);
    connection.setStoredSettings(s);
    // The script is read as UTF-8 and runs in one transaction, so a failing script commits none of
    // its batches.
    runDataScript(connection, QString::fromUtf8(resourceBytes(script)));
    connection.close();
}

bool holdsDemo(const QDir& dir)
{
    return dir.exists(kSettingsFile) && dir.exists(kShopDatabase + QStringLiteral(".db"))
           && dir.exists(kBackOfficeDatabase + QStringLiteral(".db"));
}

} // namespace

bool prepareDemoFolder(const QString& folder, Preparation how)
{
    initDemoResources();
    // Only a kept demo returns false, and then no file is touched.
    if (how == Preparation::KeepExisting && holdsDemo(QDir(folder)))
        return false;
    if (!QDir().mkpath(folder))
        fail(QStringLiteral("Cannot create the folder %1").arg(folder));
    const QDir dir(folder);

    // Removed before creation, so each data script runs on a new database file rather than adding
    // to old rows.
    removeDatabase(dir, kShopDatabase);
    removeDatabase(dir, kBackOfficeDatabase);
    writeFile(dir, kSettingsFile, resourceBytes(QStringLiteral("Shop.INI")));
    writeFile(dir, kSampleReport, resourceBytes(QStringLiteral("sample_report.txt")));

    createDatabase(dir, kShopDatabase, schema::shopSchemaResource(), QStringLiteral("shop_demo.sql"));
    createDatabase(dir, kBackOfficeDatabase, schema::backOfficeSchemaResource(), QStringLiteral("backoffice_demo.sql"));
    return true;
}

} // namespace demo
