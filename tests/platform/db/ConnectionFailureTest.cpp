// How a connection fails: a server that never answers, a database file that is missing, empty, not a
// database or not writable, and a file another program keeps locked.
#include "DbTestContext.h"

#include "platform/db/DbError.h"
#include "support/OrdinaryUser.h"
#include "support/SilentServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>


namespace {

TEST(ConnectionFailure, ServerThatNeverAnswersFailsAfterTheLoginTimeout)
{
    const int holdSeconds = 20;
    testsupport::SilentServer server(holdSeconds);
    db::ConnectionSettings s;
    s.server = QStringLiteral("127.0.0.1,%1").arg(server.port());
    s.database = QStringLiteral("ZEVA_SHOP");
    s.user = QStringLiteral("TAVLON");
    s.password = QStringLiteral("x");
    s.loginTimeoutSeconds = 1;
    db::Connection c(QStringLiteral("shop"));
    c.setStoredSettings(s);
    QElapsedTimer clock;
    clock.start();
    try {
        c.open();
        ADD_FAILURE() << "a server that never answers accepted the login";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.category(), db::ErrorCategory::Connection) << e.message().toStdString();
    }
    // The connect gave up by itself, long before the server let the connection go.
    EXPECT_LT(clock.elapsed(), holdSeconds * 1000 / 2);
    EXPECT_EQ(server.accepted(), 1);
    EXPECT_FALSE(c.isOpen());
}

db::ConnectionSettings embeddedFile(const testsupport::TempDir& dir, const QString& schema)
{
    db::ConnectionSettings s;
    s.database = QStringLiteral("shopdb");
    s.folder = dir.path();
    s.schemaFile = schema;
    return s;
}

TEST(ConnectionFailure, DatabaseFileThatCannotServeIsNamedInTheMessage)
{
    const QString schema = QStringLiteral(TEZMAR_FIXTURES "/db/small_schema.sql");
    struct Case {
        const char* name;
        QByteArray content;      // the file's bytes; a null array: no file
        QString schema;          // empty: a missing file is not to be created
        const char* expectedText;
    };
    const Case cases[] = {
        {"missing, not to be created", QByteArray(), QString(), "bulunamadı"},
        {"empty", QByteArray(""), schema, "boş"},
        {"not a database", QByteArray("Tur raporu, veritabanı değil\n").repeated(200), schema, "bozuk"},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        const db::ConnectionSettings s = embeddedFile(dir, c.schema);
        const QString path = s.embeddedFilePath();
        if (!c.content.isNull()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        db::Connection connection(QStringLiteral("shop"));
        connection.setStoredSettings(s);
        try {
            connection.open();
            ADD_FAILURE() << c.name << ": opened";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.category(), db::ErrorCategory::Connection) << c.name;
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(path))) << c.name << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.expectedText))) << c.name << ": " << e.message().toStdString();
        }
        EXPECT_FALSE(connection.isOpen()) << c.name;
        // The file is left as it was: nothing created, nothing written.
        EXPECT_EQ(QFileInfo::exists(path), !c.content.isNull()) << c.name;
        if (!c.content.isNull()) {
            EXPECT_EQ(QFileInfo(path).size(), c.content.size()) << c.name;
        }
    }
}

#ifdef Q_OS_UNIX
// The message of opening the connection, with the rights of an ordinary user (the super-user may write
// everywhere).
QString openMessageAsOrdinaryUser(const db::ConnectionSettings& s)
{
    return QString::fromUtf8(testsupport::asOrdinaryUser([&s] {
        db::Connection c(QStringLiteral("shop"));
        c.setStoredSettings(s);
        try {
            c.open();
            return QByteArray("opened");
        } catch (const db::DbError& e) {
            return e.message().toUtf8();
        }
    }));
}

// A database file that may be read but not written, in a folder that may not be written either or in one that
// may (the file then opens read-only without an error of its own): the open is refused with a message naming
// the file, in the program's language.
TEST(ConnectionFailure, DatabaseFileThatCannotBeWrittenIsNamedInTheMessage)
{
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    const auto write = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    const struct {
        const char* name;
        QFile::Permissions folder;
    } cases[] = {
        {"read-only folder", readOnly | enter},
        {"writable folder", readOnly | enter | write},
    };
    for (const auto& c : cases) {
        testsupport::TempDir dir;
        const db::ConnectionSettings s = embeddedFile(dir, QStringLiteral(TEZMAR_FIXTURES "/db/small_schema.sql"));
        const QString path = s.embeddedFilePath();
        {
            db::Connection maker(QStringLiteral("maker"));
            maker.setStoredSettings(s);
            maker.open();
        }
        ASSERT_TRUE(QFile::setPermissions(path, readOnly)) << c.name;
        ASSERT_TRUE(QFile::setPermissions(dir.path(), c.folder)) << c.name;
        const QString message = openMessageAsOrdinaryUser(s);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << c.name << ": " << message.toStdString();
        EXPECT_TRUE(message.startsWith(QStringLiteral("Veritabanı dosyasına ya da klasörüne yazılamıyor")))
            << c.name << ": " << message.toStdString();
    }
}
#endif

TEST(ConnectionFailure, FileLockedPastTheTimeoutGivesTheLockMessage)
{
    testsupport::TempDir dir;
    db::ConnectionSettings s = embeddedFile(dir, QStringLiteral(TEZMAR_FIXTURES "/db/small_schema.sql"));
    s.queryTimeoutSeconds = 1;
    db::Connection holder(QStringLiteral("other program"));
    holder.setStoredSettings(s);
    db::Connection waiter(QStringLiteral("shop"));
    waiter.setStoredSettings(s);
    waiter.open();

    holder.beginTransaction();
    holder.execute(QStringLiteral("insert into Musteri (Kod) values ('H')"));
    QElapsedTimer clock;
    clock.start();
    try {
        waiter.execute(QStringLiteral("insert into Musteri (Kod) values ('W')"));
        ADD_FAILURE() << "wrote past another program's lock";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.nativeError(), db::errors::LockTimeout);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Veritabanı başka bir program tarafından kilitli tutuluyor")))
            << e.message().toStdString();
    }
    EXPECT_GE(clock.elapsed(), 900);   // it waited for the lock first
    holder.rollback();
    // Once the lock is gone the same statement goes through.
    EXPECT_EQ(waiter.execute(QStringLiteral("insert into Musteri (Kod) values ('W')")).rowsAffected, 1);
}

} // namespace
