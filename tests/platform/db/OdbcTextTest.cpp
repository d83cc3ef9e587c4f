// The ODBC engine's text and date-time paths as a SQL Server connection uses them (statements sent as
// written, text in the client character set the connection string names, date-times bound as timestamps),
// run over the SQLite ODBC driver.
#include "DbTestContext.h"

#include "platform/db/Query.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// Only substrings of the connection text are checked, so key order and any other keys are left
// free.
TEST(OdbcConnectionText, NamesTheServerAndFreeTdsClientCharacterSetAndProtocol)
{
    struct Case {
        const char* name;
        QString server;
        QString encoding;
        QString expectedServer;
        QString expectedCharset;
    };
    const QString localServer = QStringLiteral("SERVER=localhost;PORT=1433;");
    const Case cases[] = {
        {"named server, Turkish code page", QStringLiteral("SRV01\\SHOP"), QString(), QStringLiteral("SERVER=SRV01\\SHOP;"),
         QStringLiteral("ClientCharset=CP1254;")},
        {"empty server: this machine", QString(), QString(), localServer, QStringLiteral("ClientCharset=CP1254;")},
        {"UTF-8 text", QStringLiteral("10.0.0.5,1433"), QStringLiteral("UTF-8"), QStringLiteral("SERVER=10.0.0.5;PORT=1433;"),
         QStringLiteral("ClientCharset=UTF-8;")},
    };
    for (const Case& c : cases) {
        db::ConnectionSettings s;
        s.server = c.server;
        s.database = QStringLiteral("ZEVA_SHOP");
        s.odbcTextEncoding = c.encoding;
        s.odbcDriver = QStringLiteral("FreeTDS");
        // Naming a database and an ODBC driver makes the settings non-embedded, even in the case
        // with an empty server.
        EXPECT_FALSE(s.isEmbedded()) << c.name;
        const QString text = s.odbcConnectionText();
        EXPECT_TRUE(text.contains(c.expectedServer)) << c.name << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(c.expectedCharset)) << c.name << ": " << text.toStdString();
        // Every case expects TDS version 7.4 whatever the character set.
        EXPECT_TRUE(text.contains(QStringLiteral("TDS_Version=7.4;"))) << c.name << ": " << text.toStdString();
    }
}

using dbtest::ServerDialect;

TEST(OdbcServerDialect, TurkishTextTravelsAsCodePage1254)
{
    ServerDialect peer;
    peer.connection.execute(QStringLiteral("create table Yazi (Metin varchar(40))"));
    // The text mixes dotless ı and dotted İ, letters that only a Turkish-aware conversion keeps
    // apart.
    const QString turkish = QString::fromUtf8("şğıİ ŞĞÜÇÖ üçö");
    // The bytes that reach the peer are those of the Turkish code page, one per letter.
    db::Query bytes(&peer.connection);
    // hex() shows the bytes the driver received. Four letters give eight hex digits, one byte
    // each; UTF-8 would need two bytes per letter, which is sixteen digits.
    bytes.setSql(QStringLiteral("select hex(:Metin) as H"));
    bytes.setParam(QStringLiteral("Metin"), QString::fromUtf8("şğıİ"));
    bytes.open();
    EXPECT_EQ(bytes.asString(QStringLiteral("H")), QStringLiteral("FEF0FDDD"));

    // Bound and literal text come back as they were written.
    db::Query insert(&peer.connection);
    insert.setSql(QString::fromUtf8("insert into Yazi (Metin) values (:Metin)"));
    insert.setParam(QStringLiteral("Metin"), turkish);
    insert.execute();
    // The statement is sent as written, so this literal has to survive the code-page round trip
    // just as the bound value does.
    peer.connection.execute(QString::fromUtf8("insert into Yazi (Metin) values ('İğne ışık')"));
    db::Query read(&peer.connection);
    // Ordering by rowid returns rows in insert order, so the bound row comes first and the literal
    // row second.
    read.setSql(QStringLiteral("select Metin from Yazi order by rowid"));
    read.open();
    EXPECT_EQ(read.asString(QStringLiteral("Metin")), turkish);
    read.next();
    EXPECT_EQ(read.asString(QStringLiteral("Metin")), QString::fromUtf8("İğne ışık"));
}

TEST(OdbcServerDialect, DateTimesAreBoundAndReadAsTimestamps)
{
    ServerDialect peer;
    peer.connection.execute(QStringLiteral("create table Zaman (Tarih timestamp)"));
    // The values cover an ordinary afternoon, the last second of a year and the midnight of a leap
    // day. All are whole seconds, so exact equality is expected on read.
    const QDateTime values[] = {
        QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)),
        QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)),
        QDate(2024, 2, 29).startOfDay(),
    };
    for (const QDateTime& v : values) {
        db::Query insert(&peer.connection);
        insert.setSql(QStringLiteral("insert into Zaman (Tarih) values (:Tarih)"));
        insert.setParam(QStringLiteral("Tarih"), v);
        insert.execute();
    }
    db::Query read(&peer.connection);
    read.setSql(QStringLiteral("select Tarih from Zaman order by rowid"));
    read.open();
    for (const QDateTime& v : values) {
        // ASSERT stops the loop if fewer rows come back than were inserted, so value() is never
        // read past the end.
        ASSERT_FALSE(read.eof());
        EXPECT_EQ(read.value(QStringLiteral("Tarih")).toDateTime(), v);
        read.next();
    }
}

} // namespace
