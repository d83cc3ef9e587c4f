// A full disk under an embedded database: the statement, or the commit, that cannot be written fails with
// the program's message naming the database file, and nothing of a failed transaction stays.
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "support/FullDisk.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

db::ConnectionSettings smallDatabase(const testsupport::TempDir& dir)
{
    db::ConnectionSettings s;
    s.database = QStringLiteral("shopdb");
    s.folder = dir.path();
    s.schemaFile = QStringLiteral(TEZMAR_FIXTURES "/db/small_schema.sql");
    return s;
}

int rowCount(db::Connection& c)
{
    return c.execute(QStringLiteral("select count(*) as N from Musteri")).result.rows.value(0).value(0).toInt();
}

void expectFullDiskNamingTheFile(const db::DbError& e, const QString& path)
{
    EXPECT_TRUE(db::isStorageFault(e)) << e.nativeError();
    EXPECT_EQ(e.nativeError(), db::errors::DiskFull);
    EXPECT_TRUE(e.message().startsWith(QStringLiteral("Veritabanı dosyasına yazılamadı, disk dolu: ")
                                       + QDir::toNativeSeparators(path)))
        << e.message().toStdString();
}

TEST(StorageFault, FullDiskIsToldNamingTheFile)
{
    testsupport::FullDisk disk;
    testsupport::TempDir dir;
    db::Connection c(QStringLiteral("shop"));
    c.setStoredSettings(smallDatabase(dir));
    c.open();
    const QString path = c.settings().embeddedFilePath();
    const QString insert = QStringLiteral("insert into Musteri (Kod, Adi) values (:Kod, 'x')");

    // A statement of its own.
    disk.fill();
    try {
        c.execute(insert, {{QStringLiteral("Kod"), QStringLiteral("A")}});
        ADD_FAILURE() << "written on a full disk";
    } catch (const db::DbError& e) {
        expectFullDiskNamingTheFile(e, path);
    }
    disk.makeRoom();
    EXPECT_EQ(rowCount(c), 0);

    // The commit of a transaction whose rows waited in memory.
    db::Transaction transaction(c);
    for (const char* kod : {"B", "C"})
        c.execute(insert, {{QStringLiteral("Kod"), QString::fromLatin1(kod)}});
    disk.fill();
    try {
        transaction.commit();
        ADD_FAILURE() << "committed on a full disk";
    } catch (const db::DbError& e) {
        expectFullDiskNamingTheFile(e, path);
    }
    disk.makeRoom();
    EXPECT_EQ(rowCount(c), 0);

    // With room again the same connection writes.
    c.execute(insert, {{QStringLiteral("Kod"), QStringLiteral("D")}});
    EXPECT_EQ(rowCount(c), 1);
}

// A database on a real disk with no room left for the shared memory that SQLite keeps beside it: the open is
// refused with the program's message naming the file, and the cut shared-memory and journal files it began go
// again. With room again the same connection opens.
TEST(StorageFault, NoRoomForTheSharedMemoryAtOpenIsToldNamingTheFile)
{
    testsupport::SmallDisk disk(1024 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs could be mounted (it takes the super-user)";
    db::ConnectionSettings s;
    s.database = QStringLiteral("shopdb");
    s.folder = disk.path();
    s.schemaFile = QStringLiteral(TEZMAR_FIXTURES "/db/small_schema.sql");
    db::Connection c(QStringLiteral("shop"));
    c.setStoredSettings(s);
    c.open();
    c.close();
    const QString path = c.settings().embeddedFilePath();
    const QStringList files = QDir(disk.path()).entryList(QDir::Files);
    disk.fill();
    try {
        c.open();
        ADD_FAILURE() << "opened with no room for the shared memory";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Veritabanı dosyasına yazılamadı, disk dolu: ")
                                           + QDir::toNativeSeparators(path)))
            << e.message().toStdString();
    }
    EXPECT_FALSE(c.isOpen());
    disk.makeRoom();
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files), files);
    c.open();
    EXPECT_EQ(rowCount(c), 0);
}

// Faults that are not of the file keep their own numbers.
TEST(StorageFault, OtherFaultsAreNoStorageFaults)
{
    testsupport::TempDir dir;
    db::Connection c(QStringLiteral("shop"));
    c.setStoredSettings(smallDatabase(dir));
    c.execute(QStringLiteral("insert into Musteri (Kod) values ('A')"));
    try {
        c.execute(QStringLiteral("insert into Musteri (Kod) values ('A')"));
        ADD_FAILURE() << "a duplicate key was accepted";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.nativeError(), db::errors::DuplicateKey);
        EXPECT_FALSE(db::isStorageFault(e));
    }
}

} // namespace
