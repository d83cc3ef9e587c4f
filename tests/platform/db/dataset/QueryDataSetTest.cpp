// Editable queries on the embedded engine: generated and given statements, the identity read back,
// undeclared columns, bound values and server errors.
#include "DataSetTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/db/dataset/QueryDataSet.h"

#include <gtest/gtest.h>

using namespace db;

namespace {

// Two customers are inserted and the query is opened with a table name and key field, so the
// dataset writes through statements it builds itself. Notlar is read by the select but not
// declared. The list of recorded statements is cleared after the open, so each test sees only the
// statements its own calls cause.
struct Customers : ::testing::Test {
    void SetUp() override
    {
        db.exec("insert into Musteri (Kod, Adi, Tutar, Notlar) values ('A1', 'Ahmet Yılmazoğlu', 10.5, 'not A1')");
        db.exec("insert into Musteri (Kod, Adi, Tutar, Notlar) values ('B2', 'Berk', 20, 'not B2')");
        q.setSql("select * from Musteri order by Kod");
        q.setTableName("Musteri");
        q.setKeyField("ID");
        q.addField("ID", FieldType::Integer);
        q.addField("Kod", FieldType::String, 10).setRequired(true);
        // The declared size is 8, so the stored 16-character name 'Ahmet Yılmazoğlu' is read as
        // its first 8 characters, 'Ahmet Yı'.
        q.addField("Adi", FieldType::String, 8);
        q.addField("Tarih", FieldType::DateTime);
        q.addField("Tutar", FieldType::Float);
        q.addField("Adet", FieldType::Integer);
        q.open();
        db.statements.clear();
    }
    // Reads one column straight from the table, not through the dataset. The column name is put
    // into the text and Kod is bound as a parameter.
    QVariant stored(const char* column, const QString& kod)
    {
        return db.scalar(QStringLiteral("select %1 from Musteri where Kod = :Kod").arg(QLatin1String(column)),
                         {{"Kod", kod}});
    }
    dstest::Db db;
    QueryDataSet q{db.connection.get()};
};

TEST_F(Customers, ReadsDeclaredFieldsAndKeepsOtherColumnsWithTheRow)
{
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q["Adi"].asString(), "Ahmet Yı");   // cut to the declared size
    // Notlar is not declared, so its value is kept with the row and reached by name through
    // value(), while findField gives nullptr.
    EXPECT_EQ(q.value("Notlar").toString(), "not A1");
    EXPECT_EQ(q.findField("Notlar"), nullptr);
}

TEST_F(Customers, GeneratedUpdateWritesOnlyChangedDeclaredColumns)
{
    q.edit();
    q["Tutar"].setAsFloat(11.25);
    q["Tarih"].setAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    q.post();
    ASSERT_EQ(db.statements.size(), 1);
    // Only the two changed fields are written. They appear in declaration order (Tarih before
    // Tutar), not in the order they were set (Tutar first). The row is found by the key's old
    // value.
    EXPECT_EQ(db.statements[0], "update Musteri set Tarih = :Tarih, Tutar = :Tutar where ID = :OLD_ID");
    EXPECT_EQ(stored("Tutar", "A1").toDouble(), 11.25);
    EXPECT_EQ(stored("Tarih", "A1").toDateTime().date(), QDate(2024, 3, 5));
    // The name read cut to 8 characters and the undeclared column keep their stored values.
    EXPECT_EQ(stored("Adi", "A1").toString(), "Ahmet Yılmazoğlu");
    EXPECT_EQ(stored("Notlar", "A1").toString(), "not A1");
}

TEST_F(Customers, PostOfAnUnchangedRowWritesNothing)
{
    q.edit();
    // Setting Kod to the value it already holds counts as no change, so post sends no statement at
    // all.
    q["Kod"].setAsString("A1");
    q.post();
    EXPECT_TRUE(db.statements.isEmpty());
}

TEST_F(Customers, GeneratedInsertReadsTheIdentityBack)
{
    int idInAfterPost = 0;
    // afterPost runs once the identity has been read back, so ID already holds the new key here.
    q.afterPost = [&](DataSet& ds) { idInAfterPost = ds["ID"].asInteger(); };
    q.append();
    q["Kod"].setAsString("C3");
    q["Adi"].setAsString("O'Brien");   // a quote goes in as a bound value
    q.post();
    ASSERT_EQ(db.statements.size(), 1);
    // The generated insert lists every declared field except the key ID, whether set or not.
    // Notlar is not declared, so it stays null in the table (checked below).
    EXPECT_EQ(db.statements[0], "insert into Musteri (Kod, Adi, Tarih, Tutar, Adet) values (:Kod, :Adi, :Tarih, :Tutar, :Adet)");
    const int id = stored("ID", "C3").toInt();
    // A1 and B2 took the first two identities, so the third row gets 3.
    EXPECT_EQ(id, 3);
    EXPECT_EQ(q["ID"].asInteger(), id);
    EXPECT_EQ(idInAfterPost, id);
    EXPECT_EQ(stored("Adi", "C3").toString(), "O'Brien");
    EXPECT_TRUE(stored("Notlar", "C3").isNull());
    EXPECT_EQ(q.recordCount(), 3);
}

TEST_F(Customers, GeneratedDeleteRemovesTheRowByItsKey)
{
    // The query is ordered by Kod, so the last row is B2. After the delete, A1 is the only row
    // left and becomes the current one.
    q.last();
    q.remove();
    EXPECT_EQ(db.statements.value(0), "delete from Musteri where ID = :OLD_ID");
    EXPECT_EQ(db.scalar("select count(*) from Musteri").toInt(), 1);
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q["Kod"].asString(), "A1");
}

// B2 already exists, so the insert fails on the server. onPostError receives the native error and
// the DbError still reaches the caller. The row stays in Insert with its values, so changing Kod
// to B3 and posting again succeeds, giving 3 rows.
TEST_F(Customers, ServerErrorLeavesTheRowInItsStateForTheErrorHandler)
{
    int seenError = 0;
    q.onPostError = [&](DataSet&, const DbError& e) { seenError = e.nativeError(); };
    q.append();
    q["Kod"].setAsString("B2");
    try {
        q.post();
        FAIL() << "duplicate key accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.nativeError(), errors::DuplicateKey);
    }
    EXPECT_EQ(seenError, errors::DuplicateKey);
    EXPECT_EQ(q.state(), DataSetState::Insert);
    EXPECT_EQ(q["Kod"].asString(), "B2");
    q["Kod"].setAsString("B3");
    q.post();
    EXPECT_EQ(db.scalar("select count(*) from Musteri").toInt(), 3);
}

TEST_F(Customers, RefreshReadsChangesMadeElsewhereAndKeepsTheRowNumber)
{
    // next() moves to row 2 (B2). Adet is then changed outside the dataset; refresh() reads it
    // again and stays on record 2.
    q.next();
    db.exec("update Musteri set Adet = 4 where Kod = 'B2'");
    q.refresh();
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_EQ(q["Adet"].asInteger(), 4);
}

TEST_F(Customers, DeclaredFieldWithoutAColumnFailsTheOpen)
{
    q.close();
    // The new select leaves out the declared Adi, Tarih, Tutar and Adet, so open throws and the
    // dataset is not active afterwards.
    q.setSql("select ID, Kod from Musteri");
    EXPECT_THROW(q.open(), DbError);
    EXPECT_FALSE(q.isActive());
}

// With no declared fields, each column becomes a field whose type follows the column's type.
// close() drops these fields, so the next open with a single column has exactly one field.
TEST(QueryDataSet, WithoutDeclaredFieldsEveryColumnIsAFieldUntilClosed)
{
    dstest::Db db;
    db.exec("insert into Musteri (Kod, Tarih, Tutar, Adet) values ('A1', :T, 1.5, 2)",
            {{"T", QDateTime(QDate(2024, 2, 1), QTime(0, 0))}});
    QueryDataSet q(db.connection.get());
    q.setSql("select Kod, Tarih, Tutar, Adet from Musteri");
    q.open();
    ASSERT_EQ(q.fieldCount(), 4);
    EXPECT_EQ(q["Kod"].type(), FieldType::String);
    EXPECT_EQ(q["Tarih"].type(), FieldType::DateTime);
    EXPECT_EQ(q["Tutar"].type(), FieldType::Float);
    EXPECT_EQ(q["Adet"].type(), FieldType::Integer);
    EXPECT_EQ(q["Tarih"].asDateTime().date(), QDate(2024, 2, 1));
    q.close();
    EXPECT_EQ(q.fieldCount(), 0);
    q.setSql("select Kod from Musteri");
    q.open();
    EXPECT_EQ(q.fieldCount(), 1);
}

// Both tables have an ID column. With m.* first, ID is the customer's (2, the customer the order
// joins to), and Sira comes from the order.
TEST(QueryDataSet, RepeatedColumnNamesOfAJoinGoToTheFirst)
{
    dstest::Db db;
    db.exec("insert into Musteri (Kod) values ('A')");
    db.exec("insert into Musteri (Kod) values ('B')");
    db.exec("insert into Siparis (MusteriID, Sira) values (2, 1)");
    QueryDataSet q(db.connection.get());
    q.setSql("select m.*, s.* from Musteri m join Siparis s on s.MusteriID = m.ID");
    q.open();
    EXPECT_EQ(q["ID"].asInteger(), 2);   // the customer's, not the order's
    EXPECT_EQ(q["Sira"].asInteger(), 1);

    QueryDataSet declared(db.connection.get());
    declared.setSql("select s.*, m.* from Siparis s join Musteri m on s.MusteriID = m.ID");
    declared.addField("ID", FieldType::Integer);
    declared.addField("Kod", FieldType::String, 10);
    declared.open();
    // With declared fields and s.* first, the first ID column (the order's, 1) fills the field.
    EXPECT_EQ(declared["ID"].asInteger(), 1);   // the order's, which comes first here
    EXPECT_EQ(declared["Kod"].asString(), "B");
}

// With no table name and no given write statements, edit and append both throw DbError and the
// state stays Browse.
TEST(QueryDataSet, WithoutATableOrStatementsItIsReadOnly)
{
    dstest::Db db;
    db.exec("insert into Musteri (Kod) values ('A1')");
    QueryDataSet q(db.connection.get());
    q.setSql("select * from Musteri");
    q.open();
    EXPECT_THROW(q.edit(), DbError);
    EXPECT_THROW(q.append(), DbError);
    EXPECT_EQ(q.state(), DataSetState::Browse);
}

TEST(QueryDataSet, ParametersOfTheSelectAreBound)
{
    dstest::Db db;
    db.exec("insert into Musteri (Kod, Adi) values ('A1', 'a')");
    // This row's Adi is stored literally as x' or '1'='1. Because the parameter is bound, the
    // select matches only this row, so the count is 1 and not 2.
    db.exec("insert into Musteri (Kod, Adi) values ('A2', 'x'' or ''1''=''1')");
    QueryDataSet q(db.connection.get());
    q.setSql("select * from Musteri where Adi = :Adi");
    q.setParam("Adi", "x' or '1'='1");
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    q.close();
    q.setSql("select * from Musteri");
    // addWhere adds its condition to the select, and its :Kod parameter is bound the same way.
    q.addWhere("Kod = :Kod");
    q.setParam("Kod", "A1");
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q["Kod"].asString(), "A1");
}

// Tour groups keyed by two codes, written through given statements with :OLD_ parameters.
TEST(QueryDataSet, GivenStatementsTakeNewAndOldValues)
{
    dstest::Db db;
    db.exec("insert into Grup (Tur, Bolge, Yet) values ('T1', 'B1', 2)");
    QueryDataSet q(db.connection.get());
    q.setSql("select * from Grup");
    // Given statements replace the generated ones. :name takes a field's new value and :OLD_name
    // the value the row was read with.
    q.setInsertSql("insert into Grup (Tur, Bolge, Yet) values (:Tur, :Bolge, :Yet)");
    q.setUpdateSql("update Grup set Tur = :Tur, Bolge = :Bolge, Yet = :Yet where Tur = :OLD_Tur and Bolge = :OLD_Bolge");
    q.setDeleteSql("delete from Grup where Tur = :OLD_Tur and Bolge = :OLD_Bolge");
    q.addField("Tur", FieldType::String, 6);
    q.addField("Bolge", FieldType::String, 3);
    q.addField("Yet", FieldType::Integer);
    q.open();

    q.edit();
    q["Tur"].setAsString("T9");   // the key itself changes: the row is found by its old value
    q["Yet"].setAsInteger(5);
    q.post();
    // The update found the row by OLD_Tur T1 and Bolge B1, so the row was changed in place rather
    // than a second one added.
    EXPECT_EQ(db.scalar("select Yet from Grup where Tur = 'T9' and Bolge = 'B1'").toInt(), 5);
    EXPECT_EQ(db.scalar("select count(*) from Grup").toInt(), 1);

    q.append();
    q["Tur"].setAsString("T2");
    q["Bolge"].setAsString("B2");
    q.post();
    EXPECT_EQ(db.scalar("select count(*) from Grup").toInt(), 2);

    q.locate("Tur", "T9");
    // The delete binds the old values of the row that locate made current.
    q.remove();
    EXPECT_EQ(db.scalar("select count(*) from Grup where Tur = 'T9'").toInt(), 0);
    EXPECT_EQ(db.scalar("select count(*) from Grup").toInt(), 1);
}

TEST(QueryDataSet, GivenStatementNamingAnUnknownColumnFails)
{
    dstest::Db db;
    db.exec("insert into Grup (Tur, Bolge) values ('T1', 'B1')");
    QueryDataSet q(db.connection.get());
    q.setSql("select * from Grup");
    // :Yok matches no field, so post throws and the row stays in Edit. The fields are not declared
    // here, so Yet comes from the select's columns.
    q.setUpdateSql("update Grup set Yet = :Yok where Tur = :OLD_Tur");
    q.open();
    q.edit();
    q["Yet"].setAsInteger(1);
    EXPECT_THROW(q.post(), DbError);
    EXPECT_EQ(q.state(), DataSetState::Edit);
}

} // namespace
