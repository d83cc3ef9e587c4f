// Data scripts: date parameters bound as dates, batches at GO lines, all or nothing.
#include "demo/DataScript.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// An embedded database in a temporary folder, built from the visit schema fixture, so each test
// starts with an empty Visit table.
struct ScriptDb {
    ScriptDb()
    {
        db::ConnectionSettings s;
        s.server = QStringLiteral("(embedded)");
        s.database = QStringLiteral("script");
        s.folder = dir.path();
        s.schemaFile = QStringLiteral(TEZMAR_FIXTURES "/db/visit_schema.sql");
        connection.setStoredSettings(s);
    }
    // Counts the rows of Visit, read through the column alias n.
    int rows()
    {
        db::Query q(&connection);
        q.setSql(QStringLiteral("select count(*) n from Visit"));
        q.open();
        return q.asInt(QStringLiteral("n"));
    }
    testsupport::TempDir dir;
    db::Connection connection{QStringLiteral("script")};
};

TEST(DataScriptTest, ParameterNamesGiveTheirDatesOnly)
{
    EXPECT_EQ(demo::dateOfParameter(QStringLiteral("D20260514")), QDate(2026, 5, 14));
    // In order: month 13, seven digits, wrong first letter, trailing character, no digits, empty
    // name.
    for (const char* name : {"D20261345", "D2026051", "X20260514", "D20260514x", "Tarih", ""})
        EXPECT_FALSE(demo::dateOfParameter(QString::fromLatin1(name)).isValid()) << name;
}

TEST(DataScriptTest, DatesAreStoredAsDatesAndEveryBatchRuns)
{
    ScriptDb db;
    // The lowercase "go" line still splits the script into two batches, giving three rows in all.
    demo::runDataScript(db.connection, QStringLiteral(
        "INSERT INTO Visit (Tarih, Adi) VALUES (:D20260514, 'Çarşı')\n"
        "INSERT INTO Visit (Tarih, Adi) VALUES (:D20260513, 'Köşk')\n"
        "go\n"
        "INSERT INTO Visit (Tarih, Adi) VALUES (:D20260514, 'İznik')\n"));
    ASSERT_EQ(db.rows(), 3);

    // Stored as dates: a date parameter finds them and they read back as dates.
    db::Query q(&db.connection);
    q.setSql(QStringLiteral("select Adi, Tarih from Visit where Tarih = :Tarih"));
    q.setParam(QStringLiteral("Tarih"), QDate(2026, 5, 13));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.asString(QStringLiteral("Adi")), QStringLiteral("Köşk"));
    // The date comes back as a date and time at midnight.
    EXPECT_EQ(q.asDateTime(QStringLiteral("Tarih")), QDateTime(QDate(2026, 5, 13), QTime(0, 0)));
}

TEST(DataScriptTest, AFailingScriptLeavesNothingBehind)
{
    ScriptDb db;
    // The second batch uses :Tarih, a name that gives no date, so the script throws. The first
    // batch's row must then be gone.
    EXPECT_THROW(demo::runDataScript(db.connection, QStringLiteral(
                     "INSERT INTO Visit (Tarih, Adi) VALUES (:D20260514, 'a')\nGO\n"
                     "INSERT INTO Visit (Tarih, Adi) VALUES (:Tarih, 'b')\n")),
                 std::runtime_error);
    // Here the second batch's insert fails, caught as any std::exception.
    EXPECT_THROW(demo::runDataScript(db.connection, QStringLiteral(
                     "INSERT INTO Visit (Tarih, Adi) VALUES (:D20260514, 'a')\nGO\n"
                     "INSERT INTO Visit (Tarih, Adi) VALUES (:D20260514, 'longer than ten')\n")),
                 std::exception);
    // Zero rows after both scripts: neither script's first batch survived its failing second
    // batch.
    EXPECT_EQ(db.rows(), 0);
}

} // namespace
