// Rows read into a query dataset: every column's value lands in its own field's place or is kept under the
// column's name, whatever the order of the select's columns against the declared fields (calculated fields
// between them), on the first reading, a reading again after a close and a refresh.
#include "DataSetTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/db/dataset/QueryDataSet.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace db;

namespace {

struct Customer {
    int id;
    QString kod;
    QString adi;     // as stored; the field keeps its first 4 characters
    double tutar;    // the field is an integer: the nearest one
    int adet;
    QString notlar;  // never declared: kept under its column's name
};

const Customer customers[] = {
    {1, "A1", "Ahmet", 10.4, 3, "not A1"},
    {2, "B2", "Berk", 20.6, 5, "not B2"},
    {3, "C3", "Cemile", 30.5, 7, "not C3"},
};

struct Reading {
    const char* name;
    const char* sql;
};

const Reading readings[] = {
    {"fields' order", "select ID, Kod, Adi, Tutar, Adet, Notlar from Musteri order by Kod"},
    {"reversed, undeclared between", "select Adet, Tutar, Notlar, Adi, Kod, ID from Musteri order by Kod"},
    {"undeclared first, star", "select Notlar as Not2, * from Musteri order by Kod"},
    {"repeated column", "select Kod, m.*, Adet as Sayi from Musteri m order by Kod"},
};

struct ReadRows : ::testing::Test {
    void SetUp() override
    {
        for (const Customer& c : customers) {
            db.exec("insert into Musteri (Kod, Adi, Tutar, Adet, Notlar) values (:Kod, :Adi, :Tutar, :Adet, :Notlar)",
                    {{"Kod", c.kod}, {"Adi", c.adi}, {"Tutar", c.tutar}, {"Adet", c.adet}, {"Notlar", c.notlar}});
        }
        // Calculated fields before, between and after the data fields, which are declared in an order of
        // their own.
        q.addCalculatedField("Etiket", FieldType::String, 20);
        q.addField("Kod", FieldType::String, 10);
        q.addField("Tutar", FieldType::Integer);
        q.addCalculatedField("Bos", FieldType::Integer);
        q.addField("Adi", FieldType::String, 4);
        q.addField("ID", FieldType::Integer);
        q.addField("Adet", FieldType::Integer);
        q.addCalculatedField("Cift", FieldType::Integer);
        q.onCalcFields = [](DataSet& ds) {
            ds["Etiket"].setAsString(ds["Kod"].asString() + "/" + ds["Adi"].asString());
            ds["Cift"].setAsInteger(ds["Adet"].asInteger() * 2);
        };
    }

    // Every row as read, field by field and column by column.
    void expectRows(const char* reading, const char* when)
    {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(QLatin1String(reading), QLatin1String(when)).toStdString());
        ASSERT_EQ(q.recordCount(), 3);
        q.first();
        for (const Customer& c : customers) {
            EXPECT_EQ(q["ID"].value(), QVariant(c.id));
            EXPECT_EQ(q["Kod"].value(), QVariant(c.kod));
            EXPECT_EQ(q["Adi"].value(), QVariant(c.adi.left(4)));
            EXPECT_EQ(q["Tutar"].value(), QVariant(int(std::nearbyint(c.tutar))));
            EXPECT_EQ(q["Adet"].value(), QVariant(c.adet));
            EXPECT_EQ(q["Etiket"].asString(), c.kod + "/" + c.adi.left(4));
            EXPECT_TRUE(q["Bos"].isNull());
            EXPECT_EQ(q["Cift"].asInteger(), c.adet * 2);
            if (q.hasValue("Notlar")) {
                EXPECT_EQ(q.value("Notlar"), QVariant(c.notlar));
            }
            if (q.hasValue("Not2")) {
                EXPECT_EQ(q.value("Not2"), QVariant(c.notlar));
            }
            if (q.hasValue("Sayi")) {
                EXPECT_EQ(q.value("Sayi"), QVariant(c.adet));
            }
            q.next();
        }
    }

    dstest::Db db;
    QueryDataSet q{db.connection.get()};
};

TEST_F(ReadRows, EachColumnLandsInItsFieldOrUnderItsName)
{
    for (const Reading& r : readings) {
        q.setSql(QString::fromLatin1(r.sql));
        q.open();
        expectRows(r.name, "first reading");
        q.close();
        q.open();
        expectRows(r.name, "read again");
        q.refresh();
        expectRows(r.name, "refreshed");
        q.close();
    }
}

TEST_F(ReadRows, UndeclaredColumnsAreKeptByNameAndTheRepeatedOneGoesWithTheFirst)
{
    q.setSql("select Kod, m.*, Adet as Sayi from Musteri m order by Kod");
    q.open();
    EXPECT_TRUE(q.hasValue("Notlar"));
    EXPECT_TRUE(q.hasValue("Sayi"));
    EXPECT_EQ(q.findField("Notlar"), nullptr);
    q.setSql("select ID, Kod, Adi, Tutar, Adet from Musteri order by Kod");
    q.open();
    EXPECT_FALSE(q.hasValue("Notlar"));   // a column of the text before is no longer there
    EXPECT_FALSE(q.hasValue("Sayi"));
}

TEST_F(ReadRows, AValueThatIsNoNumberFailsTheReadingAndLeavesTheDatasetClosed)
{
    q.setSql("select ID, Kod, Adi, Notlar as Tutar, Adet from Musteri order by Kod");
    EXPECT_THROW(q.open(), DbError);
    EXPECT_FALSE(q.isActive());
    q.setSql("select ID, Kod, Adi, Tutar, Adet from Musteri order by Kod");
    q.open();
    expectRows("after a failed reading", "first reading");
}

} // namespace
