// The header's buttons: the lock toggle both ways, the new group, and the delete of a whole tour group with
// everything that hangs on it, in one transaction.
#include "TurRezFormFixture.h"

#include "platform/db/DbError.h"
#include "platform/ui/MessageBox.h"

#include <QLabel>

namespace tourtest {
namespace {

using platform::ui::SilentStop;

// The lock warning, compared word for word by the lock test and the locked-delete case.
const QString kKilitli = QStringLiteral("Bu tur kilitli oldugu için işlem yapamazsınız");

// Every table the delete clears, with the group's rows it holds after `addDependentRows`.
const char* const kGroupTables[] = {"ShpMag", "ShpSat", "ShpSatKom", "ShpIadKom", "ShpSatKrdKom",
                                    "SatisYokKom", "OnOdeme", "ShpBas"};

class GroupDelete : public TurRezFormTest {
protected:
    // Rows of group A (and of group B) in the tables only the delete's statements reach.
    void addDependentRows()
    {
        // Each day gets one row in ShpIadKom, SatisYokKom and OnOdeme, plus one tahsilat row per
        // ShpMag row of that day, made by insert-select. Group A, with two ShpMag rows, gets two
        // collections and group B gets one, three in all.
        for (const QDateTime& day : {kDayA, kDayB}) {
            exec(QStringLiteral("insert into ShpIadKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira, Sira, KomAlan) "
                                "values ('KAP', :D, 'ALN', 'SUN', 'YAB', 1, 1, 'ACENTA')"),
                 day);
            exec(QStringLiteral("insert into SatisYokKom (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber, "
                                "KomAlan, HakEdisTut) values ('KAP', :D, 'ALN', 'SUN', 'YAB', 'M01', 'R01', "
                                "'ACENTA', 5)"),
                 day);
            exec(QStringLiteral("insert into OnOdeme (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber, OnOdeTut) "
                                "values ('KAP', :D, 'ALN', 'SUN', 'YAB', 'M01', 'R01', 150)"),
                 day);
            exec(QStringLiteral("insert into tahsilat (ShpSatId, MgzID, Islem, IslemSekli, Tutar) select -1, ID, "
                                "'B', 'A', 10 from ShpMag where Tarih = :D"),
                 day);
        }
    }

    // The tahsilat columns inserted carry no tour key, so a day's collections are counted through
    // the ShpMag row each one points at by MgzID.
    int collectionRows(const QDateTime& day)
    {
        db::Query q(&dm.MSConnection);
        q.setSql(QStringLiteral("select count(*) from tahsilat t join ShpMag m on m.ID = t.MgzID where m.Tarih = :D"));
        q.setParam(QStringLiteral("D"), day);
        q.open();
        return q.value(0).toInt();
    }
    int allCollectionRows() { return scalar(QStringLiteral("select count(*) from tahsilat")).toInt(); }

    // Group A's counts are listed in the order of kGroupTables: two ShpMag rows, three each in
    // ShpSat and ShpSatKom, and one in every other table, including its ShpBas header. The three
    // collections are group A's two and group B's one.
    void expectGroupAWhole()
    {
        const int expected[] = {2, 3, 3, 1, 1, 1, 1, 1};
        for (size_t i = 0; i < std::size(kGroupTables); ++i)
            EXPECT_EQ(groupRows(QString::fromLatin1(kGroupTables[i])), expected[i]) << kGroupTables[i];
        EXPECT_EQ(allCollectionRows(), 3);
    }
};

// The lock button stores Y and shows the lock image, with ShpBas back in browse. Any edit of
// ShpMag then shows the warning once and stops with SilentStop. A second press stores N, hides the
// image and allows the edit with no new message.
TEST_F(TurRezFormTest, LockButtonLocksAndUnlocksTheGroup)
{
    openGroupA();
    form->btnKilitClick();
    EXPECT_EQ(scalar(QStringLiteral("select Kilit from ShpBas where Tarih = :D")).toString(), QStringLiteral("Y"));
    EXPECT_FALSE(form->KilitImage->isHidden());
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Browse);
    EXPECT_FALSE(m().KilitKontrolYok);   // the post set it back

    // Locked: the group's visits are refused.
    EXPECT_THROW(m().ShpMag.edit(), SilentStop);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, kKilitli);

    // The button opens the locked group again.
    form->btnKilitClick();
    EXPECT_EQ(scalar(QStringLiteral("select Kilit from ShpBas where Tarih = :D")).toString(), QStringLiteral("N"));
    EXPECT_TRUE(form->KilitImage->isHidden());
    EXPECT_EQ(messages.shown().size(), 1u);
    m().ShpMag.edit();
    EXPECT_EQ(m().ShpMag.state(), db::DataSetState::Edit);
}

// Tur_Bul with a day not stored starts a group, and New drops it without a post, since the header
// count stays at two. An edited stored group is posted first, keeping Yet at 25, and Magicm is
// emptied for the new group.
TEST_F(TurRezFormTest, NewGroupDropsAnUnpostedGroupAndPostsAnEditedOne)
{
    form->Tur_Bul("KAP", "ALN", "17/06/2026", "SUN", "YAB", false, 0, 0);
    form->TurYeniClick();
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Insert);
    EXPECT_TRUE(m().ShpBas.field(QStringLiteral("Tur")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ShpBas")).toInt(), 2);

    openGroupA();
    m().ShpBas.edit();
    m().ShpBas.field(QStringLiteral("Yet")).setAsInteger(25);
    form->TurYeniClick();
    EXPECT_EQ(scalar(QStringLiteral("select Yet from ShpBas where Tarih = :D")).toInt(), 25);
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Insert);
    EXPECT_EQ(m().Magicm.recordCount(), 0);
}

TEST_F(GroupDelete, ConfirmedDeleteRemovesTheGroupAndAllItsRowsOnly)
{
    addDependentRows();
    openGroupA();
    messages.answer(platform::ui::MrYes);
    form->TurSilButClick();

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("KAP Turu silinecek onaylıyor musunuz?"));
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgQuestion);
    // No table holds a row of group A any more, while group B's ShpMag, SatisYokKom, ShpBas and
    // collection rows remain.
    for (const char* table : kGroupTables)
        EXPECT_EQ(groupRows(QString::fromLatin1(table)), 0) << table;
    EXPECT_EQ(allCollectionRows(), 1);   // group B's
    EXPECT_EQ(collectionRows(kDayB), 1);
    EXPECT_EQ(groupRows(QStringLiteral("ShpMag"), kDayB), 1);
    EXPECT_EQ(groupRows(QStringLiteral("SatisYokKom"), kDayB), 1);
    EXPECT_EQ(groupRows(QStringLiteral("ShpBas"), kDayB), 1);
    // After the delete, ShpMag and TmpQry are both closed.
    EXPECT_FALSE(m().ShpMag.isActive());
    EXPECT_FALSE(m().TmpQry.isOpen());
}

// Three cases delete nothing. One is a declined question. Another is a locked group, where the
// warning and SilentStop come before any question. The last is a group found but not yet stored,
// which is only discarded, with no message and ShpBas left empty in browse.
TEST_F(GroupDelete, LockedRefusedOrUnsavedGroupsDeleteNothing)
{
    addDependentRows();
    // Declined.
    openGroupA();
    messages.answer(platform::ui::MrNo);
    form->TurSilButClick();
    expectGroupAWhole();

    // Locked: the warning and a silent stop, before any question.
    exec(QStringLiteral("update ShpBas set Kilit = 'Y' where Tarih = :D"));
    openGroupA();
    messages.clear();
    EXPECT_THROW(form->TurSilButClick(), SilentStop);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, kKilitli);
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgWarning);
    expectGroupAWhole();

    // A new group not yet stored is only discarded.
    form->Tur_Bul("KAP", "ALN", "17/06/2026", "SUN", "YAB", false, 0, 0);
    messages.clear();
    form->TurSilButClick();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(m().ShpBas.state(), db::DataSetState::Browse);
    EXPECT_TRUE(m().ShpBas.isEmpty());
    expectGroupAWhole();
}

// Dropping ShpSatKrdKom makes one of the delete's statements fail with DbError. Every other table
// still holds group A's counts, so the rows that earlier statements deleted are back, as one
// transaction gives.
TEST_F(GroupDelete, AFailureInTheMiddleOfTheDeleteLeavesTheGroupWhole)
{
    addDependentRows();
    openGroupA();
    // The sixth statement fails, after five have deleted rows: its table is gone (no dataset of the form
    // reads it before the delete).
    dm.MSConnection.execute(QStringLiteral("drop table ShpSatKrdKom"));
    messages.answer(platform::ui::MrYes);
    EXPECT_THROW(form->TurSilButClick(), db::DbError);

    // -1 marks the dropped table, which can no longer be counted.
    const int expected[] = {2, 3, 3, 1, -1, 1, 1, 1};
    for (size_t i = 0; i < std::size(kGroupTables); ++i) {
        if (expected[i] >= 0) {
            EXPECT_EQ(groupRows(QString::fromLatin1(kGroupTables[i])), expected[i]) << kGroupTables[i];
        }
    }
    EXPECT_EQ(collectionRows(kDayA), 2);
    // Even when the delete fails, TmpQry and ShpMag end closed.
    EXPECT_FALSE(m().TmpQry.isOpen());
    EXPECT_FALSE(m().ShpMag.isActive());
}

} // namespace
} // namespace tourtest
