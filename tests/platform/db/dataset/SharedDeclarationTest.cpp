// Datasets declared from one shared definition work out their column mappings and generated write statements
// once for all of them; each must still read its columns into its own slots and write with the statement of
// its own table, key and fields, whatever another declared from the same definition did before it.
#include "DataSetTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/db/dataset/QueryDataSet.h"

#include <gtest/gtest.h>

#include <memory>

using namespace db;

namespace {

void declareCustomer(DataSet& d)
{
    d.addField("ID", FieldType::Integer);
    d.addField("Kod", FieldType::String, 10);
    d.addField("Tutar", FieldType::Float);
}

// The long name of one code, for lookup fields.
void openNames(MemTable& names, const char* kod, const char* uzun)
{
    names.addField("Kod", FieldType::String, 10);
    names.addField("Uzun", FieldType::String, 30);
    names.open();
    names.append();
    names.field("Kod").setAsString(QString::fromLatin1(kod));
    names.field("Uzun").setAsString(QString::fromLatin1(uzun));
    names.post();
}

// A dataset over Musteri declared from `definition`, then `more` declares its own fields after the definition's.
std::unique_ptr<QueryDataSet> customers(dstest::Db& db, const DataSet& definition, const QString& sql,
                                        const std::function<void(QueryDataSet&)>& more = {})
{
    auto q = std::make_unique<QueryDataSet>(db.connection.get());
    q->setSql(sql);
    q->setTableName("Musteri");
    q->setKeyField("ID");
    q->addFieldsOf(definition);
    if (more)
        more(*q);
    return q;
}

// Each dataset reads the columns of its text into its own slots, whichever dataset of the same definition read
// the same columns first: one with a lookup field and one with a data field of its own have as many fields,
// but the first reads Adi as a column without a field and the second into its field.
TEST(SharedDeclaration, EachDatasetReadsTheColumnsIntoItsOwnSlots)
{
    dstest::Db db;
    db.exec("insert into Musteri (Kod, Adi, Tutar, Notlar) values ('A1', 'Ali', 1.5, 'not')");
    MemTable definition;
    declareCustomer(definition);
    MemTable names;
    openNames(names, "A1", "Ali Veli");

    const QString all = QStringLiteral("select ID, Kod, Adi, Tutar, Notlar from Musteri");
    const QString reordered = QStringLiteral("select Notlar, Tutar, Adi, Kod, ID from Musteri");
    const auto withLookup = [&names](QueryDataSet& q) {
        q.addLookupField("UzunAdi", FieldType::String, 30, {"Kod", &names, "Kod", "Uzun"});
    };
    const auto withAdi = [](QueryDataSet& q) { q.addField("Adi", FieldType::String, 30); };
    const struct {
        const char* name;
        QString sql;
        std::function<void(QueryDataSet&)> more;
        const char* adiField;   // the field Adi is read into; nullptr: a column without a field
        const char* uzunAdi;    // the lookup field's value; nullptr: there is none
    } cases[] = {
        {"plain", all, {}, nullptr, nullptr},
        {"plain again", all, {}, nullptr, nullptr},
        {"with a lookup field", all, withLookup, nullptr, "Ali Veli"},
        {"with a data field", all, withAdi, "Adi", nullptr},
        {"with a lookup field, columns reordered", reordered, withLookup, nullptr, "Ali Veli"},
        {"with a data field, columns reordered", reordered, withAdi, "Adi", nullptr},
        {"plain, columns reordered", reordered, {}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto q = customers(db, definition, c.sql, c.more);
        q->open();
        ASSERT_EQ(q->recordCount(), 1);
        EXPECT_EQ(q->field("Kod").asString(), QStringLiteral("A1"));
        EXPECT_EQ(q->field("Tutar").asFloat(), 1.5);
        EXPECT_EQ(q->value("Adi").toString(), QStringLiteral("Ali"));
        EXPECT_EQ(q->value("Notlar").toString(), QStringLiteral("not"));
        EXPECT_EQ(q->findField("Adi") != nullptr, c.adiField != nullptr);
        if (c.adiField) {
            EXPECT_EQ(q->field("Adi").asString(), QStringLiteral("Ali"));
        }
        if (c.uzunAdi) {
            EXPECT_EQ(q->field("UzunAdi").asString(), QString::fromLatin1(c.uzunAdi));
        }
    }
}

// The calculated and lookup fields of a definition are computed for the rows of every dataset declared from it,
// with those the dataset declares after them.
TEST(SharedDeclaration, CalculatedFieldsOfTheDefinitionAreComputed)
{
    dstest::Db db;
    db.exec("insert into Musteri (Kod, Tutar) values ('A1', 2)");
    db.exec("insert into Musteri (Kod, Tutar) values ('B2', 5)");
    MemTable names;
    openNames(names, "B2", "Berk");
    MemTable definition;
    declareCustomer(definition);
    definition.addCalculatedField("Iki", FieldType::Float);
    definition.addLookupField("Uzun", FieldType::String, 30, {"Kod", &names, "Kod", "Uzun"});

    auto q = customers(db, definition, "select * from Musteri order by Kod",
                       [](QueryDataSet& d) { d.addCalculatedField("Uc", FieldType::Float); });
    q->onCalcFields = [](DataSet& d) {
        d.field("Iki").setAsFloat(d.field("Tutar").asFloat() * 2);
        d.field("Uc").setAsFloat(d.field("Tutar").asFloat() * 3);
    };
    q->open();
    const struct {
        double iki, uc;
        const char* uzun;
    } expected[] = {{4, 6, ""}, {10, 15, "Berk"}};
    for (const auto& e : expected) {
        EXPECT_EQ(q->field("Iki").asFloat(), e.iki);
        EXPECT_EQ(q->field("Uc").asFloat(), e.uc);
        EXPECT_EQ(q->field("Uzun").asString(), QString::fromLatin1(e.uzun));
        q->next();
    }
    q->first();
    q->edit();
    q->field("Tutar").setAsFloat(7);
    EXPECT_EQ(q->field("Iki").asFloat(), 14);
    EXPECT_EQ(q->field("Uc").asFloat(), 21);
}

// Every dataset of a definition writes with the statements of its own table and key, and one declared after the
// definition changed writes the definition's new fields.
TEST(SharedDeclaration, EachDatasetWritesWithTheStatementsOfItsOwnDefinition)
{
    dstest::Db db;
    db.exec("CREATE TABLE Musteri2 (ID int IDENTITY(1,1) NOT NULL, Kod varchar(10) NOT NULL, Tutar float NULL, "
            "Adet int NULL)");
    for (const char* table : {"Musteri", "Musteri2"}) {
        for (const char* kod : {"A1", "B2", "C3"})
            db.exec(QStringLiteral("insert into %1 (Kod, Tutar) values ('%2', 1)").arg(table, kod));
    }
    MemTable definition;
    declareCustomer(definition);

    // An insert, an update of the row of `kod` and its delete.
    const auto write = [&db](QueryDataSet& q, const char* kod) {
        q.open();
        db.statements.clear();
        if (q.keyField() == QLatin1String("ID")) {
            q.append();
            q.field("Kod").setAsString(QString::fromLatin1(kod) + QLatin1Char('n'));
            q.field("Tutar").setAsFloat(9);
            q.post();
        }
        EXPECT_TRUE(q.locate("Kod", QString::fromLatin1(kod)));
        q.edit();
        q.field("Tutar").setAsFloat(3);
        q.post();
        q.remove();
        return db.statements.join(QLatin1Char('\n')).toStdString();
    };
    const auto statements = [](const char* table, const char* key) {
        QStringList s;
        if (QLatin1String(key) == QLatin1String("ID"))
            s << QStringLiteral("insert into %1 (Kod, Tutar) values (:Kod, :Tutar)").arg(table);
        s << QStringLiteral("update %1 set Tutar = :Tutar where %2 = :OLD_%2").arg(table, key)
          << QStringLiteral("delete from %1 where %2 = :OLD_%2").arg(table, key);
        return s.join(QLatin1Char('\n')).toStdString();
    };
    const struct {
        const char* table;
        const char* key;
        const char* kod;
    } cases[] = {{"Musteri", "ID", "A1"}, {"Musteri", "ID", "B2"}, {"Musteri2", "ID", "A1"},
                 {"Musteri", "Kod", "C3"}, {"Musteri2", "Kod", "B2"}, {"Musteri2", "ID", "C3"},
                 {"Musteri2", "id", "A1n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 by %2, %3").arg(c.table, c.key, c.kod).toStdString());
        auto q = customers(db, definition, QStringLiteral("select * from %1").arg(c.table));
        q->setTableName(QString::fromLatin1(c.table));
        q->setKeyField(QString::fromLatin1(c.key));
        EXPECT_EQ(write(*q, c.kod), statements(c.table, c.key));
        const QString left = QStringLiteral("select count(*) from %1 where Kod = :Kod").arg(c.table);
        EXPECT_EQ(db.scalar(left, {{"Kod", QString::fromLatin1(c.kod)}}).toInt(), 0);
    }
    EXPECT_EQ(db.scalar("select count(*) from Musteri").toInt(), 2);    // A1n, B2n
    EXPECT_EQ(db.scalar("select count(*) from Musteri2").toInt(), 1);   // C3n

    definition.addField("Adet", FieldType::Integer);
    auto later = customers(db, definition, "select * from Musteri");
    later->open();
    db.statements.clear();
    later->append();
    later->field("Kod").setAsString("D4");
    later->field("Adet").setAsInteger(4);
    later->post();
    EXPECT_EQ(db.statements, QStringList{"insert into Musteri (Kod, Tutar, Adet) values (:Kod, :Tutar, :Adet)"});
    EXPECT_EQ(db.scalar("select Adet from Musteri where Kod = 'D4'").toInt(), 4);
}

} // namespace
