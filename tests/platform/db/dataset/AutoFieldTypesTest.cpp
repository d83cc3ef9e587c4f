// Fields made from a query's columns take the types the table declares, also when no row gives a value.
#include "platform/db/DbTestContext.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/FieldValue.h"
#include "platform/db/dataset/QueryDataSet.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

class AutoFieldTypesOnEngine : public ::testing::TestWithParam<EngineKind> {};

TEST_P(AutoFieldTypesOnEngine, ComeFromTheDeclaredTypesWhenEveryValueIsNull)
{
    DbContext ctx(GetParam());
    db::Connection& c = *ctx.connection;
    c.execute(QStringLiteral("insert into Musteri (Kod) values ('K1')"));   // Adi, Tarih, Tutar and Adet are null

    for (const char* where : {"", " where 1 = 0"}) {
        SCOPED_TRACE(where);
        db::QueryDataSet ds(&c);
        ds.setSql(QStringLiteral("select ID, Kod, Adi, Tarih, Tutar, Adet from Musteri") + QLatin1String(where));
        ds.open();
        const struct { const char* name; db::FieldType type; } expected[] = {
            {"ID", db::FieldType::Integer},  {"Kod", db::FieldType::String}, {"Adi", db::FieldType::String},
            {"Tarih", db::FieldType::DateTime}, {"Tutar", db::FieldType::Float}, {"Adet", db::FieldType::Integer},
        };
        ASSERT_EQ(ds.fieldCount(), 6);
        for (const auto& e : expected)
            EXPECT_EQ(ds.field(QString::fromLatin1(e.name)).type(), e.type) << e.name;
    }

    // The query itself carries the declared types.
    db::Query q(&c);
    q.setSql(QStringLiteral("select Tarih, Tutar from Musteri"));
    q.open();
    ASSERT_EQ(q.result().declaredTypes.size(), 2);
    EXPECT_TRUE(q.result().declaredTypes[0].contains(QLatin1String("date"), Qt::CaseInsensitive));
}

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

INSTANTIATE_TEST_SUITE_P(Engines, AutoFieldTypesOnEngine,
                         ::testing::Values(EngineKind::Embedded, EngineKind::OdbcSqlite),
                         [](const auto& info) { return std::string(engineName(info.param)); });

} // namespace
