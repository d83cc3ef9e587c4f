// The save in file mode: one tour type for the whole file, each visit entering with its group's pax.
#include "ShopSaveTest.h"

#include <QLineEdit>

#include "platform/db/dataset/QueryDataSet.h"

using namespace savetest;

namespace {

const QDateTime kDay = day(10);

class ShopSaveFile : public SaveFixture {
protected:
    // Passing false starts the form in file mode, where no tour lines are involved and the rows
    // carry no tour type or RecID.
    void SetUp() override { startForm(false); }

    // A day of one guide, two tour operators and three stores. OPA's stores share one pax triple (counted
    // once); OPB's stores have two different triples (added up).
    void addDay(int part, const QString& guide = QStringLiteral("RH1"))
    {
        // The OPB rows below reuse these same store codes, so each store is visited by both
        // operators.
        const QStringList stores = {QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("M3")};
        for (const QString& store : stores)
            addRow(part, {kDay, QStringLiteral("ANT"), guide, QStringLiteral("TR1"), QStringLiteral("OPA"), store, 10, 2});
        addRow(part, {kDay, QStringLiteral("ANT"), guide, QStringLiteral("TR1"), QStringLiteral("OPB"), stores[0], 4});
        addRow(part, {kDay, QStringLiteral("ANT"), guide, QStringLiteral("TR1"), QStringLiteral("OPB"), stores[1], 4});
        addRow(part, {kDay, QStringLiteral("ANT"), guide, QStringLiteral("TR1"), QStringLiteral("OPB"), stores[2], 5});
    }

    // Ordering by Operator puts OPA at index 0 and OPB at index 1. The tests rely on that order.
    QVector<QVariantMap> headers() { return shop(QStringLiteral("select * from ShpBas order by Operator")); }
    QVector<QVariantMap> visits(const QString& op)
    {
        // Visits of one operator in Sira order, so index s holds the visit numbered s + 1.
        return shop(QStringLiteral("select * from ShpMag where Operator = '") + op + QStringLiteral("' order by Sira"));
    }
};

TEST_F(ShopSaveFile, DayOfOneGuideTwoOperatorsThreeStores)
{
    addDay(1);
    form->edtResFile->setText(QStringLiteral("/tmp/rapor.txt"));
    // The grid is opened here so that the test can check that a clean save closes it again.
    form->qryImport().open();
    save(1);

    const auto h = headers();
    ASSERT_EQ(h.size(), 2);
    // OPA's one triple gives 10 adults and 2 children. OPB's M1 and M2 share 4 adults, counted
    // once, and M3 adds 5, so OPB has 4 + 5 = 9 adults and no children.
    const struct { const char* op; int yet, coc; } expected[] = {{"OPA", 10, 2}, {"OPB", 9, 0}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i].op);
        EXPECT_EQ(h[i]["Tur"].toString(), QStringLiteral("TR1"));
        EXPECT_EQ(h[i]["Tarih"].toDateTime(), kDay);
        EXPECT_EQ(h[i]["Bolge"].toString(), QStringLiteral("ANT"));
        EXPECT_EQ(h[i]["Operator"].toString(), QString::fromLatin1(expected[i].op));
        EXPECT_EQ(h[i]["MusTipi"].toString(), QStringLiteral("YAB"));
        EXPECT_EQ(h[i]["Yet"].toInt(), expected[i].yet);
        EXPECT_EQ(h[i]["Coc"].toInt(), expected[i].coc);
        EXPECT_FALSE(h[i]["Beb"].isNull()) << "an empty count adds 0, never NULL";
        EXPECT_EQ(h[i]["Beb"].toInt(), 0);
        EXPECT_EQ(h[i]["Kilit"].toString(), QStringLiteral("N"));

        const auto v = visits(QString::fromLatin1(expected[i].op));
        ASSERT_EQ(v.size(), 3);
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(v[s]["Sira"].toInt(), s + 1);
            EXPECT_EQ(v[s]["Magaza"].toString(), QStringLiteral("M%1").arg(s + 1));
            EXPECT_EQ(v[s]["Rehber"].toString(), QStringLiteral("RH1"));
            EXPECT_EQ(v[s]["MusTipi"].toString(), QStringLiteral("YAB"));
            EXPECT_EQ(v[s]["GirYet"].toInt(), expected[i].yet) << "each visit enters with its operator's pax";
            EXPECT_EQ(v[s]["GirCoc"].toInt(), expected[i].coc);
            EXPECT_EQ(v[s]["AyBas"].toString(), QStringLiteral("Y"));
            EXPECT_EQ(v[s]["GarHes"].toString(), QStringLiteral("Y"));
            // File-mode rows come from no tour line, so the tour-line columns of each visit stay
            // NULL.
            EXPECT_TRUE(v[s]["UrunTurEntRec_Id"].isNull());
            EXPECT_TRUE(v[s]["TavTur"].isNull());
        }
    }
    EXPECT_FALSE(errorListShown);
    EXPECT_EQ(messages.texts(), QStringList{kCompleted});
    // A clean save clears the report path and closes the grid, leaving the form ready for the next
    // file.
    EXPECT_TRUE(form->edtResFile->text().isEmpty());
    EXPECT_FALSE(form->qryImport().isActive()) << "the grid empties";
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("xImport"), QStringLiteral("SendShop = 'N'")), 6)
        << "file mode marks nothing as sent";
    EXPECT_EQ(programEnds, 0);
    // The save button is enabled again once the save has finished.
    EXPECT_TRUE(form->ShopKaydetBTN->isEnabled());
}

// The second run finds all six visits already stored. It reports each one and adds no pax, so the
// headers compare equal to those of the first run.
TEST_F(ShopSaveFile, SameReportSavedTwiceListsEveryVisitAndChangesNothing)
{
    addDay(1);
    save(1);
    const auto headersBefore = headers();
    // The first save cleared the path and closed the grid. Both are restored here so the test can
    // show that a save with errors leaves them as they are.
    form->edtResFile->setText(QStringLiteral("/tmp/rapor.txt"));
    form->qryImport().open();
    messages.clear();

    save(1);
    EXPECT_EQ(headers(), headersBefore) << "the headers' pax do not change";
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), 6);
    ASSERT_TRUE(errorListShown);
    ASSERT_EQ(shownErrors.size(), 6u);
    for (size_t i = 0; i < shownErrors.size(); ++i) {
        EXPECT_EQ(shownErrors[i].aciklama, kExists);
        EXPECT_EQ(shownErrors[i].tur, QStringLiteral("TR1"));
        EXPECT_EQ(shownErrors[i].bolge, QStringLiteral("ANT"));
        // The test expects OPA's three errors first and OPB's three after them.
        EXPECT_EQ(shownErrors[i].turop, i < 3 ? QStringLiteral("OPA") : QStringLiteral("OPB"));
        EXPECT_EQ(shownErrors[i].musTipi, QStringLiteral("YAB"));
        EXPECT_EQ(shownErrors[i].tarih, kDay);
    }
    // With errors listed, no completion message is shown.
    EXPECT_TRUE(messages.shown().empty()) << "no completion message";
    EXPECT_EQ(form->edtResFile->text(), QStringLiteral("/tmp/rapor.txt"));
    EXPECT_TRUE(form->qryImport().isActive()) << "the grid stays";
}

// A second part brings guide RH2 to the same TR1/OPA group. Both of RH2's rows share one triple of
// 7 adults and 1 child, counted once: Yet becomes 10 + 7 = 17 and Coc becomes 2 + 1 = 3.
TEST_F(ShopSaveFile, SecondFileOfTheGroupWithAnotherGuideAddsItsPax)
{
    addDay(1);
    save(1);
    addRow(2, {kDay, QStringLiteral("ANT"), QStringLiteral("RH2"), QStringLiteral("TR1"), QStringLiteral("OPA"),
               QStringLiteral("M1"), 7, 1});
    addRow(2, {kDay, QStringLiteral("ANT"), QStringLiteral("RH2"), QStringLiteral("TR1"), QStringLiteral("OPA"),
               QStringLiteral("M4"), 7, 1});
    save(2);

    EXPECT_FALSE(errorListShown);
    const auto h = headers();
    EXPECT_EQ(h[0]["Yet"].toInt(), 17);
    EXPECT_EQ(h[0]["Coc"].toInt(), 3);
    EXPECT_EQ(h[1]["Yet"].toInt(), 9) << "the other operator's header is untouched";
    const auto v = visits(QStringLiteral("OPA"));
    ASSERT_EQ(v.size(), 5);
    // RH2's visits are numbered after the three of the first file, as 4 and 5, even though M1 was
    // already visited by RH1.
    EXPECT_EQ(v[3]["Sira"].toInt(), 4);
    EXPECT_EQ(v[3]["Rehber"].toString(), QStringLiteral("RH2"));
    EXPECT_EQ(v[3]["Magaza"].toString(), QStringLiteral("M1"));
    EXPECT_EQ(v[3]["GirYet"].toInt(), 7);
    EXPECT_EQ(v[4]["Sira"].toInt(), 5);
    EXPECT_EQ(v[4]["Magaza"].toString(), QStringLiteral("M4"));
}

// A `{}` count is empty rather than zero. The existing TR1/OPA header keeps 10/2/0, and the new
// TR9 group gets a header whose counts are 0, not NULL.
TEST_F(ShopSaveFile, EmptyCountsAddNothingAndNeverEmptyAHeader)
{
    addDay(1);
    save(1);
    // A further guide whose counts are all empty, and a new group with empty counts only.
    addRow(2, {kDay, QStringLiteral("ANT"), QStringLiteral("RH2"), QStringLiteral("TR1"), QStringLiteral("OPA"),
               QStringLiteral("M4"), {}});
    addRow(2, {kDay, QStringLiteral("ANT"), QStringLiteral("RH2"), QStringLiteral("TR9"), QStringLiteral("OPA"),
               QStringLiteral("M4"), {}});
    save(2);

    const auto existing = shop(QStringLiteral("select Yet, Coc, Beb from ShpBas where Tur = 'TR1' and Operator = 'OPA'"));
    ASSERT_EQ(existing.size(), 1);
    EXPECT_EQ(existing[0]["Yet"], QVariant(10));
    EXPECT_EQ(existing[0]["Coc"], QVariant(2));
    EXPECT_EQ(existing[0]["Beb"], QVariant(0));
    const auto added = shop(QStringLiteral("select Yet, Coc, Beb from ShpBas where Tur = 'TR9'"));
    ASSERT_EQ(added.size(), 1);
    for (const char* column : {"Yet", "Coc", "Beb"})
        EXPECT_EQ(added[0][QString::fromLatin1(column)], QVariant(0)) << column;
}

TEST_F(ShopSaveFile, NewVisitTakesAFreeSequenceNumberWhereTheCountIsTaken)
{
    // Visits 2 and 4 of the group are stored (1 and 3 were deleted). With its header the numbering starts at
    // the count (2) plus one, which is free, and the next number is not; without a header (its visits left
    // behind) it starts at 1, and 2 is taken.
    const struct { bool header; int sira[3]; int headerYet; } cases[] = {{true, {3, 5, 6}, 13}, {false, {1, 5, 6}, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header ? "with its header" : "without a header");
        // The fixture is set up once per test, so each case clears the tables itself before adding
        // its rows.
        dm->MSConnection.execute(QStringLiteral("delete from ShpBas"));
        dm->MSConnection.execute(QStringLiteral("delete from ShpMag"));
        dm->MSConnection.execute(QStringLiteral("delete from xImport"));
        if (c.header)
            dm->MSConnection.execute(QStringLiteral("insert into ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet, Kilit) "
                                                    "values ('TR1', :T, 'ANT', 'OPA', 'YAB', 3, 'N')"),
                                     {{QStringLiteral("T"), kDay}});
        for (int sira : {2, 4})
            dm->MSConnection.execute(QStringLiteral("insert into ShpMag (Tur, Tarih, Bolge, Operator, MusTipi, Sira, "
                                                    "Magaza, Rehber) values ('TR1', :T, 'ANT', 'OPA', 'YAB', :S, 'X1', "
                                                    "'RH0')"),
                                     {{QStringLiteral("T"), kDay}, {QStringLiteral("S"), sira}});
        // The three stores share one triple, so the group gains 10 adults once, not 30.
        for (const char* store : {"M1", "M2", "M3"})
            addRow(1, {kDay, QStringLiteral("ANT"), QStringLiteral("RH1"), QStringLiteral("TR1"), QStringLiteral("OPA"),
                       QString::fromLatin1(store), 10});
        save(1);

        EXPECT_FALSE(errorListShown);
        const auto v = shop(QStringLiteral("select Magaza, Sira from ShpMag where Rehber = 'RH1' order by Magaza"));
        ASSERT_EQ(v.size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(v[i]["Sira"].toInt(), c.sira[i]) << i;
        EXPECT_EQ(shop(QStringLiteral("select Yet from ShpBas"))[0]["Yet"].toInt(), c.headerYet);
    }
}

// Both cases end with no header and no visit stored, which shows that the header written before
// the refused insert is undone together with it.
TEST_F(ShopSaveFile, FailureUndoesTheSaveAndTheRetryGivesTheRowsOfOneCleanSave)
{
    // A store code too long for ShpMag.Magaza makes the server refuse that visit's insert: on the group's
    // first visit (after its header was written with the pax), or on its third.
    const struct { const char* name; QStringList stores; } cases[] = {
        {"first visit fails", {QStringLiteral("AMAGAZA"), QStringLiteral("M2"), QStringLiteral("M3")}},
        {"third visit fails", {QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("MAGAZA7")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dm->MSConnection.execute(QStringLiteral("delete from ShpMag; delete from ShpBas; delete from xImport"));
        for (const QString& store : c.stores)
            addRow(1, {kDay, QStringLiteral("ANT"), QStringLiteral("RH1"), QStringLiteral("TR1"), QStringLiteral("OPA"),
                       store, 5});
        // The path and the open grid are set so the test can check that a failed save leaves them
        // untouched.
        form->edtResFile->setText(QStringLiteral("/tmp/rapor.txt"));
        form->qryImport().open();
        messages.clear();
        save(1);

        EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpBas")), 0) << "no header counts pax of unstored visits";
        EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), 0);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError);
        // The message text comes from the server's refusal, so the test only looks for the word
        // "truncated".
        EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("truncated"))) << messages.shown()[0].text.toStdString();
        EXPECT_FALSE(errorListShown);
        EXPECT_EQ(form->edtResFile->text(), QStringLiteral("/tmp/rapor.txt"));
        EXPECT_TRUE(form->qryImport().isActive());
        // The temporary query is closed after the failure, so the retry starts without it.
        EXPECT_FALSE(dm->qryTemp.isOpen());

        // Still usable: with the code mended, the second save stores what one clean save stores.
        dm->MSConnection.execute(QStringLiteral("update xImport set MagazaSHP = 'M7' where MagazaSHP like '%MAGAZA%'"));
        messages.clear();
        save(1);
        EXPECT_FALSE(errorListShown);
        EXPECT_EQ(messages.texts(), QStringList{kCompleted});
        const auto h = shop(QStringLiteral("select Yet from ShpBas"));
        ASSERT_EQ(h.size(), 1);
        // Two rows (M2/M3 or M1/M2) share the triple with the mended M7 row, so the header holds 5
        // once. The three visits are numbered 1 to 3, as after a single clean save.
        EXPECT_EQ(h[0]["Yet"].toInt(), 5);
        const auto v = shop(QStringLiteral("select Sira, GirYet from ShpMag order by Sira"));
        ASSERT_EQ(v.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(v[i]["Sira"].toInt(), i + 1);
            EXPECT_EQ(v[i]["GirYet"].toInt(), 5);
        }
    }
}

// The first save stores the M1 visit. The second part repeats M1, which is listed as already
// stored, and then fails on the store code that is too long.
TEST_F(ShopSaveFile, FailureStillShowsTheErrorsFoundBeforeIt)
{
    addRow(1, {kDay, QStringLiteral("ANT"), QStringLiteral("RH1"), QStringLiteral("TR1"), QStringLiteral("OPA"),
               QStringLiteral("M1"), 10});
    save(1);
    for (const char* store : {"M1", "MAGAZA7"})
        addRow(2, {kDay, QStringLiteral("ANT"), QStringLiteral("RH1"), QStringLiteral("TR1"), QStringLiteral("OPA"),
                   QString::fromLatin1(store), 10});
    messages.clear();
    save(2);

    // The error list collected before the failure is still shown, and the failure message follows
    // it.
    ASSERT_TRUE(errorListShown);
    ASSERT_EQ(shownErrors.size(), 1u);
    EXPECT_EQ(shownErrors[0].aciklama, kExists);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError) << "the failure itself, after the list";
    // Only the first save's visit remains: the failed save stored nothing.
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), 1);
}

} // namespace
