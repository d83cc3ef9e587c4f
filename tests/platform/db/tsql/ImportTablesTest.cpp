// The import's own statements run as the program writes them: the schema statements at start-up, the
// part-number counter, the code-control batch and the temporary table of the report import.
#include "CorpusFile.h"
#include "SqliteTestDb.h"

#include <gtest/gtest.h>

namespace {

using tsqltest::CorpusEntry;
using tsqltest::SqliteTestDb;

// Reads the corpus file on the first call only; the function-local static keeps the map, so every
// later call returns the same entries without reading the file again.
const QMap<int, CorpusEntry>& corpus()
{
    static const QMap<int, CorpusEntry> c = tsqltest::readCorpus(tsqltest::corpusPath());
    return c;
}

// QMap::value gives a default-constructed CorpusEntry for a number not in the corpus, so a missing
// entry yields that entry's text rather than an error.
QString text(int entry)
{
    return corpus().value(entry).text;
}

// Turns any std::exception from runTsql into a false result and copies its message into error when
// one is given; other exception types still propagate.
bool runIgnoringFailure(SqliteTestDb& db, const QString& tsql, QString* error = nullptr)
{
    try {
        db.runTsql(tsql);
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

// The fifteen schema statements of start-up, each in its own handler that ignores a failure; the update of
// xGen runs only after its CREATE TABLE succeeded, inside the same handler.
QVector<bool> ensureImportTables(SqliteTestDb& db)
{
    // One flag per handler: 1 for entry 154, 1 for the pair 155/156, 12 for 157 to 168 and 1 for
    // 279, giving the 15 the tests compare against.
    QVector<bool> ok;
    ok << runIgnoringFailure(db, text(154));
    // && short-circuits, so entry 156 runs only when 155 succeeded, and the pair yields a single
    // flag.
    ok << (runIgnoringFailure(db, text(155)) && runIgnoringFailure(db, text(156)));
    for (int n = 157; n <= 168; ++n)
        ok << runIgnoringFailure(db, text(n));
    ok << runIgnoringFailure(db, text(279));   // the departures counted in the tour groups' headers
    return ok;
}

// Each test gets a fresh database from the fixture, so the start-up statements always meet an
// empty schema on their first run.
class ImportTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The store-visit table is not the import's own; it exists before the import adds two columns to it.
        db.runTsql(QStringLiteral("CREATE TABLE ShpMag (Tur varchar(6) NOT NULL, Sira int NOT NULL)"));
    }
    SqliteTestDb db;
};

// A first run succeeds for every handler; a second run fails for every handler and leaves the
// columns as they were.
TEST_F(ImportTables, AreCreatedOnceAndEveryStatementFailsOnTheSecondRun)
{
    EXPECT_EQ(ensureImportTables(db), QVector<bool>(15, true));
    for (const char* t : {"xFile", "xGen", "xMatch", "xImport", "ShpBasKalkis"})
        EXPECT_TRUE(db.hasTable(QString::fromLatin1(t))) << t;
    const QStringList xImport = db.columnsOf(QStringLiteral("xImport"));
    for (const char* c : {"ID", "PartNumber", "ServisTarihi", "KatilanPax", "GelisTarihi", "AnaUrun", "TurRezSira",
                          "ShpMusTipKodu", "UrunTurEntBaslik_Id", "UrunTurEntRec_Id"})
        EXPECT_TRUE(xImport.contains(QString::fromLatin1(c))) << c;
    const QStringList shpMag = db.columnsOf(QStringLiteral("ShpMag"));
    EXPECT_TRUE(shpMag.contains(QStringLiteral("UrunTurEntBaslik_Id")));
    EXPECT_TRUE(shpMag.contains(QStringLiteral("UrunTurEntRec_Id")));
    // The update that follows xGen's creation finds no row, so the table is still empty until the
    // counter adds its first row.
    EXPECT_EQ(db.value(QStringLiteral("SELECT count(*) FROM xGen")).toInt(), 0);

    QString error;
    // Entry 154 fails because its table already exists, and entry 159 fails because its column is
    // already there; both failures are caught and reported.
    EXPECT_FALSE(runIgnoringFailure(db, text(154), &error));
    EXPECT_TRUE(error.contains(QLatin1String("already exists"))) << error.toStdString();
    EXPECT_FALSE(runIgnoringFailure(db, text(159), &error));
    EXPECT_TRUE(error.contains(QLatin1String("duplicate column"))) << error.toStdString();
    // All 15 handlers now report false, and the unchanged column list of xImport shows that the
    // failed statements altered nothing.
    EXPECT_EQ(ensureImportTables(db), QVector<bool>(15, false));
    EXPECT_EQ(db.columnsOf(QStringLiteral("xImport")), xImport);
}

// SELECT reports the types as declared: ID as INTEGER, the others with their declared text. A
// datetime holds a day number, with 45356.5 meaning noon.
TEST_F(ImportTables, DeclareTheTypesTheEngineReadsAndTheLengthChecks)
{
    ensureImportTables(db);
    db.run(QStringLiteral("INSERT INTO xImport (PartNumber, Tarih, SendShop) VALUES (1, 45356.5, 'N')"));
    const tsql::Rows r = db.run(QStringLiteral("SELECT ID, PartNumber, Tarih, SendShop, AnaUrun FROM xImport"));
    EXPECT_EQ(r.declaredTypes, (QStringList{QStringLiteral("INTEGER"), QStringLiteral("INT"), QStringLiteral("datetime"),
                                            QStringLiteral("varchar(1)"), QStringLiteral("varchar(6)")}));
    // ID is 1 because this is the first row of a newly created table.
    EXPECT_EQ(r.rows[0][0].toLongLong(), 1);
    EXPECT_DOUBLE_EQ(r.rows[0][2].toDouble(), 45356.5);
    try {
        db.run(QStringLiteral("UPDATE xImport SET AnaUrun = '1234567'"));
        FAIL() << "a value longer than varchar(6) was stored";
    } catch (const tsqltest::SqliteError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("len$6$AnaUrun"))) << e.what();
    }
}

// Entry 169 is run twice on the same database and must hand out 1 and then 2.
TEST_F(ImportTables, CounterGivesOneOnANewDatabaseThenTwo)
{
    ensureImportTables(db);
    const QString counter = text(169);
    const tsql::Rows first = db.runTsql(counter);
    ASSERT_TRUE(first.hasResultSet);
    EXPECT_EQ(first.columns, QStringList{QStringLiteral("ID")});
    ASSERT_EQ(first.rows.size(), 1);
    EXPECT_EQ(first.rows[0][0].toLongLong(), 1);
    EXPECT_EQ(first.changes, 2);   // the first row of xGen and its increment
    const tsql::Rows second = db.runTsql(counter);
    ASSERT_EQ(second.rows.size(), 1);
    EXPECT_EQ(second.rows[0][0].toLongLong(), 2);
    // After two runs xGen still holds one row, so the second run changed the existing row rather
    // than inserting another.
    EXPECT_EQ(db.value(QStringLiteral("SELECT count(*) FROM xGen")).toInt(), 1);
}

// Matches are looked up by Type as well as FileValue: "Ahmet" as Rehber maps to AHM, while the
// Magaza mapping of "Ahmet" to WRONG must not be used.
TEST_F(ImportTables, CodeControlBatchRunsAsWritten)
{
    ensureImportTables(db);
    const QString insertMatch = QStringLiteral("insert into xMatch (Type, FileValue, SHPValue) values (:T, :F, :S)");
    const QList<QStringList> matches{{"Bolge", "Antalya", "AY"},   {"Rehber", "Ahmet", "AHM"}, {"TurAdi", "Pamukkale", "PAM"},
                                     {"TurOp", "TUI", "TUI"},      {"Magaza", "Deri", "M1"},   {"Magaza", "Ahmet", "WRONG"}};
    for (const QStringList& m : matches)
        db.runTsql(insertMatch, {{":T", m[0]}, {":F", m[1]}, {":S", m[2]}});
    const QString insertImport = QStringLiteral(
        "insert into xImport (PartNumber, Bolge, Rehber, TurAdi, TurOp, Magaza, MagazaSHP, SendShop) "
        "values (:P, :B, :R, :T, :O, :M, :Old, 'N')");
    // Values compare by the database's collation: case and trailing blanks do not matter.
    db.runTsql(insertImport, {{":P", 12}, {":B", "antalya  "}, {":R", "Ahmet"}, {":T", "Pamukkale"}, {":O", "tui"},
                              {":M", "Deri"}, {":Old", QVariant()}});
    db.runTsql(insertImport, {{":P", 12}, {":B", "Antalya"}, {":R", "Ahmet"}, {":T", "Pamukkale"}, {":O", "TUI"},
                              {":M", "Yok"}, {":Old", "OLD"}});
    db.runTsql(insertImport, {{":P", 11}, {":B", "Antalya"}, {":R", "Ahmet"}, {":T", "Pamukkale"}, {":O", "TUI"},
                              {":M", "Deri"}, {":Old", QVariant()}});

    // Only part 12 is passed to the batch; the third import row belongs to part 11.
    const QVariantMap part{{QStringLiteral(":PartNumber"), 12}};
    const tsql::Rows r = db.runTsql(text(181), part);
    EXPECT_FALSE(r.hasResultSet);
    EXPECT_EQ(r.changes, 10);   // five updates of the two rows of part 12

    const tsql::Rows rows = db.run(QStringLiteral(
        "SELECT PartNumber, BolgeSHP, RehberSHP, TurAdiSHP, TurOpSHP, MagazaSHP FROM xImport ORDER BY ID"));
    ASSERT_EQ(rows.rows.size(), 3);
    // "antalya  " matched "Antalya" and "tui" matched "TUI", so the first row receives every code.
    EXPECT_EQ(rows.rows[0], (QVector<QVariant>{12, "AY", "AHM", "PAM", "TUI", "M1"}));
    EXPECT_EQ(rows.rows[1][5], QVariant());   // no cross-reference: an earlier code is overwritten with NULL
    EXPECT_EQ(rows.rows[2][1], QVariant());   // another part is not touched

    // Entry 182 lists the rows of part 12 that have no match; only the second row's store "Yok" is
    // unmatched.
    const tsql::Rows missing = db.runTsql(text(182), part);
    ASSERT_EQ(missing.rows.size(), 1);
    EXPECT_EQ(missing.rows[0][missing.columns.indexOf(QStringLiteral("Magaza"))].toString(), QStringLiteral("Yok"));
}

// Entry 170 must succeed whether or not #tmp exists, and entry 171 creates it.
TEST_F(ImportTables, TemporaryTableOfTheReportImportRunsAsWritten)
{
    EXPECT_TRUE(runIgnoringFailure(db, text(170)));   // no #tmp yet: nothing to drop
    EXPECT_TRUE(runIgnoringFailure(db, text(171)));
    EXPECT_TRUE(db.hasTable(QStringLiteral("#tmp")));
    EXPECT_TRUE(runIgnoringFailure(db, text(170)));   // a left-over #tmp is dropped
    EXPECT_FALSE(db.hasTable(QStringLiteral("#tmp")));
    db.runTsql(text(171));

    db.runTsql(text(172));   // 'TUI O''Neil' with 2, 1, 0
    // Two inserts of the same row give TUI O'Neil the sums 4, 2, 0.
    db.runTsql(text(172));
    db.runTsql(QStringLiteral(" insert into #tmp (turop, yet, coc, beb) values ( 'NEC' , 3, 0 , 1 ) "));
    // Entry 173 groups by turop; its result names the sum columns Yet, Coc and Beb.
    const tsql::Rows sums = db.runTsql(text(173));
    EXPECT_EQ(sums.columns, (QStringList{"turop", "Yet", "Coc", "Beb"}));
    ASSERT_EQ(sums.rows.size(), 2);
    // The rows are keyed by operator, so the checks do not depend on the order of the grouped
    // rows.
    QMap<QString, QVector<QVariant>> byOperator;
    for (const auto& row : sums.rows)
        byOperator.insert(row[0].toString(), row);
    EXPECT_EQ(byOperator.value(QStringLiteral("TUI O'Neil")), (QVector<QVariant>{"TUI O'Neil", 4, 2, 0}));
    EXPECT_EQ(byOperator.value(QStringLiteral("NEC")), (QVector<QVariant>{"NEC", 3, 0, 1}));

    db.runTsql(text(170));
    EXPECT_FALSE(db.hasTable(QStringLiteral("#tmp")));
}

}  // namespace
