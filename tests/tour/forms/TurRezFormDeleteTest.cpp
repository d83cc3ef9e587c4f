// The delete buttons of the store visits and the sales: everything stored for the visit or the sale goes, in
// one transaction, and the form shows the group again.
#include "TurRezFormLowerFixture.h"

#include "platform/db/DbError.h"
#include "platform/ui/MessageBox.h"

#include <functional>
#include <sqlite3.h>

namespace tourtest {
namespace {

using platform::ui::MrNo;
using platform::ui::MrYes;
using platform::ui::SilentStop;

// The three commission tables that refer to a sale by ShpSira. The visit and sale deletes check
// them together: rows of the deleted sales must be gone, and rows of the sales that stay must
// remain.
const char* const kCommissionTables[] = {"ShpSatKom", "ShpIadKom", "ShpSatKrdKom"};

// Seeds extra rows for group A and counts them through the fixture's count and scalar helpers. The
// delete tests, including the failing and refused ones, can then compare the stored group with one
// known whole state.
class VisitDelete : public LowerPart {
protected:
    // Visit 1 gets a third sale (4); every sale of group A has a row in each commission table, every visit and
    // sale of group A collection rows, every visit its no-sale share and pre-payment row.
    void addVisitRows()
    {
        // The ShpSatKrdKom rows are deleted first, across every day, so that the insert below
        // leaves exactly one per sale of group A. The two 'S' collection rows per visit are joined
        // to their visit by MgzSira, so visit 1 (sales 1, 2 and 4) gets 3 plus its 'A' row, 4 in
        // all. Visit 2 (sale 3) gets 1 plus 1, which is 2.
        for (const char* row : {
                 "INSERT INTO ShpSat (Tur, Tarih, Bolge, Operator, MusTipi, MgzSira, Sira, Magaza, Rehber, MalGrup, "
                 "CiroTut, CiroDov) VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 1, 4, 'M01', 'R01', 'DERI', 300, 'EUR')",
                 "DELETE FROM ShpSatKrdKom",
                 "INSERT INTO ShpSatKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira, Sira, KomAlan, TahKomTut) "
                 "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 4, 4, 'ACENTA', 30)",
                 "INSERT INTO ShpSatKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira, Sira, KomAlan, TahKomTut) "
                 "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 3, 5, 'ACENTA', 25)",
                 "INSERT INTO ShpIadKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira, Sira, KomAlan) "
                 "SELECT Tur, Tarih, Bolge, Operator, MusTipi, Sira, Sira, 'ACENTA' FROM ShpSat WHERE Tarih = :D",
                 "INSERT INTO ShpSatKrdKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira, KomAlan) "
                 "SELECT Tur, Tarih, Bolge, Operator, MusTipi, Sira, 'ACENTA' FROM ShpSat WHERE Tarih = :D",
                 "INSERT INTO tahsilat (ShpSatId, MgzID, Islem, IslemSekli, Tutar) SELECT s.ID, v.ID, 'B', 'S', 1 "
                 "FROM ShpSat s JOIN ShpMag v ON v.Tarih = s.Tarih AND v.Sira = s.MgzSira WHERE s.Tarih = :D",
                 "INSERT INTO tahsilat (MgzID, Islem, IslemSekli, Tutar) SELECT ID, 'B', 'A', 10 FROM ShpMag "
                 "WHERE Tarih = :D",
                 "INSERT INTO SatisYokKom (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber, KomAlan, HakEdisTut) "
                 "SELECT Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber, 'ACENTA', 5 FROM ShpMag WHERE Tarih = :D",
                 "INSERT INTO OnOdeme (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber, OnOdeTut) "
                 "SELECT Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber, 150 FROM ShpMag WHERE Tarih = :D",
             })
            exec(QString::fromUtf8(row));
    }

    // Counts collection rows through the visit's ID, since tahsilat stores no date or visit
    // number. The visit number is spliced into the text and :D is bound to group A's day.
    int visitCollectionRows(int visit)
    {
        return count(QStringLiteral("tahsilat t join ShpMag v on v.ID = t.MgzID where v.Tarih = :D and v.Sira = %1")
                         .arg(visit));
    }
    // Table and store are spliced into the text unquoted beyond the surrounding quotes, so only
    // the fixed literals of these tests are passed.
    int storeRows(const char* table, const char* store)
    {
        return count(QStringLiteral("%1 where Tarih = :D and Magaza = '%2'")
                         .arg(QString::fromLatin1(table), QString::fromLatin1(store)));
    }

    // Every row of group A as addVisitRows leaves it.
    void expectGroupWhole()
    {
        // Group A's two visits, 1 and 2.
        EXPECT_EQ(count(QStringLiteral("ShpMag where Tarih = :D")), 2);
        // The three seeded sales plus sale 4 from addVisitRows.
        EXPECT_EQ(count(QStringLiteral("ShpSat where Tarih = :D")), 4);
        // The two rows addVisitRows adds plus those already seeded, five in all. Sale 3 has two
        // rows here: its seeded one and the one with Sira 5.
        EXPECT_EQ(count(QStringLiteral("ShpSatKom where Tarih = :D")), 5);
        for (const char* table : {"ShpIadKom", "ShpSatKrdKom"})
            EXPECT_EQ(count(QStringLiteral("%1 where Tarih = :D").arg(QString::fromLatin1(table))), 4) << table;
        // Sales 1, 2 and 4 each give one 'S' row, and the visit gives one 'A' row.
        EXPECT_EQ(visitCollectionRows(1), 4);
        EXPECT_EQ(visitCollectionRows(2), 2);
        for (const char* table : {"SatisYokKom", "OnOdeme"})
            EXPECT_EQ(storeRows(table, "M01"), 1) << table;
        // The group's stored adult count before any delete; the visit delete below brings it down
        // by the visit's 12.
        EXPECT_EQ(scalar(QStringLiteral("select Yet from ShpBas where Tarih = :D")).toInt(), 20);
    }
};

// Deletes visit 1 (store M01), answering Yes to the confirmation question.
TEST_F(VisitDelete, RemovesTheVisitWithItsThreeSalesAndEveryRowOfThem)
{
    // The rows are added before the group is opened, so the form reads sale 4 with the others.
    addVisitRows();
    openGroupA();
    // Only the current visit's sales are open: 1, 2 and 4.
    ASSERT_EQ(m().ShpSat.recordCount(), 3);
    // The scripted answer must be queued before the click that asks the question.
    messages.answer(MrYes);
    form->MagSilButClick();

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("M01 Mağaza bilgileri silinecek onaylıyor musunuz?"));
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgQuestion);
    EXPECT_EQ(count(QStringLiteral("ShpMag where Tarih = :D and Sira = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("ShpSat where Tarih = :D and MgzSira = 1")), 0);
    // Visit 1's sales are 1, 2 and 4, so only rows of sale 3 (visit 2) may remain in each
    // commission table.
    for (const char* table : kCommissionTables) {
        EXPECT_EQ(count(QStringLiteral("%1 where Tarih = :D and ShpSira <> 3").arg(QString::fromLatin1(table))), 0)
            << table;
        EXPECT_GE(count(QStringLiteral("%1 where Tarih = :D and ShpSira = 3").arg(QString::fromLatin1(table))), 1)
            << table;
    }
    // Checks the whole table: no collection row may be left pointing at a visit that no longer
    // exists.
    EXPECT_EQ(count(QStringLiteral("tahsilat t left join ShpMag v on v.ID = t.MgzID where v.ID is null")), 0);
    // These rows refer to a visit only through its store, so M01's go and M02's stay.
    for (const char* table : {"SatisYokKom", "OnOdeme"}) {
        EXPECT_EQ(storeRows(table, "M01"), 0) << table;
        EXPECT_EQ(storeRows(table, "M02"), 1) << table;
    }
    // Visit 2 and group B keep everything.
    EXPECT_EQ(visitCollectionRows(2), 2);
    // Sale 3 of visit 2.
    EXPECT_EQ(count(QStringLiteral("ShpSat where Tarih = :D")), 1);
    // Group B's day is passed explicitly to show that the delete stays inside group A.
    EXPECT_EQ(count(QStringLiteral("ShpSatKom where Tarih = :D"), kDayB), 1);
    EXPECT_EQ(count(QStringLiteral("ShpSat where Tarih = :D"), kDayB), 1);

    // The group lost the visit's 12 adults; it had no infants, and the visit no children.
    EXPECT_EQ(scalar(QStringLiteral("select Yet from ShpBas where Tarih = :D")).toInt(), 8);
    // 3 children before and 3 after, because the visit had no children to take away.
    EXPECT_EQ(scalar(QStringLiteral("select Coc from ShpBas where Tarih = :D")).toInt(), 3);
    // After the delete the form shows the group again in Browse, standing on the remaining visit
    // M02, with the Magaza column selected and the temporary query closed.
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Browse);
    ASSERT_EQ(m().ShpMag.recordCount(), 1);
    EXPECT_EQ(text(m().ShpMag, "Magaza"), QStringLiteral("M02"));
    EXPECT_EQ(form->selectedShpMagField(), QStringLiteral("Magaza"));
    EXPECT_FALSE(m().TmpQry.isOpen());
}

// Each count is compared on its own. Adults are 20 in the group and 25 in the visit, so they stay
// at 20. Children are 3 and 3, so they stay at 3. Infants are 2 and 1, so they become 2 − 1 = 1.
TEST_F(VisitDelete, TheGroupsPaxGoesDownOnlyWhereItHasMoreThanTheVisit)
{
    // Adults: more in the visit; children: as many; infants: fewer.
    exec(QStringLiteral("update ShpBas set Yet = 20, Coc = 3, Beb = 2 where Tarih = :D"));
    // The visit's figures are set in the database before the group is opened, so the form reads
    // them.
    exec(QStringLiteral("update ShpMag set GirYet = 25, GirCoc = 3, GirBeb = 1 where Tarih = :D and Sira = 1"));
    openGroupA();
    messages.answer(MrYes);
    form->MagSilButClick();
    ASSERT_EQ(count(QStringLiteral("ShpMag where Tarih = :D")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select Yet from ShpBas where Tarih = :D")).toInt(), 20);
    EXPECT_EQ(scalar(QStringLiteral("select Coc from ShpBas where Tarih = :D")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("select Beb from ShpBas where Tarih = :D")).toInt(), 1);
}

// Group B has a single visit. Deleting it keeps the group's header but leaves the group with no
// visits or sales.
TEST_F(VisitDelete, DeletingTheOnlyVisitReloadsTheGroupWithEmptyGrids)
{
    // Opens group B (16/06/2026) instead of the fixture's group A.
    form->Tur_Bul("KAP", "ALN", "16/06/2026", "SUN", "YAB", false, 0, 0);
    ASSERT_EQ(m().ShpMag.recordCount(), 1);
    messages.answer(MrYes);
    form->MagSilButClick();

    EXPECT_EQ(count(QStringLiteral("ShpMag where Tarih = :D"), kDayB), 0);
    EXPECT_EQ(count(QStringLiteral("ShpSat where Tarih = :D"), kDayB), 0);
    EXPECT_EQ(count(QStringLiteral("ShpSatKom where Tarih = :D"), kDayB), 0);
    // The header row of group B is kept.
    EXPECT_EQ(count(QStringLiteral("ShpBas where Tarih = :D"), kDayB), 1);
    EXPECT_EQ(count(QStringLiteral("ShpMag where Tarih = :D")), 2);   // group A's stay
    // Reloaded: the group is current again, its visits and sales open and empty, and so are the grids.
    ASSERT_TRUE(m().ShpMag.isActive());
    EXPECT_TRUE(m().ShpMag.isEmpty());
    ASSERT_TRUE(m().ShpSat.isActive());
    EXPECT_TRUE(m().ShpSat.isEmpty());
    // The grid models are checked as well as the data sets, because the grids must follow the
    // reload.
    EXPECT_EQ(form->ShpMagGrid->table()->model()->rowCount(), 0);
    EXPECT_EQ(form->ShopGrid->table()->model()->rowCount(), 0);
    EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tarih")).asDateTime(), kDayB);
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Browse);
}

// Adds direct access to the database file, so triggers can be put on it and taken off again.
class SaleDelete : public VisitDelete {
protected:
    // Runs `sql` on the database file past the program's statement translation (which has no triggers).
    void executeOnFile(const QString& sql)
    {
        // The file is opened read-write and is never created. If it cannot be opened, ASSERT_EQ
        // leaves the function before the exec.
        sqlite3* file = nullptr;
        const QByteArray path = dm.MSConnection.settings().embeddedFilePath().toUtf8();
        ASSERT_EQ(sqlite3_open_v2(path.constData(), &file, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        char* error = nullptr;
        // On failure sqlite3_exec fills error, which is streamed into the message. It is freed
        // afterwards either way; sqlite3_free accepts a null pointer.
        EXPECT_EQ(sqlite3_exec(file, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK) << error;
        sqlite3_free(error);
        sqlite3_close(file);
    }
};

// Deletes sale 2 of visit 1 with its commission and collection rows.
TEST_F(SaleDelete, RemovesTheSaleWithItsCommissionAndCollectionRows)
{
    addVisitRows();
    openGroupA();
    // Makes sale 2 current, because the delete button acts on the current sale.
    ASSERT_TRUE(m().ShpSat.locate(QStringLiteral("Sira"), 2));
    messages.answer(MrYes);
    form->ShopSilButClick();

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Seçili shop bilgileri silinecek onaylıyor musunuz?"));
    EXPECT_EQ(count(QStringLiteral("ShpSat where Tarih = :D and Sira = 2")), 0);
    // Sale 1 belongs to the same visit, so its rows must remain next to the removed rows of sale
    // 2.
    for (const char* table : kCommissionTables) {
        EXPECT_EQ(count(QStringLiteral("%1 where Tarih = :D and ShpSira = 2").arg(QString::fromLatin1(table))), 0)
            << table;
        EXPECT_GE(count(QStringLiteral("%1 where Tarih = :D and ShpSira = 1").arg(QString::fromLatin1(table))), 1)
            << table;
    }
    // Only 'S' rows refer to a sale, so only they can be left without one.
    EXPECT_EQ(count(QStringLiteral("tahsilat where IslemSekli = 'S' and ShpSatId not in (select ID from ShpSat)")), 0);
    // Sales 1, 3 and 4 remain on the day, and visit 1 shows its two left, 1 and 4.
    EXPECT_EQ(count(QStringLiteral("ShpSat where Tarih = :D")), 3);
    EXPECT_EQ(m().ShpSat.recordCount(), 2);
    EXPECT_EQ(text(m().ShpMag, "Magaza"), QStringLiteral("M01"));
    // After the reload the sales grid selects the Rehber column.
    EXPECT_EQ(selectedShopField(), QStringLiteral("Rehber"));
    EXPECT_FALSE(m().TmpQry.isOpen());
}

// The last sale of visit 2 (store M02, 8 adults), whose store's contract gives a guarantee of 3 EUR per adult
// and a no-sale receiver 10 % of it.
class LastSaleDelete : public LowerPart {
protected:
    // Gives store M02's contract a guarantee of 3 EUR per adult and a no-sale receiver taking 10 %
    // of the 'Ciro' base. Visit 2 gets a commission of 40 EUR, so the tests can see it being
    // replaced or cleared.
    LastSaleDelete()
    {
        exec(QStringLiteral("update MagKont set GarHak = 'Y', GarHakTut = 3, GarHakDov = 'EUR' where Magaza = 'M02'"));
        exec(QStringLiteral("insert into SatisYok (Magaza, SezNo, KomAlan, Nerden, Oran) "
                            "values ('M02', '2026', 'ACENTA', 'Ciro', 10)"));
        exec(QStringLiteral("update ShpMag set KomTut = 40, KomDov = 'EUR' where Tarih = :D and Sira = 2"));
    }

    // GarHes is written before the group is opened, so the form reads it. The helper then stands
    // on visit 2, checks that it has exactly one sale, and deletes that sale.
    void deleteLastSaleOfVisit2(const char* garHes)
    {
        exec(QStringLiteral("update ShpMag set GarHes = '%1' where Tarih = :D and Sira = 2").arg(QString::fromLatin1(garHes)));
        openGroupA();
        ASSERT_TRUE(m().ShpMag.locate(QStringLiteral("Sira"), 2));
        ASSERT_EQ(m().ShpSat.recordCount(), 1);
        messages.answer(MrYes);
        form->ShopSilButClick();
        // The database is checked directly, so the tests that follow start from a visit with no
        // sales.
        ASSERT_EQ(count(QStringLiteral("ShpSat where Tarih = :D and MgzSira = 2")), 0);
    }

    // Reads one column of visit 2 as stored, not as the form holds it.
    QVariant visit2(const char* column)
    {
        return scalar(QStringLiteral("select %1 from ShpMag where Tarih = :D and Sira = 2").arg(QString::fromLatin1(column)));
    }
};

// GarHes 'Y': removing the last sale clears the visit's commission and computes its guarantee
// again.
TEST_F(LastSaleDelete, TheVisitsCommissionIsClearedAndItsGuaranteeComputedAgain)
{
    // The 8 adults × 3 EUR make a guarantee of 24, and 10 % of 24 is 2.4.
    deleteLastSaleOfVisit2("Y");
    EXPECT_EQ(visit2("GarHes").toString(), QStringLiteral("Y"));
    // The per-adult amount is taken from M02's contract.
    EXPECT_DOUBLE_EQ(visit2("GarHakKont").toDouble(), 3);
    // The commission of 40 is gone; what the guarantee of 8 x 3 earns the no-sale receiver took its place.
    EXPECT_DOUBLE_EQ(visit2("KomTut").toDouble(), 2.4);
    EXPECT_EQ(visit2("KomDov").toString(), QStringLiteral("EUR"));
    // The no-sale commission row stores the same 2.4 that became the visit's commission.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select HakEdisTut from SatisYokKom where Tarih = :D and Magaza = 'M02'")).toDouble(),
                     2.4);
    // The group was read again, standing on the visit.
    EXPECT_EQ(text(m().ShpMag, "Magaza"), QStringLiteral("M02"));
    // The visit is left with an open, empty sales set.
    EXPECT_TRUE(m().ShpSat.isActive());
    EXPECT_TRUE(m().ShpSat.isEmpty());
    EXPECT_EQ(m().ShpMag.state(), db::DataSetState::Browse);
    EXPECT_EQ(form->selectedShpMagField(), QStringLiteral("Magaza"));
}

// With GarHes 'N' no guarantee is computed. The commission is still cleared, to null, and no
// no-sale row is written.
TEST_F(LastSaleDelete, AVisitWithoutGuaranteeKeepsItsSetting)
{
    deleteLastSaleOfVisit2("N");
    EXPECT_EQ(visit2("GarHes").toString(), QStringLiteral("N"));
    EXPECT_TRUE(visit2("GarHakKont").isNull());
    EXPECT_TRUE(visit2("KomTut").isNull());
    EXPECT_TRUE(visit2("KomDov").isNull());
    EXPECT_EQ(count(QStringLiteral("SatisYokKom where Tarih = :D and Magaza = 'M02'")), 0);
}

// A failure after some rows went (a trigger refusing the visit's or the sale's own row) deletes nothing; the
// form shows the group again as it is stored.
TEST_F(SaleDelete, AFailureInTheMiddleOfADeleteLeavesEveryRow)
{
    addVisitRows();
    // Each case names the table whose delete a trigger refuses, the button to click, and the sale
    // expected to be current after the reload.
    const struct {
        const char* table;
        std::function<void(tour::TTurRezForm&)> click;
        int currentSale;   // after the reload: the visit's first, or the sale itself
    } cases[] = {
        {"ShpMag", [](tour::TTurRezForm& f) { f.MagSilButClick(); }, 1},
        {"ShpSat", [](tour::TTurRezForm& f) { f.ShopSilButClick(); }, 2},
    };
    // Each case opens the group again, so it starts from the stored state the previous case left
    // behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        // Created with a plain sqlite3 connection. raise(abort) inside a before-delete trigger
        // makes the delete statement fail, and the form's delete, already partway through, must
        // undo the rows it removed.
        executeOnFile(
            QStringLiteral("create trigger Refuse%1 before delete on %1 begin select raise(abort, 'refused'); end")
                .arg(table));
        openGroupA();
        // Sale 2 is made current in both cases. After the reload a visit delete stands on the
        // visit's first sale (1), while a sale delete stays on sale 2.
        ASSERT_TRUE(m().ShpSat.locate(QStringLiteral("Sira"), 2));
        messages.answer(MrYes);
        // The database error reaches the caller; the form does not swallow it.
        EXPECT_THROW(c.click(*form), db::DbError);
        // Every row addVisitRows left is still stored, so nothing the failed delete did earlier
        // survives.
        expectGroupWhole();
        EXPECT_EQ(m().ShpMag.recordCount(), 2);
        EXPECT_EQ(m().ShpSat.recordCount(), 3);
        EXPECT_EQ(m().ShpSat.field(QStringLiteral("Sira")).asInteger(), c.currentSale);
        // The header is read again as stored: 20 adults, untouched by the failed visit delete.
        EXPECT_EQ(m().ShpBas.field(QStringLiteral("Yet")).asInteger(), 20);
        EXPECT_FALSE(m().TmpQry.isOpen());
        // The trigger is dropped so the next case, or the next test, is not refused too.
        executeOnFile(QStringLiteral("drop trigger Refuse%1").arg(table));
    }
}

// A refused right, a locked group or a declined question deletes nothing.
TEST_F(SaleDelete, RefusedLockedOrDeclinedDeletesNothing)
{
    // In every case the form stops before deleting, each time after exactly one message.
    addVisitRows();
    const QString kKilitli = QStringLiteral("Bu tur kilitli oldugu için işlem yapamazsınız");
    const struct {
        const char* name;
        std::function<void(tour::TTurRezForm&)> click;
        const char* refusal;   // "right", "lock" or "no"
        QString message;
    } cases[] = {
        {"visit, right", [](auto& f) { f.MagSilButClick(); }, "right", QStringLiteral("Bu bölüm için yetkiniz yok !")},
        {"visit, lock", [](auto& f) { f.MagSilButClick(); }, "lock", kKilitli},
        {"visit, no", [](auto& f) { f.MagSilButClick(); }, "no",
         QStringLiteral("M01 Mağaza bilgileri silinecek onaylıyor musunuz?")},
        {"sale, right", [](auto& f) { f.ShopSilButClick(); }, "right", QStringLiteral("Bu bölüm için yetkiniz yok !")},
        {"sale, lock", [](auto& f) { f.ShopSilButClick(); }, "lock", kKilitli},
        {"sale, no", [](auto& f) { f.ShopSilButClick(); }, "no",
         QStringLiteral("Seçili shop bilgileri silinecek onaylıyor musunuz?")},
    };
    // Each case sets its user and lock before opening the group, so the form reads the group with
    // them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString refusal = QString::fromLatin1(c.refusal);
        // The "right" case runs as AHMET and every other case as ADMIN.
        dm.UserCode = refusal == QLatin1String("right") ? QStringLiteral("AHMET") : QStringLiteral("ADMIN");
        // Only the "lock" case stores the group as locked ('Y'); every other case stores 'N'.
        exec(QStringLiteral("update ShpBas set Kilit = '%1' where Tarih = :D").arg(refusal == QLatin1String("lock") ? 'Y' : 'N'));
        openGroupA();
        messages.clear();
        // No is queued for every case. Only the "no" cases reach the confirmation question; in the
        // others the one message shown is the refusal.
        messages.answer(MrNo);
        // A locked group shows its message and then stops by throwing SilentStop.
        if (refusal == QLatin1String("lock"))
            EXPECT_THROW(c.click(*form), SilentStop);
        else
            c.click(*form);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].text, c.message);
        // The question may be asked, but nothing is deleted in any case.
        expectGroupWhole();
        EXPECT_EQ(m().ShpMag.recordCount(), 2);
        EXPECT_EQ(m().ShpSat.recordCount(), 3);
    }
}

} // namespace
} // namespace tourtest
