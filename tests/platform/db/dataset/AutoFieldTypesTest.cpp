// Fields made from a query's columns take the types the table declares, also when no row gives a value.
#include "platform/db/DbTestContext.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/FieldValue.h"
#include "platform/db/dataset/QueryDataSet.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Holds no state: each engine named in the instantiation at the end of the file runs the test
// below on its own database.
class AutoFieldTypesOnEngine : public ::testing::TestWithParam<EngineKind> {};

TEST_P(AutoFieldTypesOnEngine, ComeFromTheDeclaredTypesWhenEveryValueIsNull)
{
    DbContext ctx(GetParam());
    db::Connection& c = *ctx.connection;
    c.execute(QStringLiteral("insert into Musteri (Kod) values ('K1')"));   // Adi, Tarih, Tutar and Adet are null

    // The empty suffix reads the one row, whose Adi, Tarih, Tutar and Adet are all null; " where 1
    // = 0" reads no row at all. In both passes no value can show a type, so each field's type must
    // come from the column's declared type.
    for (const char* where : {"", " where 1 = 0"}) {
        SCOPED_TRACE(where);
        db::QueryDataSet ds(&c);
        ds.setSql(QStringLiteral("select ID, Kod, Adi, Tarih, Tutar, Adet from Musteri") + QLatin1String(where));
        ds.open();
        // Tutar must come out as Float and Adet as Integer even though neither has a single value
        // to look at.
        const struct { const char* name; db::FieldType type; } expected[] = {
            {"ID", db::FieldType::Integer},  {"Kod", db::FieldType::String}, {"Adi", db::FieldType::String},
            {"Tarih", db::FieldType::DateTime}, {"Tutar", db::FieldType::Float}, {"Adet", db::FieldType::Integer},
        };
        // A failed ASSERT ends the whole test, not just this pass, so the lookups by name below
        // never run on a field list of the wrong size.
        ASSERT_EQ(ds.fieldCount(), 6);
        for (const auto& e : expected)
            EXPECT_EQ(ds.field(QString::fromLatin1(e.name)).type(), e.type) << e.name;
    }

    // The query itself carries the declared types.
    db::Query q(&c);
    q.setSql(QStringLiteral("select Tarih, Tutar from Musteri"));
    q.open();
    // One declared type name per selected column, in select order. Only the first one (Tarih) is
    // checked, and only for holding "date" in any case, so both "date" and "datetime" pass.
    ASSERT_EQ(q.result().declaredTypes.size(), 2);
    EXPECT_TRUE(q.result().declaredTypes[0].contains(QLatin1String("date"), Qt::CaseInsensitive));
}

// Traced: group A is K1 alone, whose null Tutar becomes 0, so its sum is 0. Group B is 10.5 + 0 =
// 10.5, and order by Adi puts A first.
TEST(AutoFieldTypes, AnExpressionIsAFloatWhenAnyRowHoldsOne)
{
    // isnull(x, 0) is the integer 0 where x is null on the embedded engine: a group of nulls first must not
    // make the column an integer that cuts the sums of the next groups. (The ODBC test driver reports a
    // declared type of its own for such a column; the server reports float.)
    DbContext ctx(EngineKind::Embedded);
    db::Connection& c = *ctx.connection;
    c.execute(QStringLiteral("insert into Musteri (Kod, Adi, Tutar, Adet) values ('K1', 'A', null, 1), "
                             "('K2', 'B', 10.5, 2), ('K3', 'B', null, 3)"));
    const QString sql = QStringLiteral("select Adi, sum(isnull(Tutar, 0)) as Toplam, sum(Adet) as N from Musteri "
                                       "group by Adi order by Adi");

    db::QueryDataSet fromValues(&c);
    fromValues.setSql(sql);
    fromValues.open();
    EXPECT_EQ(fromValues.field(QStringLiteral("Toplam")).type(), db::FieldType::Float);
    EXPECT_EQ(fromValues.field(QStringLiteral("N")).type(), db::FieldType::Integer);
    QVariantList sums;
    for (fromValues.first(); !fromValues.eof(); fromValues.next())
        sums << fromValues.field(QStringLiteral("Toplam")).value();
    // The first group's sum reads back as the float 0.0, not the integer 0, because the field type
    // came out as Float.
    EXPECT_EQ(sums, (QVariantList{0.0, 10.5}));

    // A declared field keeps its type.
    db::QueryDataSet declared(&c);
    declared.setSql(sql);
    declared.addField(QStringLiteral("Adi"), db::FieldType::String, 10);
    // Fields added before open keep the types given here instead of the types found from the
    // query.
    declared.addField(QStringLiteral("Toplam"), db::FieldType::Integer);
    declared.addField(QStringLiteral("N"), db::FieldType::Float);
    declared.open();
    // Moves to group B, whose sums are 10.5 for Toplam and 2 + 3 = 5 for Adet.
    declared.last();
    // Declared Integer, the sum 10.5 reads back as the integer 10; N, declared Float, reads 5 as
    // 5.0 in the line after.
    EXPECT_EQ(declared.field(QStringLiteral("Toplam")).value(), QVariant(10));
    EXPECT_EQ(declared.field(QStringLiteral("N")).value(), QVariant(5.0));
}

// fieldTypeOfValues looks at column 0 of the given rows. Null values are passed over and the first
// value decides, except that a float after an integer makes the field Float. A text stays String
// whatever follows it, and a column with no value at all is String.
TEST(AutoFieldTypes, FromValuesTheFirstValueUnlessAFloatFollowsAnInteger)
{
    using Rows = QVector<QVector<QVariant>>;
    struct Case { const char* name; Rows rows; db::FieldType type; };
    const Case cases[] = {
        {"integers", {{QVariant()}, {qlonglong(1)}, {qlonglong(2)}}, db::FieldType::Integer},
        {"an integer then a float", {{qlonglong(0)}, {QVariant()}, {10.5}}, db::FieldType::Float},
        {"a float then an integer", {{10.5}, {qlonglong(0)}}, db::FieldType::Float},
        {"a text then a float", {{QStringLiteral("x")}, {10.5}}, db::FieldType::String},
        {"no value", {{QVariant()}}, db::FieldType::String},
    };
    for (const Case& k : cases)
        EXPECT_EQ(db::fieldTypeOfValues(k.rows, 0), k.type) << k.name;
}

// fieldTypeOfDeclared gives no type (nullopt) for an empty name or a name it does not know, such
// as "geography". Any size in brackets, as in "decimal(18, 2)", does not change the type.
TEST(AutoFieldTypes, ReadDeclaredTypeNames)
{
    struct Case { const char* declared; std::optional<db::FieldType> type; };
    const Case cases[] = {
        {"int", db::FieldType::Integer},         {"INTEGER", db::FieldType::Integer},
        {"smallint", db::FieldType::Integer},    {"bit", db::FieldType::Integer},
        {"float", db::FieldType::Float},         {"decimal(18, 2)", db::FieldType::Float},
        {"money", db::FieldType::Float},         {"datetime", db::FieldType::DateTime},
        {"date", db::FieldType::DateTime},       {"varchar(20)", db::FieldType::String},
        {"nvarchar", db::FieldType::String},     {"char(1)", db::FieldType::String},
        {"text", db::FieldType::String},         {"varbinary", db::FieldType::Bytes},
        {"", std::nullopt},                      {"geography", std::nullopt},
    };
    for (const Case& k : cases)
        EXPECT_EQ(db::fieldTypeOfDeclared(QString::fromLatin1(k.declared)), k.type) << k.declared;
}

// Names each instance by its engine, so a failing run tells which engine it was.
INSTANTIATE_TEST_SUITE_P(Engines, AutoFieldTypesOnEngine,
                         ::testing::Values(EngineKind::Embedded, EngineKind::OdbcSqlite),
                         [](const auto& info) { return std::string(engineName(info.param)); });

} // namespace
