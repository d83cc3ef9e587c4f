// The store visit's foot-in-fee and guarantee collection rows: deleted and written again from the visit.
#include "PostingEventsOff.h"
#include "TourDbFixture.h"
#include "tour/collection/TahsilatHazirla.h"
#include "tour/dm/TurRezDM.h"

#include "platform/db/Query.h"
#include "support/DbErrorMatchers.h"

#include <functional>

using tour::TDMtr;

namespace tourtest {
namespace {

// Group A gets a third visit (M03) without sales: 10 adults at a guarantee of 100 EUR each, commission 100,
// a foot-in fee of 24 EUR. The store's contract for the group's operator lists the no-sale receivers A
// ("Ciro", 10 %) and B (from A, 50 %); contracts of another operator or of another season list others.
const char* const kVisitRows[] = {
    "INSERT INTO ShpMag (Tur, Tarih, Bolge, Operator, MusTipi, Sira, Magaza, Rehber, GirYet, GarHes, GarHakKont, "
    "GarHakDov, KomTut, KomDov, AyBas, AyBasTut, AyBasDov) "
    "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 3, 'M03', 'R01', 10, 'Y', 100, 'EUR', 100, 'EUR', 'Y', 24, 'EUR')",
    "INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, Turop, RecNo) VALUES ('M03', 'S26', :From, :To, 'SUN', 1)",
    "INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, Turop, RecNo) VALUES ('M03', 'X26', :From, :To, 'XYZ', 2)",
    "INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, Turop, RecNo) VALUES ('M03', 'S25', :Old, :Old, 'SUN', 3)",
    "INSERT INTO SatisYok (Magaza, SezNo, KomAlan, Nerden, Oran) VALUES ('M03', 'S26', 'A', 'Ciro', 10)",
    "INSERT INTO SatisYok (Magaza, SezNo, KomAlan, Nerden, Oran) VALUES ('M03', 'S26', 'B', 'A', 50)",
    "INSERT INTO SatisYok (Magaza, SezNo, KomAlan, Nerden, Oran) VALUES ('M03', 'X26', 'XYZALAN', 'Ciro', 5)",
    "INSERT INTO SatisYok (Magaza, SezNo, KomAlan, Nerden, Oran) VALUES ('M03', 'S25', 'ESKI', 'Ciro', 5)",
};

// Fixture that adds the M03 visit, its contracts and its receivers to the shared test database
// before each test.
class TahsilatHazirla : public TourDb {
public:
    TahsilatHazirla()
    {
        // Every statement gets all four bindings, and each uses only the names it contains, such
        // as :Old for last season's contract.
        for (const char* row : kVisitRows)
            dm.MSConnection.execute(QString::fromUtf8(row), {{QStringLiteral("D"), kDayA},
                                                              {QStringLiteral("From"), kDayA.addDays(-30)},
                                                              {QStringLiteral("To"), kDayA.addDays(30)},
                                                              {QStringLiteral("Old"), kDayA.addDays(-365)}});
    }

    // Opens group A on the visit of `sira`. The routines are checked on their own: without the posting
    // events, changeVisit's post neither recomputes the changed amounts from the contract nor rewrites the
    // rows itself.
    void openVisit(TDMtr& m, int sira)
    {
        takePostingEventsOff(m);
        // Only group KAP on kDayA, the group the rows above belong to.
        m.ShpBas.setSql(QStringLiteral("Select * From ShpBas Where Tur='KAP' and Tarih=:Tarih"));
        m.ShpBas.setParam(QStringLiteral("Tarih"), kDayA);
        // The group, its visits and its sales are the datasets the routines read.
        for (db::DataSet* d : {&m.ShpBas, &m.ShpMag, &m.ShpSat})
            d->open();
        // An ASSERT inside a helper only leaves the helper, so a failed locate is reported but the
        // test goes on.
        ASSERT_TRUE(m.ShpMag.locate(QStringLiteral("Sira"), sira));
    }

    // Changes the current visit and posts it, as the posting does before the rows are rewritten.
    void changeVisit(TDMtr& m, const char* field, const QVariant& value)
    {
        m.ShpMag.edit();
        m.ShpMag.field(QString::fromLatin1(field)).setValue(value);
        m.ShpMag.post();
    }

    // The columns the tests compare; any other column is read straight from a query where it is
    // needed.
    struct Row {
        QString Islem, IslemSekli, KodTuru, Kod, KomisyonAlan, Doviz, CevDoviz;
        double Tutar, CevTutar;
    };

    // The collection rows of the visit `mgzId`, in the order written.
    std::vector<Row> rowsOf(int mgzId)
    {
        db::Query q(&dm.MSConnection);
        // Ordering by ID gives the write order the tests index into, so row 0 is the store's row.
        q.setSql(QStringLiteral("select * from tahsilat where MgzID = :Id order by ID"));
        q.setParam(QStringLiteral("Id"), mgzId);
        q.open();
        std::vector<Row> rows;
        for (q.first(); !q.eof(); q.next())
            rows.push_back({q.asString(QStringLiteral("Islem")), q.asString(QStringLiteral("IslemSekli")),
                            q.asString(QStringLiteral("KodTuru")), q.asString(QStringLiteral("Kod")),
                            q.asString(QStringLiteral("KomisyonAlan")), q.asString(QStringLiteral("Doviz")),
                            q.asString(QStringLiteral("CevDoviz")), q.asFloat(QStringLiteral("Tutar")),
                            q.asFloat(QStringLiteral("CevTutar"))});
        return rows;
    }

    int countWhere(const QString& condition)
    {
        db::Query q(&dm.MSConnection);
        // The condition is pasted into the SQL as text, so callers pass a complete expression; '1
        // = 1' counts every row.
        q.setSql(QStringLiteral("select count(*) from tahsilat where ") + condition);
        q.open();
        return q.value(0).toInt();
    }

    // The visit's ID is the value its collection rows carry in MgzID.
    int visitId(const TDMtr& m) { return m.ShpMag.field(QStringLiteral("ID")).asInteger(); }

    void execute(const char* sql, const QVariant& id = {})
    {
        // Every statement is given kDayA for :D and the passed value for :Id, which is null when
        // none is passed.
        dm.MSConnection.execute(QString::fromUtf8(sql), {{QStringLiteral("D"), kDayA}, {QStringLiteral("Id"), id}});
    }
};

TEST_F(TahsilatHazirla, FootInFeeRowCarriesTheVisitAndTheGroup)
{
    TDMtr m(host, &errors);
    openVisit(m, 3);
    // Writes the fee row of visit 3 (M03, 24 EUR) into an empty tahsilat table.
    tour::AyakBastiTahsilatHazirla(m);

    db::Query q(&dm.MSConnection);
    q.setSql(QStringLiteral("select * from tahsilat"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    // IslemSekli 'A' marks the foot-in fee, as against 'G' for the guarantee. Kod is the store,
    // and Aciklama joins the group's Tur and MusTipi.
    const std::vector<std::pair<const char*, QString>> texts = {
        {"Islem", "B"},     {"IslemSekli", "A"}, {"KodTuru", "M"},    {"Kod", "M03"},     {"Doviz", "EUR"},
        {"CevDoviz", "EUR"}, {"Tur", "KAP"},      {"Operator", "SUN"}, {"Bolge", "ALN"},  {"Aciklama", "KAP - YAB"},
        {"OdemeTuru", "T"}, {"KrediMi", "H"},    {"CrtUser", "ADMIN"}};
    for (const auto& [column, expected] : texts)
        EXPECT_EQ(q.asString(QString::fromLatin1(column)), expected) << column;
    // -1 in ShpSatId: the row belongs to the visit, not to a sale.
    EXPECT_EQ(q.asInt(QStringLiteral("ShpSatId")), -1);
    EXPECT_EQ(q.asInt(QStringLiteral("MgzID")), visitId(m));
    EXPECT_EQ(q.asDateTime(QStringLiteral("Tarih")), kDayA);
    // Tutar is the visit's AyBasTut, and CevTutar equals it because the converted currency is the
    // same EUR.
    EXPECT_DOUBLE_EQ(q.asFloat(QStringLiteral("Tutar")), 24);
    EXPECT_DOUBLE_EQ(q.asFloat(QStringLiteral("CevTutar")), 24);
    for (const char* empty : {"KomisyonAlan", "ChgUser", "MakbuzNo", "TahsilatSekli", "Odeyen"})
        EXPECT_TRUE(q.isNull(QString::fromLatin1(empty))) << empty;
}

TEST_F(TahsilatHazirla, PostingAgainReplacesTheFootInFeeRow)
{
    TDMtr m(host, &errors);
    openVisit(m, 3);
    tour::AyakBastiTahsilatHazirla(m);
    // A new amount; the second call must leave a single row carrying it.
    changeVisit(m, "AyBasTut", 30.5);
    tour::AyakBastiTahsilatHazirla(m);
    const auto rows = rowsOf(visitId(m));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].Tutar, 30.5);
}

// A change to one visit field, and whether a fee row exists after the next call.
struct FeeCase {
    const char* name;
    const char* field;
    QVariant value;
    bool written;
};

class FootInFeeCondition : public TahsilatHazirla, public ::testing::WithParamInterface<FeeCase> {};

TEST_P(FootInFeeCondition, DecidesWhetherTheRowIsWrittenAgain)
{
    TDMtr m(host, &errors);
    openVisit(m, 3);
    tour::AyakBastiTahsilatHazirla(m);   // a row from an earlier posting
    changeVisit(m, GetParam().field, GetParam().value);
    tour::AyakBastiTahsilatHazirla(m);
    // When no row is written, the row from the earlier call must also be gone.
    EXPECT_EQ(rowsOf(visitId(m)).size(), GetParam().written ? 1u : 0u);
}

// Only a flag that is exactly 'N' stops the row; a lower-case 'n' or an empty flag does not. A
// zero or empty amount, or an empty currency, stops it, but a negative amount is still written.
INSTANTIATE_TEST_SUITE_P(
    Visit, FootInFeeCondition,
    ::testing::Values(FeeCase{"NotEntered", "AyBas", QStringLiteral("N"), false},
                      FeeCase{"LowerCaseNIsNotN", "AyBas", QStringLiteral("n"), true},
                      FeeCase{"FlagEmpty", "AyBas", QVariant(), true},
                      FeeCase{"AmountZero", "AyBasTut", 0.0, false},
                      FeeCase{"AmountEmpty", "AyBasTut", QVariant(), false},
                      FeeCase{"NegativeAmount", "AyBasTut", -5.0, true},
                      FeeCase{"NoCurrency", "AyBasDov", QVariant(), false}),
    [](const ::testing::TestParamInfo<FeeCase>& info) { return std::string(info.param.name); });

TEST_F(TahsilatHazirla, FootInFeeDeleteLeavesOtherRowsAlone)
{
    TDMtr m(host, &errors);
    openVisit(m, 3);
    const int id = visitId(m);
    tour::AyakBastiTahsilatHazirla(m);
    // The same kind of fee row, for another visit.
    execute("INSERT INTO tahsilat (ShpSatId, MgzID, Islem, IslemSekli, KodTuru) VALUES (-1, :Id, 'B', 'A', 'M')",
            id + 100);
    // A guarantee row of this visit.
    execute("INSERT INTO tahsilat (ShpSatId, MgzID, Islem, IslemSekli, KodTuru) VALUES (-1, :Id, 'B', 'G', 'M')", id);
    // A row tied to a sale of this visit.
    execute("INSERT INTO tahsilat (ShpSatId, MgzID, Islem, IslemSekli, KodTuru) VALUES (7, :Id, 'B', 'S', 'M')", id);
    // A receiver row ('A', 'R') of this visit.
    execute("INSERT INTO tahsilat (ShpSatId, MgzID, Islem, IslemSekli, KodTuru) VALUES (-1, :Id, 'A', 'A', 'R')", id);
    // The fee is switched off, so the next call only deletes.
    changeVisit(m, "AyBas", QStringLiteral("N"));
    tour::AyakBastiTahsilatHazirla(m);
    // The inserted rows have no amount, so Tutar = 24 picks out the routine's row.
    EXPECT_EQ(countWhere(QStringLiteral("MgzID = %1 and Tutar = 24").arg(id)), 0) << "the visit's fee row is gone";
    // All four inserted rows survive.
    EXPECT_EQ(countWhere(QStringLiteral("1 = 1")), 4) << "another visit's fee, other kinds and receivers stay";
}

TEST_F(TahsilatHazirla, GuaranteeOfAVisitWithoutSalesIsSharedByTheNoSaleReceivers)
{
    TDMtr m(host, &errors);
    openVisit(m, 3);
    // The guarantee rows are written only for a visit without sales.
    ASSERT_TRUE(m.ShpSat.isEmpty());
    tour::GarantiTahsilatHazirla(m);
    const auto rows = rowsOf(visitId(m));
    // The contracts of operator XYZ and of last season are left out, so only A and B of S26 follow
    // the store's row.
    ASSERT_EQ(rows.size(), 3u) << "the store and the receivers of the operator's current contract";
    EXPECT_EQ(rows[0].Islem, QStringLiteral("B"));
    EXPECT_EQ(rows[0].KodTuru, QStringLiteral("M"));
    EXPECT_EQ(rows[0].Kod, QStringLiteral("M03"));
    // The store is owed the whole guarantee: 10 adults times 100.
    EXPECT_DOUBLE_EQ(rows[0].Tutar, 1000);
    // A's 10 % of 1000 is 100, and B takes 50 % of that, which is 50, leaving A owed 50. Each
    // receiver row carries what is owed, so both amounts are 50.
    const std::pair<const char*, double> receivers[] = {{"A", 50}, {"B", 50}};
    for (size_t i = 0; i < 2; ++i) {
        const Row& r = rows[i + 1];
        EXPECT_EQ(r.Islem, QStringLiteral("A"));
        EXPECT_EQ(r.KodTuru, QStringLiteral("R"));
        EXPECT_EQ(r.KomisyonAlan, QString::fromLatin1(receivers[i].first));
        // A receiver row names the receiver in KomisyonAlan and leaves Kod empty.
        EXPECT_TRUE(r.Kod.isEmpty());
        EXPECT_DOUBLE_EQ(r.Tutar, receivers[i].second);
    }
    for (const Row& r : rows) {
        // Every row is a guarantee row in the visit's guarantee currency, with no conversion.
        EXPECT_EQ(r.IslemSekli, QStringLiteral("G"));
        EXPECT_EQ(r.Doviz, QStringLiteral("EUR"));
        EXPECT_EQ(r.CevDoviz, r.Doviz);
        EXPECT_DOUBLE_EQ(r.CevTutar, r.Tutar);
    }
    // A second call replaces all three rows rather than adding three more.
    tour::GarantiTahsilatHazirla(m);
    EXPECT_EQ(rowsOf(visitId(m)).size(), 3u) << "posting again replaces the rows";
}

struct GuaranteeCase {
    const char* name;
    // Changes the visit through the fixture so that no guarantee rows are due.
    std::function<void(TahsilatHazirla&, TDMtr&)> change;
};

class GuaranteeCondition : public TahsilatHazirla, public ::testing::WithParamInterface<GuaranteeCase> {};

// A call made after the change must delete every row the first call wrote.
TEST_P(GuaranteeCondition, RemovesTheRowsAndWritesNone)
{
    TDMtr m(host, &errors);
    openVisit(m, 3);
    tour::GarantiTahsilatHazirla(m);
    ASSERT_EQ(rowsOf(visitId(m)).size(), 3u);
    GetParam().change(*this, m);
    tour::GarantiTahsilatHazirla(m);
    EXPECT_TRUE(rowsOf(visitId(m)).empty());
}

// The rows are not due when the visit is not guaranteed, has no adults, has a per-person
// guarantee, has a zero or negative commission, has no guarantee currency, or has a sale.
INSTANTIATE_TEST_SUITE_P(
    Visit, GuaranteeCondition,
    ::testing::Values(
        GuaranteeCase{"NotGuaranteed",
                      [](TahsilatHazirla& t, TDMtr& m) { t.changeVisit(m, "GarHes", QStringLiteral("N")); }},
        GuaranteeCase{"NoAdults", [](TahsilatHazirla& t, TDMtr& m) { t.changeVisit(m, "GirYet", 0); }},
        GuaranteeCase{"PerPersonGuarantee", [](TahsilatHazirla& t, TDMtr& m) { t.changeVisit(m, "GarHakPP", 5.0); }},
        GuaranteeCase{"NoCommission", [](TahsilatHazirla& t, TDMtr& m) { t.changeVisit(m, "KomTut", 0.0); }},
        GuaranteeCase{"NegativeCommission", [](TahsilatHazirla& t, TDMtr& m) { t.changeVisit(m, "KomTut", -5.0); }},
        GuaranteeCase{"NoCurrency", [](TahsilatHazirla& t, TDMtr& m) { t.changeVisit(m, "GarHakDov", QVariant()); }},
        GuaranteeCase{"VisitHasASale",
                      [](TahsilatHazirla& t, TDMtr& m) {
                          // A sale of visit 3 (MgzSira 3) in the same group.
                          t.execute("INSERT INTO ShpSat (Tur, Tarih, Bolge, Operator, MusTipi, MgzSira, Sira, "
                                    "Magaza) VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 3, 9, 'M03')");
                          // Refreshes the sales dataset so the routine sees the new sale.
                          m.ShpSat.refresh();
                          ASSERT_FALSE(m.ShpSat.isEmpty());
                      }}),
    [](const ::testing::TestParamInfo<GuaranteeCase>& info) { return std::string(info.param.name); });

TEST_F(TahsilatHazirla, GuaranteeWithoutReceiversOwesTheStoreOnly)
{
    // No receivers in any contract.
    dm.MSConnection.execute(QStringLiteral("delete from SatisYok"));
    TDMtr m(host, &errors);
    openVisit(m, 3);
    tour::GarantiTahsilatHazirla(m);
    const auto rows = rowsOf(visitId(m));
    ASSERT_EQ(rows.size(), 1u);
    // Only the store's row remains.
    EXPECT_EQ(rows[0].KodTuru, QStringLiteral("M"));
}

TEST_F(TahsilatHazirla, ContractForEveryOperatorCountsAndLongReceiverCodesAreCut)
{
    // The X26 contract now has no operator, so it counts for the group's operator SUN.
    dm.MSConnection.execute(QStringLiteral("update MagKont set Turop = NULL where SezNo = 'X26'"));
    // A 13-character receiver code, which the row cuts to its first 10 characters.
    dm.MSConnection.execute(QStringLiteral("update SatisYok set KomAlan = 'UZUNALICIKODU' where SezNo = 'X26'"));
    TDMtr m(host, &errors);
    openVisit(m, 3);
    tour::GarantiTahsilatHazirla(m);
    const auto rows = rowsOf(visitId(m));
    // The store's row, the X26 receiver's row, then A and B.
    ASSERT_EQ(rows.size(), 4u);
    // The contract without operator comes first in the order by operator.
    EXPECT_EQ(rows[1].KomisyonAlan, QStringLiteral("UZUNALICIK"));
    // The X26 receiver's 5 % of 1000.
    EXPECT_DOUBLE_EQ(rows[1].Tutar, 50);
}

TEST_F(TahsilatHazirla, DatabaseErrorReachesTheCallerAfterTheDelete)
{
    TDMtr m(host, &errors);
    openVisit(m, 3);
    tour::GarantiTahsilatHazirla(m);
    // SatisYok is dropped after a first successful call, so the next call fails when it reads the
    // receivers.
    execute("drop table SatisYok");
    // The database's invalid-object error reaches the test as an exception.
    EXPECT_THAT([&] { tour::GarantiTahsilatHazirla(m); }, testsupport::throwsDbError(db::errors::InvalidObject));
    const auto rows = rowsOf(visitId(m));
    ASSERT_EQ(rows.size(), 1u) << "the old rows are deleted, the store's row is written again";
    EXPECT_EQ(rows[0].KodTuru, QStringLiteral("M"));
    // Both queries the routine uses are closed even though it failed.
    EXPECT_FALSE(m.TmpQry.isOpen());
    EXPECT_FALSE(m.qryTahsilat.isActive());
}

TEST_F(TahsilatHazirla, GuaranteeDeleteTakesTheVisitsGuaranteeRowsOnly)
{
    TDMtr m(host, &errors);
    openVisit(m, 3);
    const int id = visitId(m);
    // A foot-in fee row of the same visit.
    tour::AyakBastiTahsilatHazirla(m);
    // A guarantee row of another visit.
    execute("INSERT INTO tahsilat (ShpSatId, MgzID, Islem, IslemSekli, KodTuru) VALUES (-1, :Id, 'B', 'G', 'M')",
            id + 100);
    tour::GarantiTahsilatHazirla(m);
    changeVisit(m, "GarHes", QStringLiteral("N"));
    // The guarantee is switched off, so this call only deletes this visit's guarantee rows.
    tour::GarantiTahsilatHazirla(m);
    EXPECT_EQ(countWhere(QStringLiteral("IslemSekli = 'A'")), 1) << "the foot-in fee stays";
    EXPECT_EQ(countWhere(QStringLiteral("IslemSekli = 'G'")), 1) << "another visit's guarantee stays";
}

} // namespace
} // namespace tourtest
