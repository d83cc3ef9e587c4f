// Editable queries on every engine: generated insert, update and delete, and the identity read back.
#include "platform/db/DbTestContext.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/QueryDataSet.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Parameterised on EngineKind, so the same body runs once for each engine listed in the
// instantiation at the end of the file.
class EditableQueryOnEngine : public ::testing::TestWithParam<EngineKind> {};

// Counts the rows of Musteri with the given Kod through a separate Query on the same connection,
// so the result shows what the generated statements left in the table, not what the dataset holds
// in memory.
int countWhere(db::Connection& c, const QString& kod)
{
    db::Query q(&c);
    q.setSql(QStringLiteral("select count(*) as N from Musteri where Kod = :K"));
    q.setParam(QStringLiteral("K"), kod);
    q.open();
    return q.asInt(QStringLiteral("N"));
}

TEST_P(EditableQueryOnEngine, GeneratedStatementsAndIdentityReadBack)
{
    DbContext ctx(GetParam());
    db::Connection& c = *ctx.connection;
    db::QueryDataSet ds(&c);
    ds.setSql(QStringLiteral("select * from Musteri"));
    ds.setTableName(QStringLiteral("Musteri"));
    ds.setKeyField(QStringLiteral("ID"));
    // ID is declared read-only and never written here. The checks below expect 2 after the second
    // append and 1 for A1, so each post reads the identity back into the current row.
    ds.addField(QStringLiteral("ID"), db::FieldType::Integer).setReadOnly(true);
    ds.addField(QStringLiteral("Kod"), db::FieldType::String, 10);
    ds.addField(QStringLiteral("Adi"), db::FieldType::String, 30);
    ds.addField(QStringLiteral("Tarih"), db::FieldType::DateTime);
    ds.open();

    for (const char* kod : {"A1", "A2"}) {
        ds.append();
        ds[QStringLiteral("Kod")].setAsString(QString::fromLatin1(kod));
        ds[QStringLiteral("Adi")].setAsString(QString::fromUtf8("Işıl Çağ"));
        ds[QStringLiteral("Tarih")].setAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        ds.post();
    }
    EXPECT_EQ(ds[QStringLiteral("ID")].asInteger(), 2);

    ASSERT_TRUE(ds.locate(QStringLiteral("Kod"), QStringLiteral("A1")));
    EXPECT_EQ(ds[QStringLiteral("ID")].asInteger(), 1);
    ds.edit();
    ds[QStringLiteral("Adi")].setAsString(QStringLiteral("Yeni"));
    ds.post();
    // refresh rereads the rows, so the checks that follow see the stored row and not the edited
    // one. locate is called again so that those checks read row A1.
    ds.refresh();
    ASSERT_TRUE(ds.locate(QStringLiteral("Kod"), QStringLiteral("A1")));
    EXPECT_EQ(ds[QStringLiteral("Adi")].asString(), QStringLiteral("Yeni"));
    EXPECT_EQ(ds[QStringLiteral("Tarih")].asDateTime(), QDateTime(QDate(2024, 3, 5), QTime(10, 0)));

    // Removes the current row, A1. The two counts show that the delete touched only that row and
    // left A2 in place.
    ds.remove();
    EXPECT_EQ(countWhere(c, QStringLiteral("A1")), 0);
    EXPECT_EQ(countWhere(c, QStringLiteral("A2")), 1);
}

// The name generator turns each engine into a test-name suffix through engineName.
INSTANTIATE_TEST_SUITE_P(Engines, EditableQueryOnEngine,
                         ::testing::Values(EngineKind::Embedded, EngineKind::OdbcSqlite),
                         [](const auto& info) { return std::string(engineName(info.param)); });

} // namespace
