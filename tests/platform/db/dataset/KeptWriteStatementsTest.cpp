// An editable query keeps the statements that write its rows and runs them again: every write takes the
// values of its own row, and a change of the fields, the key or a given statement is written by the
// statement of the new definition, never by one kept from before.
#include "DataSetTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/db/dataset/QueryDataSet.h"

#include <gtest/gtest.h>

using namespace db;

namespace {

struct Customer {
    const char* kod;
    const char* adi;
    double tutar;
};

QString storedCustomer(dstest::Db& db, const char* kod)
{
    const ExecResult r = db.connection->execute(QStringLiteral("select Adi, Tutar from Musteri where Kod = :Kod"),
                                                {{QStringLiteral("Kod"), QString::fromLatin1(kod)}});
    if (r.result.rows.isEmpty())
        return QStringLiteral("none");
    const auto& row = r.result.rows.first();
    return (row[0].isNull() ? QStringLiteral("-") : row[0].toString()) + QLatin1Char('/')
           + (row[1].isNull() ? QStringLiteral("-") : QString::number(row[1].toDouble()));
}

TEST(KeptWriteStatements, UpdatesOfOtherColumnsInTurnWriteEachOnlyTheirOwn)
{
    dstest::Db db;
    db.exec("insert into Musteri (Kod, Adi, Tutar) values ('A1', 'Ali', 1)");
    QueryDataSet q(db.connection.get());
    q.setSql("select * from Musteri");
    q.setTableName("Musteri");
    q.setKeyField("ID");
    q.addField("ID", FieldType::Integer);
    q.addField("Kod", FieldType::String, 10);
    q.addField("Adi", FieldType::String, 30);
    q.addField("Tutar", FieldType::Float);
    q.open();
    struct Change {
        const char* adi;   // nullptr: left as it is
        double tutar;      // < 0: left as it is
        const char* statement;
        const char* stored;
    };
    const Change changes[] = {
        {nullptr, 2, "update Musteri set Tutar = :Tutar where ID = :OLD_ID", "Ali/2"},
        {"Can", -1, "update Musteri set Adi = :Adi where ID = :OLD_ID", "Can/2"},
        {nullptr, 3.5, "update Musteri set Tutar = :Tutar where ID = :OLD_ID", "Can/3.5"},
        {"Ece", 4, "update Musteri set Adi = :Adi, Tutar = :Tutar where ID = :OLD_ID", "Ece/4"},
        {"Ali", -1, "update Musteri set Adi = :Adi where ID = :OLD_ID", "Ali/4"},
    };
    for (const Change& c : changes) {
        db.statements.clear();
        q.edit();
        if (c.adi)
            q["Adi"].setAsString(QString::fromLatin1(c.adi));
        if (c.tutar >= 0)
            q["Tutar"].setAsFloat(c.tutar);
        q.post();
        EXPECT_EQ(db.statements, QStringList{QString::fromLatin1(c.statement)}) << c.statement;
        EXPECT_EQ(storedCustomer(db, "A1"), QString::fromLatin1(c.stored)) << c.statement;
    }
}

TEST(KeptWriteStatements, FieldsMadeFromOtherColumnsAreWrittenFromTheirNewPlaces)
{
    // Without declared fields each reading makes the fields of its columns: a second reading with the
    // columns in another order puts every value in another slot, and the columns written are others.
    dstest::Db db;
    db.exec("insert into Musteri (Kod, Adi, Tutar) values ('A1', 'Ali', 1)");
    QueryDataSet q(db.connection.get());
    q.setTableName("Musteri");
    q.setKeyField("ID");
    q.setSql("select ID, Kod, Adi from Musteri");
    q.open();
    q.append();
    q["Kod"].setAsString("B2");
    q["Adi"].setAsString("Berk");
    q.post();
    q.locate("Kod", "A1");
    q.edit();
    q["Kod"].setAsString("A9");
    q.post();
    q.close();

    q.setSql("select Adi, ID, Tutar, Kod from Musteri");
    q.open();
    db.statements.clear();
    q.append();
    q["Kod"].setAsString("C3");
    q["Adi"].setAsString("Cem");
    q["Tutar"].setAsFloat(7);
    q.post();
    q.locate("Kod", "A9");
    q.edit();
    q["Adi"].setAsString("Aslı");
    q.post();
    EXPECT_EQ(db.statements, (QStringList{"insert into Musteri (Adi, Tutar, Kod) values (:Adi, :Tutar, :Kod)",
                                          "update Musteri set Adi = :Adi where ID = :OLD_ID"}));
    const struct {
        const char* kod;
        const char* stored;
    } expected[] = {{"A1", "none"}, {"A9", "Aslı/1"}, {"B2", "Berk/-"}, {"C3", "Cem/7"}};
    for (const auto& e : expected)
        EXPECT_EQ(storedCustomer(db, e.kod), QString::fromUtf8(e.stored)) << e.kod;
}

TEST(KeptWriteStatements, AnotherKeyOrGivenStatementIsWrittenByItsOwnStatement)
{
    dstest::Db db;
    db.exec("insert into Grup (Tur, Bolge, Yet) values ('T1', 'B1', 1)");
    db.exec("insert into Grup (Tur, Bolge, Yet) values ('T2', 'B1', 2)");
    QueryDataSet q(db.connection.get());
    q.setSql("select * from Grup order by Tur");
    q.setTableName("Grup");
    q.setKeyField("Tur");
    q.open();
    const auto yetOf = [&db](const char* tur) {
        return db.scalar("select Yet from Grup where Tur = :Tur", {{"Tur", QString::fromLatin1(tur)}}).toInt();
    };

    db.statements.clear();
    q.edit();
    q["Yet"].setAsInteger(10);
    q.post();
    q.setKeyField("Bolge");   // both rows are of B1: this update writes both
    q.edit();
    q["Yet"].setAsInteger(20);
    q.post();
    EXPECT_EQ(db.statements, (QStringList{"update Grup set Yet = :Yet where Tur = :OLD_Tur",
                                          "update Grup set Yet = :Yet where Bolge = :OLD_Bolge"}));
    EXPECT_EQ(yetOf("T1"), 20);
    EXPECT_EQ(yetOf("T2"), 20);

    db.statements.clear();
    q.setUpdateSql("update Grup set Yet = :Yet where Tur = :OLD_Tur");
    q.edit();
    q["Yet"].setAsInteger(30);
    q.post();
    q.setUpdateSql("update Grup set Yet = :Yet + 1 where Tur = :OLD_Tur");
    q.edit();
    q["Yet"].setAsInteger(40);
    q.post();
    EXPECT_EQ(db.statements, (QStringList{"update Grup set Yet = :Yet where Tur = :OLD_Tur",
                                          "update Grup set Yet = :Yet + 1 where Tur = :OLD_Tur"}));
    EXPECT_EQ(yetOf("T1"), 41);
    EXPECT_EQ(yetOf("T2"), 20);
}

TEST(KeptWriteStatements, AColumnReadWithoutAFieldIsTakenFromItsPlaceInEachReading)
{
    // The given update finds its row by Bolge, a column that no field declares: its place in the row is
    // that of the reading the row comes from.
    dstest::Db db;
    db.exec("insert into Grup (Tur, Bolge, Yet) values ('T1', 'B1', 1)");
    db.exec("insert into Grup (Tur, Bolge, Yet) values ('T1', 'B2', 2)");
    QueryDataSet q(db.connection.get());
    q.setUpdateSql("update Grup set Yet = :Yet where Tur = :OLD_Tur and Bolge = :OLD_Bolge");
    q.addField("Tur", FieldType::String, 6);
    q.addField("Yet", FieldType::Integer);
    const struct {
        const char* select;
        const char* bolge;
        int yet;
    } readings[] = {
        {"select Tur, Bolge, Yet from Grup where Bolge = 'B1'", "B1", 11},
        {"select Tur, Yet, 'x' as Diger, Bolge from Grup where Bolge = 'B2'", "B2", 12},
        {"select Bolge, Tur, Yet from Grup where Bolge = 'B1'", "B1", 13},
    };
    for (const auto& r : readings) {
        q.setSql(QString::fromLatin1(r.select));
        q.open();
        q.edit();
        q["Yet"].setAsInteger(r.yet);
        q.post();
        EXPECT_EQ(db.scalar("select Yet from Grup where Bolge = :B", {{"B", QString::fromLatin1(r.bolge)}}).toInt(),
                  r.yet)
            << r.select;
        q.close();
    }
    EXPECT_EQ(db.scalar("select sum(Yet) from Grup").toInt(), 13 + 12);

    // A parameter that names no column fails every time it is run, not only the first.
    q.setUpdateSql("update Grup set Yet = :Yok where Tur = :OLD_Tur");
    q.setSql("select * from Grup");
    q.open();
    for (int run = 0; run < 2; ++run) {
        q.edit();
        q["Yet"].setAsInteger(99);
        EXPECT_THROW(q.post(), DbError) << run;
        q.cancel();
    }
    EXPECT_EQ(db.scalar("select count(*) from Grup where Yet = 99").toInt(), 0);
}

} // namespace
