/*
 * Tests code control. It fills the SHP code columns of one part's xImport rows from the xMatch
 * cross-references, opens the list of values without cross-reference when a code stays empty, and
 * enables the save only when every code is found and, in batch mode, every row has a tour type.
 * The fixture adds cross-references and rows and shows a part on the form. runCodeControl then
 * clicks the button while a modal runner records and closes any list. The collation and ODBC tests
 * call fillCodes directly, the latter on a connection of its own.
 */
#include "CrossReferenceFixture.h"

#include "import/CodeControl.h"
#include "import/ImportTables.h"
#include "import/TfrmNotFound.h"
#include "platform/db/ConnectionSettings.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/ui/ModalDialog.h"

#include <QPushButton>

using testsupport::ImportRow;
using testsupport::knownRow;

namespace {

// The only two messages compared verbatim: the completion notice and the batch-mode request for a
// tour type.
const QString kCompleted = QStringLiteral("Kod kontrolü tamamlandı.");
const QString kChooseTourType = QStringLiteral("Lütfen Tur Tipi seçiniz.");

// The five columns of a list of values without cross-reference, row by row ("|" between the columns).
QStringList listRows(import::TfrmNotFound& list)
{
    // Rows come out in the order memNotFound walks them from first to eof; the tests that care
    // about order index them directly.
    QStringList rows;
    db::MemTable& mem = list.memNotFound();
    for (mem.first(); !mem.eof(); mem.next()) {
        QStringList cells;
        for (const char* f : {"Bolge", "Rehber", "TurAdi", "TurOp", "Magaza"})
            cells << mem.field(QString::fromLatin1(f)).asString();
        // A row holding only a guide reads "|Ayşe|||": four separators, the value in the second of
        // five cells.
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

class CodeControl : public testsupport::CrossReferenceFixture {
protected:
    // One cross-reference for each of the five kinds, with the values the tests below expect
    // knownRow() to carry, so that with all five every code is found.
    void addAllMatches()
    {
        addMatch(QStringLiteral("Bolge"), QStringLiteral("Antalya"), QStringLiteral("ANT"));
        addMatch(QStringLiteral("Rehber"), QStringLiteral("Ayşe"), QStringLiteral("R00001"));
        addMatch(QStringLiteral("TurAdi"), QStringLiteral("Pamukkale Turu"), QStringLiteral("T00001"));
        addMatch(QStringLiteral("TurOp"), QStringLiteral("Sunny"), QStringLiteral("OP0001"));
        addMatch(QStringLiteral("Magaza"), QStringLiteral("Deri Dünyası"), QStringLiteral("MG0001"));
    }

    // Runs code control as the button does; a list that opens is recorded with its rows and closed.
    void runCodeControl()
    {
        // Every modal dialog shown during the click comes here; anything other than the not-found
        // list fails the test, and returning Rejected closes the list without acting on it.
        platform::ui::ScopedModalRunner runner([this](QDialog& dialog) {
            auto* list = qobject_cast<import::TfrmNotFound*>(&dialog);
            EXPECT_NE(list, nullptr) << dialog.metaObject()->className();
            if (list)
                lists.push_back(listRows(*list));
            return int(QDialog::Rejected);
        });
        // The button is enabled first, because clicking a disabled Qt button does nothing.
        form->btnCodeControl->setEnabled(true);
        form->btnCodeControl->click();
    }

    // One entry per list opened; it builds up across runs, so a test that runs several times
    // clears it.
    std::vector<QStringList> lists;
};

TEST_F(CodeControl, AllCodesFoundEnablesTheSaveWithoutAList)
{
    addAllMatches();
    addRow(1, knownRow());
    addRow(1, knownRow());
    // A row of part 2 checks that code control touches only the part shown.
    addRow(2, knownRow());   // another part keeps its codes empty
    showPart(1);
    runCodeControl();

    EXPECT_TRUE(lists.empty());
    EXPECT_TRUE(form->ShopKaydetBTN->isEnabled());
    EXPECT_EQ(messages.texts(), QStringList{kCompleted});
    EXPECT_EQ(column(1, QStringLiteral("BolgeSHP")), QStringList({"ANT", "ANT"}));
    EXPECT_EQ(column(1, QStringLiteral("RehberSHP")), QStringList({"R00001", "R00001"}));
    EXPECT_EQ(column(1, QStringLiteral("TurAdiSHP")), QStringList({"T00001", "T00001"}));
    EXPECT_EQ(column(1, QStringLiteral("TurOpSHP")), QStringList({"OP0001", "OP0001"}));
    EXPECT_EQ(column(1, QStringLiteral("MagazaSHP")), QStringList({"MG0001", "MG0001"}));
    // Part 2's code column is expected as "<null>", the empty code the comment above describes.
    EXPECT_EQ(column(2, QStringLiteral("BolgeSHP")), QStringList({"<null>"}));
    // The grid was read again and shows the codes.
    form->qryImport().first();
    // The grid shows MG0001 only if code control reopened it after writing the codes.
    EXPECT_EQ(form->qryImport().value(QStringLiteral("MagazaSHP")).toString(), QStringLiteral("MG0001"));
}

TEST_F(CodeControl, BatchModeNeedsATourTypeOnEveryRow)
{
    addAllMatches();
    addRow(1, knownRow(QStringLiteral("YAB")));
    addRow(1, knownRow());
    showPart(1);
    // Batch mode is switched on directly. Only the first row is given a tour type (YAB), so the
    // second row's missing type blocks the save even though every code is found.
    form->CommandLineMode = true;
    runCodeControl();
    EXPECT_TRUE(lists.empty());
    EXPECT_FALSE(form->ShopKaydetBTN->isEnabled());
    EXPECT_EQ(messages.texts(), QStringList{kChooseTourType});

    // Once the row has its tour type the save is enabled.
    dm->MSConnection.execute(QStringLiteral("update xImport set ShpMusTipKodu = 'YER' where ShpMusTipKodu is null"));
    // Clearing the messages lets the second run's messages be compared on their own.
    messages.clear();
    runCodeControl();
    EXPECT_TRUE(form->ShopKaydetBTN->isEnabled());
    EXPECT_EQ(messages.texts(), QStringList{kCompleted});
}

TEST_F(CodeControl, FileModeIgnoresTheTourType)
{
    addAllMatches();
    addRow(1, knownRow());
    showPart(1);
    runCodeControl();
    EXPECT_TRUE(form->ShopKaydetBTN->isEnabled());
}

TEST_F(CodeControl, ACrossReferenceDeletedBetweenTwoRunsEmptiesTheCodeAgain)
{
    addAllMatches();
    addRow(1, knownRow());
    showPart(1);
    runCodeControl();
    ASSERT_TRUE(form->ShopKaydetBTN->isEnabled());

    // The earlier run filled RehberSHP. This run must empty it again, not keep the stale code,
    // while Bolge's code stays.
    dm->MSConnection.execute(QStringLiteral("delete from xMatch where Type = 'Rehber'"));
    messages.clear();
    runCodeControl();
    EXPECT_EQ(column(1, QStringLiteral("RehberSHP")), QStringList{"<null>"});
    EXPECT_EQ(column(1, QStringLiteral("BolgeSHP")), QStringList{"ANT"});
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0], QStringList{"|Ayşe|||"});
    EXPECT_FALSE(form->ShopKaydetBTN->isEnabled());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

TEST_F(CodeControl, AnyOneMissingCodeOpensTheListAndKeepsTheSaveDisabled)
{
    // Each case removes one kind's cross-reference; listRow puts the value in that kind's column,
    // e.g. Rehber gives "|Ayşe|||".
    const struct { const char* type; const char* codeColumn; const char* listRow; } cases[] = {
        {"Bolge", "BolgeSHP", "Antalya||||"},
        {"Rehber", "RehberSHP", "|Ayşe|||"},
        {"TurAdi", "TurAdiSHP", "||Pamukkale Turu||"},
        {"TurOp", "TurOpSHP", "|||Sunny|"},
        {"Magaza", "MagazaSHP", "||||Deri Dünyası"},
    };
    addRow(1, knownRow());
    showPart(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Every case starts from a full set minus one kind, so a kind removed in an earlier case
        // does not carry over.
        dm->MSConnection.execute(QStringLiteral("delete from xMatch"));
        addAllMatches();
        dm->MSConnection.execute(QStringLiteral("delete from xMatch where Type = :T"),
                                 {{QStringLiteral("T"), QString::fromLatin1(c.type)}});
        lists.clear();
        messages.clear();
        runCodeControl();
        EXPECT_EQ(column(1, QString::fromLatin1(c.codeColumn)), QStringList{"<null>"});
        ASSERT_EQ(lists.size(), 1u) << "the list of values without cross-reference opens";
        EXPECT_EQ(lists[0], QStringList{QString::fromUtf8(c.listRow)});
        EXPECT_FALSE(form->ShopKaydetBTN->isEnabled());
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    }
}

TEST_F(CodeControl, EachListOfTheNotFoundFormStandsOnItsOwn)
{
    // The guide Fatma has no cross-reference on all three rows but is listed once. The three tours
    // fill three rows, and only the first row carries the guide (checked just below).
    addAllMatches();
    // Three tours and one guide without cross-reference; the guide appears on two rows.
    ImportRow row = knownRow();
    row.rehber = QStringLiteral("Fatma");
    for (const char* tour : {"Efes", "Kapadokya", "Troya"}) {
        row.turAdi = QString::fromLatin1(tour);
        addRow(1, row);
    }
    showPart(1);
    runCodeControl();

    ASSERT_EQ(lists.size(), 1u);
    QStringList tours;
    for (const QString& r : lists[0]) {
        const QStringList cells = r.split(QLatin1Char('|'));
        EXPECT_TRUE(cells[0].isEmpty() && cells[3].isEmpty() && cells[4].isEmpty()) << r.toStdString();
        tours << cells[2];
    }
    ASSERT_EQ(lists[0].size(), 3);
    EXPECT_EQ(lists[0][0].split(QLatin1Char('|'))[1], QStringLiteral("Fatma"));
    EXPECT_TRUE(lists[0][1].split(QLatin1Char('|'))[1].isEmpty());
    EXPECT_TRUE(lists[0][2].split(QLatin1Char('|'))[1].isEmpty());
    // The order of the tours in the list is not fixed, so they are sorted before comparing.
    tours.sort();
    EXPECT_EQ(tours, QStringList({"Efes", "Kapadokya", "Troya"}));
    EXPECT_FALSE(form->ShopKaydetBTN->isEnabled());
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Two cross-references of one value make the sub-select ambiguous and the server rejects the batch; a
// missing table fails as any statement can. Either way: the error shown, the save disabled, no completion.
TEST_F(CodeControl, AFailingBatchLeavesTheSaveDisabledWithoutTheCompletionMessage)
{
    addAllMatches();
    addRow(1, knownRow());
    showPart(1);
    // Under the collation, 'ANTALYA ' equals 'Antalya' (case and trailing blanks ignored), so the
    // second Bolge row makes the sub-select return two codes. The second fault removes the table
    // outright.
    const char* faults[] = {"insert into xMatch (Type, FileValue, SHPValue) values ('Bolge', 'ANTALYA ', 'IZM')",
                            "drop table xMatch"};
    for (const char* fault : faults) {
        runCodeControl();
        // A passing run first shows the save enabled, so its disabling afterwards comes from the
        // fault alone.
        ASSERT_TRUE(form->ShopKaydetBTN->isEnabled()) << fault;
        dm->MSConnection.execute(QString::fromLatin1(fault));
        messages.clear();
        runCodeControl();
        EXPECT_FALSE(form->ShopKaydetBTN->isEnabled()) << fault;
        ASSERT_EQ(messages.shown().size(), 1u) << fault;
        EXPECT_NE(messages.shown()[0].text, kCompleted) << fault;
        EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError) << fault;
        EXPECT_TRUE(lists.empty()) << fault;
        // The duplicate is deleted so the next fault starts again from one cross-reference per
        // kind.
        if (QString::fromLatin1(fault).startsWith(QLatin1String("insert")))
            dm->MSConnection.execute(QStringLiteral("delete from xMatch where SHPValue = 'IZM'"));
    }
}

// Values are compared by the database's collation, as on the server: letter case by Turkish rules and
// trailing blanks do not count.
struct CollationCase {
    const char* name;
    // The FileValue stored in xMatch.
    const char* stored;
    // The Bolge value of the imported row, compared with the stored one.
    const char* imported;
    // Whether the row should get the ANT code.
    bool found;
};

class CodeControlCollation : public testsupport::CrossReferenceFixture,
                             public ::testing::WithParamInterface<CollationCase> {};

TEST_P(CodeControlCollation, FileValuesCompareAsTheServerCompares)
{
    const CollationCase& c = GetParam();
    addMatch(QStringLiteral("Bolge"), QString::fromUtf8(c.stored), QStringLiteral("ANT"));
    ImportRow row = knownRow();
    row.bolge = QString::fromUtf8(c.imported);
    addRow(1, row);
    import::fillCodes(dm->qryTemp, 1);
    // A match gives the row ANT; no match leaves the code expected as "<null>".
    EXPECT_EQ(column(1, QStringLiteral("BolgeSHP")), QStringList{c.found ? "ANT" : "<null>"});
}

// Each case's name becomes the suffix of its test name. By Turkish case rules, "I" lower-cases to
// "ı", not "i", so IZMIR does not match izmir while İZMİR does. A leading blank counts, unlike a
// trailing one.
INSTANTIATE_TEST_SUITE_P(
    Values, CodeControlCollation,
    ::testing::Values(CollationCase{"SameText", "Antalya", "Antalya", true},
                      CollationCase{"OtherLetterCase", "ANTALYA", "antalya", true},
                      CollationCase{"TrailingBlanks", "Antalya", "Antalya   ", true},
                      CollationCase{"StoredWithTrailingBlanks", "ANTALYA  ", "Antalya", true},
                      CollationCase{"TurkishDottedI", "İZMİR", "izmir", true},
                      CollationCase{"TurkishDotlessI", "IĞDIR", "ığdır", true},
                      CollationCase{"DotlessIIsNotI", "IZMIR", "izmir", false},
                      CollationCase{"LeadingBlankCounts", "Antalya", " Antalya", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The batch goes to the server as written, the part number bound: here through the ODBC engine (over the
// SQLite ODBC driver, which compares texts exactly).
TEST(CodeControlOdbc, TheBatchRunsThroughOdbcForItsPartOnly)
{
    testsupport::TempDir dir;
    // A connection outside the main data module, with the ODBC engine, the SQLite ODBC driver and
    // a UTF-8 text encoding set in its stored settings.
    db::Connection connection(QStringLiteral("odbc"));
    db::ConnectionSettings s;
    s.database = QStringLiteral("odbc");
    s.folder = dir.path();
    s.server = QStringLiteral("odbc-test");
    s.odbcConnectionString = QStringLiteral("DRIVER={SQLite3};DATABASE=%1").arg(dir.file(QStringLiteral("odbc.db")));
    s.odbcEmbeddedDialect = true;
    s.odbcTextEncoding = QStringLiteral("UTF-8");
    connection.setStoredSettings(s);
    db::Query q(&connection);
    import::EnsureImportTables(q);
    // Parts 12 and 13 hold identical values. Only part 12 is passed to fillCodes, so part 13's
    // codes must stay empty.
    for (const char* sql : {"insert into xMatch (Type, FileValue, SHPValue) values ('Bolge', 'Antalya', 'ANT')",
                            "insert into xMatch (Type, FileValue, SHPValue) values ('Rehber', 'Ayşe', 'R00001')",
                            "insert into xMatch (Type, FileValue, SHPValue) values ('TurAdi', 'Efes', 'T00003')",
                            "insert into xMatch (Type, FileValue, SHPValue) values ('TurOp', 'Sunny', 'OP0001')",
                            "insert into xMatch (Type, FileValue, SHPValue) values ('Magaza', 'Halı', 'MG0002')",
                            "insert into xImport (PartNumber, Bolge, Rehber, TurAdi, TurOp, Magaza) "
                            "values (12, 'Antalya', 'Ayşe', 'Efes', 'Sunny', 'Halı')",
                            "insert into xImport (PartNumber, Bolge, Rehber, TurAdi, TurOp, Magaza) "
                            "values (13, 'Antalya', 'Ayşe', 'Efes', 'Sunny', 'Halı')"})
        connection.execute(QString::fromUtf8(sql));

    import::fillCodes(q, 12);
    q.setSql(QStringLiteral("select PartNumber, BolgeSHP, RehberSHP, TurAdiSHP, TurOpSHP, MagazaSHP from xImport "
                            "order by PartNumber"));
    q.open();
    QStringList rows;
    for (q.first(); !q.eof(); q.next()) {
        QStringList cells;
        for (int i = 0; i < q.fieldCount(); ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("-") : db::variantToString(q.value(i)));
        rows << cells.join(QLatin1Char(' '));
    }
    // Part 12 gets every code, e.g. Halı gives MG0002, because the texts match exactly.
    EXPECT_EQ(rows, QStringList({"12 ANT R00001 T00003 OP0001 MG0002", "13 - - - - -"}));
    // partHasMissingCode is false once every code of the part is filled and true when any is
    // empty.
    EXPECT_FALSE(import::partHasMissingCode(q, 12));
    EXPECT_TRUE(import::partHasMissingCode(q, 13));
}

} // namespace
