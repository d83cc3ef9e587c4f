// The ODBC engine's date parameter as the SQL Server dialect binds it (a timestamp structure), through the
// SQLite ODBC driver: the day, the month and the time of a value reach the database each in its place.
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(OdbcTimestamp, DayMonthAndTimeOfADateParameterKeepTheirPlaces)
{
    testsupport::TempDir dir;
    db::ConnectionSettings s;
    s.server = QStringLiteral("odbc-test");
    s.odbcConnectionString = QStringLiteral("DRIVER={SQLite3};DATABASE=%1").arg(dir.file(QStringLiteral("t.db")));
    s.odbcTextEncoding = QStringLiteral("UTF-8");   // the server's dialect: no translation, dates as timestamps
    db::Connection c(QStringLiteral("odbc"));
    c.setStoredSettings(s);
    c.execute(QStringLiteral("create table T (N integer, D timestamp)"));

    const struct { QVariant value; const char* stored; } cases[] = {
        {QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)), "05.03.2024 14:30:15"},
        {QDateTime(QDate(2026, 12, 1), QTime(0, 0)), "01.12.2026 00:00:00"},
        {QDate(2025, 1, 31), "31.01.2025 00:00:00"},
    };
    int n = 0;
    for (const auto& c0 : cases) {
        SCOPED_TRACE(c0.stored);
        ++n;
        c.execute(QStringLiteral("insert into T (N, D) values (:N, :D)"), {{QStringLiteral("N"), n}, {QStringLiteral("D"), c0.value}});
        db::Query q(&c);
        q.setSql(QStringLiteral("select D, strftime('%d.%m.%Y %H:%M:%S', D) as Txt from T where N = :N"));
        q.setParam(QStringLiteral("N"), n);
        q.open();
        EXPECT_EQ(q.asString(QStringLiteral("Txt")), QString::fromLatin1(c0.stored));
        const QDateTime expected = c0.value.metaType().id() == QMetaType::QDate ? c0.value.toDate().startOfDay()
                                                                               : c0.value.toDateTime();
        EXPECT_EQ(q.asDateTime(QStringLiteral("D")), expected);
    }
}

} // namespace
