// The store visit's and the sale's posting events: checks on screen and in batch mode, the group posted
// first, numbering within the tour group, the guide's and the store's changes, the lock.
#include "TurRezEventsFixture.h"
#include "support/CaseName.h"

using platform::ui::SilentStop;

namespace tourtest {
namespace {

// Visit and sale tests. The helpers read visits of a group by Sira and reset visit 1 before each
// case.
class VisitEvents : public PostingEvents {
protected:
    QVariant visitValue(const char* column, int sira, const QDateTime& day = kDayA)
    {
        // The column name and Sira are placed into the SQL text. Only the date is bound.
        return scalar(QStringLiteral("select %1 from ShpMag where Sira = %2 and Tarih = :D")
                          .arg(QString::fromLatin1(column))
                          .arg(sira),
                      day);
    }
    // A new visit of group A to store M01 with 2 adults.
    void appendVisit()
    {
        // Only store and adults are set. The other columns take the module's defaults, which the
        // numbering test checks for AyBas and GarHes.
        m->ShpMag.append();
        set(m->ShpMag, "Magaza", QStringLiteral("M01"));
        set(m->ShpMag, "GirYet", 2);
    }
    // Visit 1 as every case starts from: store M01, guide R01, 12 adults, foot-in fee and guarantee asked.
    void baseline()
    {
        // Cases run one after another on the same visit, so each starts by writing every value the
        // checks look at.
        db::DataSet& v = m->ShpMag;
        set(v, "Magaza", QStringLiteral("M01"));
        set(v, "Rehber", QStringLiteral("R01"));
        set(v, "GirYet", 12);
        set(v, "GirCoc", QVariant());
        set(v, "GirBeb", QVariant());
        set(v, "AyBas", QStringLiteral("Y"));
        set(v, "GarHes", QStringLiteral("Y"));
    }
    // Visits stored for the date in :D, by default kDayA.
    int visitsOfGroupA() { return scalar(QStringLiteral("select count(*) from ShpMag where Tarih = :D")).toInt(); }
    // The error rows' texts in the order they were recorded, for comparison with a case's message
    // list.
    QStringList errorTexts() const
    {
        QStringList texts;
        for (const tour::HesapHatasi& e : errors.rows)
            texts << e.Aciklama;
        return texts;
    }
};

// One visit change. messages holds every error in order; on screen only the first is expected, and
// in batch mode all of them. columns pairs with messages.
struct VisitCase {
    const char* name;
    std::function<void(db::DataSet&)> change;
    QStringList messages;   // in order; empty: the visit passes
    QStringList columns;    // columns selected before them
};

// Group A has 20 adults, 3 children and no babies.
const VisitCase kVisitCases[] = {
    {"no store", [](db::DataSet& v) { v.field(QStringLiteral("Magaza")).clear(); },
     {QStringLiteral("Mağaza kodu boş geçilemez."), QStringLiteral(" Mağazası için kontrat bulunamadı.")},
     {QStringLiteral("Magaza"), QStringLiteral("Magaza")}},
    {"unknown store", [](db::DataSet& v) { v.field(QStringLiteral("Magaza")).setAsString(QStringLiteral("M99")); },
     {QStringLiteral("M99 Mağaza kodu bulunamadı."), QStringLiteral("M99 Mağazası için kontrat bulunamadı.")},
     {QStringLiteral("Magaza"), QStringLiteral("Magaza")}},
    {"store without contract", [](db::DataSet& v) { v.field(QStringLiteral("Magaza")).setAsString(QStringLiteral("M03")); },
     {QStringLiteral("M03 Mağazası için kontrat bulunamadı.")}, {QStringLiteral("Magaza")}},
    {"unknown guide", [](db::DataSet& v) { v.field(QStringLiteral("Rehber")).setAsString(QStringLiteral("R99")); },
     {QStringLiteral("Rehber kodu bulunamadı.")}, {QStringLiteral("Rehber")}},
    {"no guide", [](db::DataSet& v) { v.field(QStringLiteral("Rehber")).clear(); }, {}, {}},
    {"no adults", [](db::DataSet& v) { v.field(QStringLiteral("GirYet")).clear(); },
     {QStringLiteral("Yetişkin sayısı belirtmelisiniz.")}, {QStringLiteral("GirYet")}},
    {"no adults, fee only", [](db::DataSet& v) {
         // Adults 0 with GarHes N but AyBas still Y is refused like a missing count.
         v.field(QStringLiteral("GirYet")).setAsInteger(0);
         v.field(QStringLiteral("GarHes")).setAsString(QStringLiteral("N"));
     },
     {QStringLiteral("Yetişkin sayısı belirtmelisiniz.")}, {QStringLiteral("GirYet")}},
    {"no adults, neither fee nor guarantee", [](db::DataSet& v) {
         // With both AyBas and GarHes N, a visit passes without adults.
         v.field(QStringLiteral("GirYet")).clear();
         v.field(QStringLiteral("AyBas")).setAsString(QStringLiteral("N"));
         v.field(QStringLiteral("GarHes")).setAsString(QStringLiteral("N"));
     },
     {}, {}},
    {"lower-case flags ask for no adults", [](db::DataSet& v) {
         // Lower-case y counts as not asked, so no adults are needed.
         v.field(QStringLiteral("GirYet")).clear();
         v.field(QStringLiteral("AyBas")).setAsString(QStringLiteral("y"));
         v.field(QStringLiteral("GarHes")).setAsString(QStringLiteral("y"));
     },
     {}, {}},
    {"all the group's adults", [](db::DataSet& v) { v.field(QStringLiteral("GirYet")).setAsInteger(20); }, {}, {}},
    {"more adults than the group", [](db::DataSet& v) { v.field(QStringLiteral("GirYet")).setAsInteger(21); },
     {QStringLiteral("Toplam yetişkin sayısını aştınız kontol ediniz.")}, {QStringLiteral("GirYet")}},
    {"all the group's children", [](db::DataSet& v) { v.field(QStringLiteral("GirCoc")).setAsInteger(3); }, {}, {}},
    {"no baby in a group without babies", [](db::DataSet& v) { v.field(QStringLiteral("GirBeb")).setAsInteger(0); },
     {}, {}},
    {"more children than the group", [](db::DataSet& v) { v.field(QStringLiteral("GirCoc")).setAsInteger(4); },
     {QStringLiteral("Toplam çocuk sayısını aştınız kontol ediniz.")}, {QStringLiteral("GirCoc")}},
    {"a baby in a group without babies", [](db::DataSet& v) { v.field(QStringLiteral("GirBeb")).setAsInteger(1); },
     {QStringLiteral("Toplam bebek sayısını aştınız kontol ediniz.")}, {QStringLiteral("GirBeb")}},
};

// On screen the first failing check stops the post: one message, one column selected, the row kept
// in Edit.
TEST_F(VisitEvents, ChecksOnScreenStopAtTheFirstErrorAndWriteNothing)
{
    openGroup();
    for (const VisitCase& c : kVisitCases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        recHost.columns.clear();
        // Each case starts again from visit 1, because passing cases post their change.
        m->ShpMag.first();
        // Visit 1's stored adults, read before the edit, to show after cancel that nothing was
        // written.
        const QVariant storedAdults = visitValue("GirYet", 1);
        m->ShpMag.edit();
        baseline();
        c.change(m->ShpMag);
        if (c.messages.isEmpty()) {
            m->ShpMag.post();
            // Any message shown is joined into the failure text.
            EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
            continue;
        }
        EXPECT_THROW(m->ShpMag.post(), SilentStop);
        EXPECT_EQ(messages.texts(), QStringList{c.messages.front()});
        EXPECT_EQ(messages.shown().front().kind, platform::ui::MsgError);
        // Only the first column of the case is selected, matching its first message.
        EXPECT_EQ(recHost.columns, QStringList{c.columns.front()});
        EXPECT_EQ(m->ShpMag.state(), db::DataSetState::Edit);
        // cancel drops the refused edit, so the next case starts from the stored row.
        m->ShpMag.cancel();
        EXPECT_EQ(visitValue("GirYet", 1), storedAdults) << "nothing written";
    }
    // On screen no error rows are recorded.
    EXPECT_TRUE(errors.rows.empty());
}

TEST_F(VisitEvents, ChecksInBatchModeBecomeErrorRowsAndTheVisitIsWritten)
{
    // In batch mode checks record error rows instead of stopping the post.
    m->HataListesiModu = true;
    openGroup();
    for (const VisitCase& c : kVisitCases) {
        SCOPED_TRACE(c.name);
        errors.rows.clear();
        recHost.columns.clear();
        m->ShpMag.first();
        const int id = m->ShpMag.field(QStringLiteral("ID")).asInteger();
        m->ShpMag.edit();
        baseline();
        c.change(m->ShpMag);
        // The store as edited, expected both in every error row and in the stored visit.
        const QString store = text(m->ShpMag, "Magaza");
        // A user code taken from the case name gives each post a ChgUser of its own, so the audit
        // check below sees this post's stamp.
        dm.UserCode = QString::fromUtf8(c.name).left(8);
        m->ShpMag.post();
        EXPECT_EQ(errorTexts(), c.messages);
        EXPECT_EQ(recHost.columns, c.columns);
        for (const tour::HesapHatasi& e : errors.rows) {
            EXPECT_EQ(e.Magaza, store);
            EXPECT_EQ(e.Tarih, kDayA);
        }
        EXPECT_TRUE(messages.texts().isEmpty());
        // coalesce lets a cleared store compare equal to the text the field reads.
        EXPECT_EQ(scalar(QStringLiteral("select coalesce(Magaza, '') from ShpMag where ID = %1").arg(id)).toString(),
                  store);
        EXPECT_EQ(scalar(QStringLiteral("select ChgUser from ShpMag where ID = %1").arg(id)).toString(),
                  dm.UserCode)
            << "audited although in error";
    }
}

// Group A has visits 1 and 2, so new visits get 3 and then 4.
TEST_F(VisitEvents, NewVisitsAreNumberedWithinTheTourGroup)
{
    dm.UserCode = QStringLiteral("AYSE");
    openGroup();
    appendVisit();
    // Defaults of a new visit.
    EXPECT_EQ(text(m->ShpMag, "AyBas"), QStringLiteral("Y"));
    EXPECT_EQ(text(m->ShpMag, "GarHes"), QStringLiteral("Y"));
    m->ShpMag.post();
    EXPECT_EQ(m->ShpMag.field(QStringLiteral("Sira")).asInteger(), 3);
    EXPECT_EQ(visitValue("Magaza", 3).toString(), QStringLiteral("M01"));
    EXPECT_EQ(visitValue("CrtUser", 3).toString(), QStringLiteral("AYSE"));
    // A created visit has no ChgUser.
    EXPECT_TRUE(visitValue("ChgUser", 3).isNull());
    appendVisit();
    m->ShpMag.post();
    EXPECT_EQ(visitValue("Magaza", 4).toString(), QStringLiteral("M01"));

    // Sales, and their commission rows, are numbered across the whole group, not per visit.
    EXPECT_EQ(tour::GetNewSira(*m, QStringLiteral("ShpSat"), QStringLiteral("Sira")), 4);
    // Group A has three commission rows and three sales, so the next number is 4 in both tables.
    EXPECT_EQ(tour::GetNewSira(*m, QStringLiteral("ShpSatKom"), QStringLiteral("Sira")), 4);
    openGroup(kDayB);
    // Group B has one visit and no return commission rows, so the numbers are 2 and 1.
    EXPECT_EQ(tour::GetNewSira(*m, QStringLiteral("ShpMag"), QStringLiteral("Sira")), 2);
    EXPECT_EQ(tour::GetNewSira(*m, QStringLiteral("ShpIadKom"), QStringLiteral("Sira")), 1);
}

// The group is appended but not posted. Posting its visit must write the group first, then the
// visit as number 1.
TEST_F(VisitEvents, VisitOfANewGroupPostsTheGroupFirstAndIsNumberedOne)
{
    m->ShpBas.append();
    const QDateTime day(QDate(2026, 6, 21), QTime(0, 0));
    set(m->ShpBas, "Tur", QStringLiteral("KAP"));
    set(m->ShpBas, "Tarih", day);
    set(m->ShpBas, "Bolge", QStringLiteral("ALN"));
    set(m->ShpBas, "Operator", QStringLiteral("SUN"));
    set(m->ShpBas, "MusTipi", QStringLiteral("YAB"));
    set(m->ShpBas, "Yet", 10);
    // ShpMag is opened for the group still being inserted.
    m->ShpMag.open();
    appendVisit();
    m->ShpMag.post();
    // Both datasets leave their edit states.
    EXPECT_EQ(m->ShpBas.state(), db::DataSetState::Browse);
    EXPECT_EQ(m->ShpMag.state(), db::DataSetState::Browse);
    EXPECT_EQ(scalar(QStringLiteral("select Yet from ShpBas where Tarih = :D"), day).toInt(), 10);
    EXPECT_EQ(visitValue("Sira", 1, day).toInt(), 1);
    // The visit's Operator comes from its group.
    EXPECT_EQ(visitValue("Operator", 1, day).toString(), QStringLiteral("SUN"));
    // The dataset shows only the new group's visit.
    EXPECT_EQ(m->ShpMag.recordCount(), 1);
}

// The group edit is refused while its visit is posted: the visit waits in Edit and its stored
// adults stay 12.
TEST_F(VisitEvents, VisitWaitsWhileItsGroupIsRefused)
{
    openGroup();
    m->ShpBas.edit();
    set(m->ShpBas, "Yet", 0);
    set(m->ShpBas, "Coc", 0);
    m->ShpMag.first();
    m->ShpMag.edit();
    set(m->ShpMag, "GirYet", 0);
    set(m->ShpMag, "AyBas", QStringLiteral("N"));
    set(m->ShpMag, "GarHes", QStringLiteral("N"));
    // AyBas and GarHes N let the visit pass with 0 adults, so the only message is the group's.
    EXPECT_THROW(m->ShpMag.post(), SilentStop);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Tur için pax belirtmelisiniz.")});
    EXPECT_EQ(m->ShpMag.state(), db::DataSetState::Edit);
    EXPECT_EQ(visitValue("GirYet", 1).toInt(), 12);

    // Corrected, both are written and the visits stay bound to their group.
    set(m->ShpBas, "Yet", 30);
    // With the group corrected, posting the visit writes both: Yet 30 and GirYet 0.
    m->ShpMag.post();
    EXPECT_EQ(scalar(QStringLiteral("select Yet from ShpBas where Tarih = :D")).toInt(), 30);
    EXPECT_EQ(visitValue("GirYet", 1).toInt(), 0);
    m->ShpBas.close();
    openGroup(kDayB);
    // Group B's visit keeps its store M03: writing group A left the other group's visits where
    // they were.
    EXPECT_EQ(text(m->ShpMag, "Magaza"), QStringLiteral("M03"));
}

// A visit posted where no contract is read, in the batch's recalculation or while the form is being left: no
// message and no contract, while the new visit still gets its number and its creator.
struct NoContractCase {
    // Label used by PrintTo and for the instance name.
    const char* name;
    // Run as if in the batch's recalculation.
    bool topluHesap;
    // Run as if the form's exit control had focus.
    bool cikisFocus;
};

// gtest prints the case by its name rather than as bytes.
void PrintTo(const NoContractCase& c, std::ostream* os) { *os << c.name; }

const NoContractCase noContractCases[] = {
    {"TopluHesap", true, false},
    {"LeavingTheForm", false, true},
};

class VisitPostedWithoutContract : public VisitEvents, public ::testing::WithParamInterface<NoContractCase> {};

TEST_P(VisitPostedWithoutContract, StillAuditsAndNumbersTheNewVisit)
{
    // Each case sets one of the two conditions under which no contract is read.
    recHost.topluHesap = GetParam().topluHesap;
    recHost.cikisFocus = GetParam().cikisFocus;
    dm.UserCode = QStringLiteral("AYSE");
    openGroup();
    m->ShpMag.append();
    set(m->ShpMag, "Magaza", QStringLiteral("M03"));   // a store without contract
    set(m->ShpMag, "GirYet", 2);
    // Store M03 has no contract, yet the post shows no message and leaves MagKont closed.
    m->ShpMag.post();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_FALSE(m->MagKont.isActive());
    // The new visit still gets Sira 3 and its creator.
    EXPECT_EQ(visitValue("Magaza", 3).toString(), QStringLiteral("M03"));
    EXPECT_EQ(visitValue("CrtUser", 3).toString(), QStringLiteral("AYSE"));
}

// CaseName names each instance after its parameter.
INSTANTIATE_TEST_SUITE_P(Posting, VisitPostedWithoutContract, ::testing::ValuesIn(noContractCases),
                         testsupport::CaseName());

TEST_F(VisitEvents, ChangedGuideDropsTheOldGuidesNoSaleShares)
{
    const char* share = "INSERT INTO SatisYokKom (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber, KomAlan) "
                        "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', :M, :R, 'ACENTA')";
    // Inserts a no-sale share of group A's key for the given day, store and guide.
    const auto addShare = [&](const QDateTime& day, const char* store, const char* guide) {
        exec(QString::fromLatin1(share), {{QStringLiteral("D"), day},
                                          {QStringLiteral("M"), QString::fromLatin1(store)},
                                          {QStringLiteral("R"), QString::fromLatin1(guide)}});
    };
    // Four shares: the first matches visit 1, and each of the others differs from it in one of
    // day, store or guide.
    addShare(kDayA, "M01", "R01");
    addShare(kDayA, "M02", "R01");   // another store
    addShare(kDayB, "M01", "R01");   // another group
    addShare(kDayA, "M01", "R02");   // another guide
    const auto shares = [&](const QDateTime& day, const char* store, const char* guide) {
        return scalar(QStringLiteral("select count(*) from SatisYokKom where Tarih = :D and Magaza = '%1' and "
                                     "Rehber = '%2'")
                          .arg(QString::fromLatin1(store), QString::fromLatin1(guide)),
                      day)
            .toInt();
    };
    openGroup();
    // Only Aciklama changes, and visit 1's share for R01 is kept.
    m->ShpMag.edit();
    set(m->ShpMag, "Aciklama", QStringLiteral("aynı rehber"));
    m->ShpMag.post();
    EXPECT_EQ(shares(kDayA, "M01", "R01"), 1) << "an unchanged guide keeps its shares";

    // Clearing the guide counts as a change and passes without a message, since a visit may have
    // no guide.
    m->ShpMag.edit();
    set(m->ShpMag, "Rehber", QVariant());
    m->ShpMag.post();
    EXPECT_TRUE(messages.texts().isEmpty());
    // Only the share matching group A, store M01 and the old guide R01 is deleted.
    EXPECT_EQ(shares(kDayA, "M01", "R01"), 0);
    EXPECT_EQ(shares(kDayA, "M02", "R01"), 1);
    EXPECT_EQ(shares(kDayB, "M01", "R01"), 1);
    EXPECT_EQ(shares(kDayA, "M01", "R02"), 1);
}

TEST_F(VisitEvents, ChangedStoreIsCarriedIntoTheVisitsSalesOnly)
{
    // Sales of a store on the given day.
    const auto salesOf = [&](const char* store, const QDateTime& day) {
        return scalar(QStringLiteral("select count(*) from ShpSat where Tarih = :D and Magaza = '%1'")
                          .arg(QString::fromLatin1(store)),
                      day)
            .toInt();
    };
    // A sale with MgzSira 0, which matches no visit, to show the store change reaches only the
    // visit's own sales.
    exec(QStringLiteral("INSERT INTO ShpSat (Tur, Tarih, Bolge, Operator, MusTipi, MgzSira, Sira, Magaza) "
                        "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 0, 9, 'M09')"),
         {{QStringLiteral("D"), kDayA}});
    openGroup();
    // Visit 1's store becomes M02.
    m->ShpMag.edit();
    set(m->ShpMag, "Magaza", QStringLiteral("M02"));
    m->ShpMag.post();
    // Visit 1's two sales now carry M02 next to visit 2's own, 2 + 1 = 3.
    EXPECT_EQ(salesOf("M02", kDayA), 3) << "visit 1's two sales and visit 2's own";
    EXPECT_EQ(salesOf("M01", kDayA), 0);
    // Group B's sale keeps M03.
    EXPECT_EQ(salesOf("M03", kDayB), 1);

    // A new visit has no sales yet: a stray sale without visit number keeps its store.
    appendVisit();
    // Posting a new visit leaves the stray sale's M09 unchanged.
    m->ShpMag.post();
    EXPECT_EQ(salesOf("M09", kDayA), 1);
}

// The six dataset operations the lock must refuse.
enum class Op { EditVisit, InsertVisit, DeleteVisit, EditSale, InsertSale, DeleteSale };

TEST_F(VisitEvents, LockedGroupRefusesEveryChangeOfVisitsAndSales)
{
    const std::pair<Op, const char*> ops[] = {
        {Op::EditVisit, "edit visit"},   {Op::InsertVisit, "insert visit"}, {Op::DeleteVisit, "delete visit"},
        {Op::EditSale, "edit sale"},     {Op::InsertSale, "insert sale"},   {Op::DeleteSale, "delete sale"},
    };
    // Performs one operation on the visit or sale dataset.
    const auto run = [this](Op op) {
        switch (op) {
        case Op::EditVisit: m->ShpMag.edit(); break;
        case Op::InsertVisit: m->ShpMag.append(); break;
        case Op::DeleteVisit: m->ShpMag.remove(); break;
        case Op::EditSale: m->ShpSat.edit(); break;
        case Op::InsertSale: m->ShpSat.append(); break;
        case Op::DeleteSale: m->ShpSat.remove(); break;
        }
    };
    m->HataListesiModu = true;   // the lock warns in batch mode too
    setLock(QStringLiteral("Y"));
    openGroup();
    // Each operation throws, shows the lock warning once, and leaves both datasets in Browse.
    for (const auto& [op, name] : ops) {
        SCOPED_TRACE(name);
        messages.clear();
        EXPECT_THROW(run(op), SilentStop);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Bu tur kilitli oldugu için işlem yapamazsınız")});
        EXPECT_EQ(m->ShpMag.state(), db::DataSetState::Browse);
        EXPECT_EQ(m->ShpSat.state(), db::DataSetState::Browse);
    }
    // Nothing was written: two visits and three sales remain.
    EXPECT_EQ(visitsOfGroupA(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ShpSat where Tarih = :D")).toInt(), 3);

    // A lower-case y does not lock: every operation runs without a message.
    setLock(QStringLiteral("y"));
    openGroup();
    messages.clear();
    for (const auto& [op, name] : ops) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(run(op));
        // cancel discards edits and appends, but the remove of a visit has already deleted it, so
        // one visit is left.
        m->ShpMag.cancel();
        m->ShpSat.cancel();
    }
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(visitsOfGroupA(), 1);
}

} // namespace
} // namespace tourtest

namespace tourtest {
namespace {

// A collection row tied to the visit's ID is written while AyBas is Y and removed once it is N.
TEST_F(VisitEvents, PostedVisitRewritesItsFootInFeeCollectionRow)
{
    recHost.topluHesap = true;   // the fee below stays as set
    openGroup();
    const int id = m->ShpMag.field(QStringLiteral("ID")).asInteger();
    const auto feeRows = [&] {
        return scalar(QStringLiteral("select count(*) from tahsilat where MgzID = %1").arg(id)).toInt();
    };
    // Two posts with different amounts, 50 and 51, still leave exactly one row: the row is
    // rewritten, not added.
    for (int round = 0; round < 2; ++round) {
        m->ShpMag.edit();
        set(m->ShpMag, "AyBas", QStringLiteral("Y"));
        set(m->ShpMag, "AyBasTut", 50.0 + round);
        set(m->ShpMag, "AyBasDov", QStringLiteral("EUR"));
        m->ShpMag.post();
        EXPECT_EQ(feeRows(), 1) << "round " << round;
    }
    // AyBas N removes the visit's collection row.
    m->ShpMag.edit();
    set(m->ShpMag, "AyBas", QStringLiteral("N"));
    m->ShpMag.post();
    EXPECT_EQ(feeRows(), 0);
}

} // namespace
} // namespace tourtest
