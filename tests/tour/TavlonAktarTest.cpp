// Copying tour, region and operator definitions from the back-office database into the shop database.
#include "TourDbFixture.h"
#include "platform/ui/MessageBoxContent.h"
#include "platform/ui/ScriptedMessageService.h"
#include "tour/backoffice/TavlonAktar.h"
#include "tour/dm/TurRezDM.h"
#include "support/DbErrorMatchers.h"

#include <stdexcept>

using platform::ui::MrNo;
using platform::ui::MrYes;
using tour::TavlonTanim;
using tour::TDMtr;

namespace tourtest {
namespace {

// The shop (TourDbFixture) knows tour KAP, regions ALN, SID, KEM and operator SUN. The back office has
// tour ANT, which the shop lacks, run in ALN (known) and BEL (unknown) by SUN (known) and NORD (unknown) in
// BEL and by VOLGA in ALN only; and tour KAP with a different name.
class TavlonAktar : public TourDb {
protected:
    // The back office seeds tour ANT with a full row. Tour KAP, region ALN and operator SUN exist
    // in both databases but carry different names here. ANT runs in ALN with VOLGA only, and in
    // BEL with SUN and with NORD, whose row appears twice. The tests expect NORD once in the shop,
    // so a repeated tour/region/operator row must not add a second copy.
    void SetUp() override
    {
        backOfficeRows({
            "INSERT INTO Tur (Kodu, Adi, DeparYeri, USDHesap, FRFHesap, ACocYas1, ACocYas2, ACocYuzde, SureGun, "
            "GunKatSayi, OprGDSira, TurKate, TurPaket) VALUES ('ANT', 'Antalya Şehir Turu', 'Lara', '120.01', "
            "'999', 2, 11, 50, 1, 1.5, 'A', 'KULTUR', 'N')",
            "INSERT INTO Tur (Kodu, Adi) VALUES ('KAP', 'Kapadokya (Tavlon)')",
            "INSERT INTO Bolge (Kod, AdI) VALUES ('ALN', 'Alanya (Tavlon)')",
            "INSERT INTO Bolge (Kod, AdI) VALUES ('BEL', 'Belek')",
            "INSERT INTO TurOp (Kodu, Adi) VALUES ('SUN', 'Sunwave (Tavlon)')",
            "INSERT INTO TurOp (Kodu, Adi) VALUES ('NORD', 'Nordreisen')",
            "INSERT INTO TurOp (Kodu, Adi) VALUES ('VOLGA', 'Volga Tur')",
            "INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp) VALUES ('ANT', :D, 'ALN', 'VOLGA')",
            "INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp) VALUES ('ANT', :D, 'BEL', 'SUN')",
            "INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp) VALUES ('ANT', :D, 'BEL', 'NORD')",
            "INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp) VALUES ('ANT', :D, 'BEL', 'NORD')",
        });
    }

    // The codes of a shop table, in order.
    QStringList shopCodes(const QString& table, const QString& key)
    {
        // The query runs on the fixture's main data module connection, not on the TDMtr under
        // test, and sorts by the key. A whole sorted list can then be compared: the seeded Bolge
        // table gives ALN, KEM, SID.
        const db::ExecResult r =
            dm.MSConnection.execute(QStringLiteral("select %1 from %2 order by %1").arg(key, table));
        QStringList codes;
        // Each row holds only the selected key, so column 0 is the code.
        for (const auto& row : r.result.rows)
            codes << row.at(0).toString();
        return codes;
    }

    QStringList shopTours() { return shopCodes(QStringLiteral("Tur"), QStringLiteral("Kodu")); }
    // The shop's region key column is KOD, while Tur and TurOp use Kodu.
    QStringList shopRegions() { return shopCodes(QStringLiteral("Bolge"), QStringLiteral("KOD")); }
    QStringList shopOperators() { return shopCodes(QStringLiteral("TurOp"), QStringLiteral("Kodu")); }

    // Every copy path checked with this (success, nothing found, exception) must leave the three
    // back-office queries inactive.
    static void expectBackOfficeQueriesClosed(const TDMtr& m)
    {
        EXPECT_FALSE(m.TurTavlon.isActive());
        EXPECT_FALSE(m.BolgeTavlon.isActive());
        EXPECT_FALSE(m.TurOpTavlon.isActive());
    }
};

// ANT is missing in the shop, so one yes copies the tour, adds BEL but not ALN, and adds the
// operators of ANT in BEL. SUN is already known, so only NORD is added. VOLGA runs in ALN only, so
// it stays out.
TEST_F(TavlonAktar, TourMissingInTheShopIsCopiedWithItsRegionsAndOperatorsOnYes)
{
    TDMtr m(host, &errors);
    // This precondition makes sure the copy below is what brings ANT into the shop.
    ASSERT_FALSE(tour::ShopTanimiVar(m, TavlonTanim::Tur, QStringLiteral("ANT")));
    platform::ui::ScriptedMessageService messages;
    // One queued answer is enough, because a single question covers the tour, its region and its
    // operators.
    messages.answer(MrYes);

    // BEL is the region whose operators are copied along with the tour.
    EXPECT_TRUE(tour::TavlonTanimlariAktar(m, TavlonTanim::Tur, QStringLiteral("ANT"), QStringLiteral("BEL")));

    // Exactly one question is shown, though three kinds of definition are written.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "Tavlon ile Shop Tur Kodu uyuşmuyor! Tavlon dan tanımlamalar aktarılsın mı?")});
    EXPECT_EQ(shopTours(), (QStringList{"ANT", "KAP"}));
    EXPECT_EQ(shopRegions(), (QStringList{"ALN", "BEL", "KEM", "SID"})) << "only the region the shop lacked";
    EXPECT_EQ(shopOperators(), (QStringList{"NORD", "SUN"})) << "operators of the tour in BEL only, SUN kept";
    EXPECT_TRUE(tour::ShopTanimiVar(m, TavlonTanim::Tur, QStringLiteral("ANT")));
    EXPECT_TRUE(tour::ShopTanimiVar(m, TavlonTanim::Bolge, QStringLiteral("BEL")));
    EXPECT_TRUE(tour::ShopTanimiVar(m, TavlonTanim::TurOp, QStringLiteral("NORD")));
    expectBackOfficeQueriesClosed(m);

    // The copied tour row is read back column by column through the shop connection.
    const db::ExecResult tur = dm.MSConnection.execute(
        QStringLiteral("select Adi, DeparYeri, USDHesap, FRFHesap, ACocYas1, ACocYas2, ACocYuzde, SureGun, "
                       "GunKatSayi, OprGDSira, TurKate from Tur where Kodu = :K"),
        {{QStringLiteral("K"), QStringLiteral("ANT")}});
    ASSERT_EQ(tur.result.rows.size(), 1);
    const auto& row = tur.result.rows.at(0);
    EXPECT_EQ(row.at(0).toString(), QStringLiteral("Antalya Şehir Turu"));
    EXPECT_EQ(row.at(1).toString(), QStringLiteral("Lara"));
    // USDHesap keeps the back office's text '120.01' as it stands.
    EXPECT_EQ(row.at(2).toString(), QStringLiteral("120.01"));
    EXPECT_TRUE(row.at(3).isNull()) << "FRFHesap is not copied";
    EXPECT_EQ(row.at(4).toInt(), 2);
    EXPECT_EQ(row.at(5).toInt(), 11);
    EXPECT_EQ(row.at(6).toInt(), 50);
    EXPECT_EQ(row.at(7).toInt(), 1);
    EXPECT_DOUBLE_EQ(row.at(8).toDouble(), 1.5);
    EXPECT_EQ(row.at(9).toString(), QStringLiteral("A"));
    EXPECT_EQ(row.at(10).toString(), QStringLiteral("KULTUR"));

    // Four scalar subqueries give one row. ALN and SUN keep the shop's names, not the back
    // office's "(Tavlon)" names, while BEL and NORD take their back-office names.
    const db::ExecResult names = dm.MSConnection.execute(
        QStringLiteral("select (select ADI from Bolge where KOD = 'ALN'), (select Adi from TurOp where Kodu = 'SUN'), "
                       "(select ADI from Bolge where KOD = 'BEL'), (select Adi from TurOp where Kodu = 'NORD')"));
    EXPECT_EQ(names.result.rows.at(0), (QVector<QVariant>{"Alanya", "Sunwave Reisen", "Belek", "Nordreisen"}))
        << "definitions the shop holds are left as they are";
}

// Each TavlonTanim kind asks its own question and copies only its own kind. Tur with yes is
// covered by the test above, so only its no case is listed here.
TEST_F(TavlonAktar, EachQuestionCopiesItsOwnDefinitionsOnYesAndNothingOnNo)
{
    struct Case {
        TavlonTanim kind;
        int answer;
        QString question;
        QStringList tours, regions, operators;
    };
    const QString tail = QStringLiteral(" Kodu uyuşmuyor! Tavlon dan tanımlamalar aktarılsın mı?");
    const QStringList knownTours{"KAP"}, knownRegions{"ALN", "KEM", "SID"}, knownOperators{"SUN"};
    // A yes for Bolge adds only BEL. A yes for TurOp adds only NORD, the operator of ANT in BEL
    // that the shop lacks. Every no leaves all three lists as seeded.
    const Case cases[] = {
        {TavlonTanim::Tur, MrNo, "Tavlon ile Shop Tur" + tail, knownTours, knownRegions, knownOperators},
        {TavlonTanim::Bolge, MrYes, "Tavlon ile Shop Bolge" + tail, knownTours, {"ALN", "BEL", "KEM", "SID"},
         knownOperators},
        {TavlonTanim::Bolge, MrNo, "Tavlon ile Shop Bolge" + tail, knownTours, knownRegions, knownOperators},
        {TavlonTanim::TurOp, MrYes, "Tavlon ile Shop Tur Operatörü" + tail, knownTours, knownRegions,
         {"NORD", "SUN"}},
        {TavlonTanim::TurOp, MrNo, "Tavlon ile Shop Tur Operatörü" + tail, knownTours, knownRegions, knownOperators},
    };
    // All cases share one shop database, so BEL and NORD are deleted first so that a previous yes
    // case does not carry over. A fresh TDMtr is built after the deletes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question.toStdString() + (c.answer == MrYes ? " yes" : " no"));
        // Each case starts from the seeded shop database.
        dm.MSConnection.execute(QStringLiteral("delete from Bolge where KOD = 'BEL'"));
        dm.MSConnection.execute(QStringLiteral("delete from TurOp where Kodu = 'NORD'"));
        TDMtr m(host, &errors);
        platform::ui::ScriptedMessageService messages;
        messages.answer(c.answer);

        // The result is true only when the user answered yes.
        EXPECT_EQ(tour::TavlonTanimlariAktar(m, c.kind, QStringLiteral("ANT"), QStringLiteral("BEL")),
                  c.answer == MrYes);

        // The question is built from the kind's label plus the shared tail. The operator label is
        // "Tur Operatörü".
        EXPECT_EQ(messages.texts(), QStringList{c.question});
        EXPECT_EQ(shopTours(), c.tours);
        EXPECT_EQ(shopRegions(), c.regions);
        EXPECT_EQ(shopOperators(), c.operators);
    }
}

// KAP exists in both databases with different names. Copying it must neither add a row nor
// overwrite the shop's name.
TEST_F(TavlonAktar, TourKnownToTheShopIsNotCopiedAgainNorChanged)
{
    TDMtr m(host, &errors);
    EXPECT_TRUE(tour::ShopTanimiVar(m, TavlonTanim::Tur, QStringLiteral("KAP")));
    // A lower-case "kap" is not found, so the existence check does not fold case.
    EXPECT_FALSE(tour::ShopTanimiVar(m, TavlonTanim::Tur, QStringLiteral("kap"))) << "codes compare exactly";

    // Tur_Aktar is called directly, with no question asked.
    tour::Tur_Aktar(m, QStringLiteral("KAP"));

    // There is still a single KAP row, and it keeps "Kapadokya" rather than the back office's
    // "Kapadokya (Tavlon)".
    const db::ExecResult r = dm.MSConnection.execute(QStringLiteral("select Adi from Tur where Kodu = 'KAP'"));
    ASSERT_EQ(r.result.rows.size(), 1);
    EXPECT_EQ(r.result.rows.at(0).at(0).toString(), QStringLiteral("Kapadokya"));
}

// XYZ exists nowhere. A yes answer still yields true, yet every shop list stays as seeded and the
// back-office queries are closed.
TEST_F(TavlonAktar, TourUnknownInBothDatabasesCopiesNothing)
{
    TDMtr m(host, &errors);
    platform::ui::ScriptedMessageService messages;
    messages.answer(MrYes);

    EXPECT_TRUE(tour::TavlonTanimlariAktar(m, TavlonTanim::Tur, QStringLiteral("XYZ"), QStringLiteral("BEL")));

    EXPECT_EQ(shopTours(), QStringList{"KAP"});
    EXPECT_EQ(shopRegions(), (QStringList{"ALN", "KEM", "SID"}));
    EXPECT_EQ(shopOperators(), QStringList{"SUN"});
    expectBackOfficeQueriesClosed(m);
}

// The exception thrown from TurOp's beforePost escapes TavlonTanimlariAktar. The tour and region
// written before it are no longer in the shop, so the copy acts as one unit.
TEST_F(TavlonAktar, FailureMidwayLeavesNothingCopied)
{
    TDMtr m(host, &errors);
    // The tour and its region are written before the operator's append fails.
    m.TurOp.beforePost = [](db::DataSet&) { throw std::runtime_error("refused"); };
    platform::ui::ScriptedMessageService messages;
    messages.answer(MrYes);

    EXPECT_THROW(tour::TavlonTanimlariAktar(m, TavlonTanim::Tur, QStringLiteral("ANT"), QStringLiteral("BEL")),
                 std::runtime_error);

    // The shop connection sees none of the rows the failed copy had written.
    EXPECT_EQ(shopTours(), QStringList{"KAP"});
    EXPECT_EQ(shopRegions(), (QStringList{"ALN", "KEM", "SID"}));
    EXPECT_EQ(shopOperators(), QStringList{"SUN"});
    EXPECT_FALSE(tour::ShopTanimiVar(m, TavlonTanim::Tur, QStringLiteral("ANT"))) << "the tables were read again";
    EXPECT_FALSE(tour::ShopTanimiVar(m, TavlonTanim::Bolge, QStringLiteral("BEL")));
    // The dataset whose post failed is back in Browse, not left in insert, so the retry below can
    // append again.
    EXPECT_EQ(m.TurOp.state(), db::DataSetState::Browse);
    expectBackOfficeQueriesClosed(m);

    // The same copy goes through once nothing refuses it.
    m.TurOp.beforePost = nullptr;
    // The first answer was used by the failed attempt, so a new one is queued for the retry.
    messages.answer(MrYes);
    // The same TDMtr copies ANT and NORD once the refusal is removed.
    EXPECT_TRUE(tour::TavlonTanimlariAktar(m, TavlonTanim::Tur, QStringLiteral("ANT"), QStringLiteral("BEL")));
    EXPECT_EQ(shopTours(), (QStringList{"ANT", "KAP"}));
    EXPECT_EQ(shopOperators(), (QStringList{"NORD", "SUN"}));
}

TEST_F(TavlonAktar, RegionOutsideTheUsersRegionsFailsTheCopyWithoutLeavingRows)
{
    // The user may see only ALN and SID: KEM is stored in the shop but not among the data module's regions,
    // so copying it again is refused by the shop's key, after BEL was appended.
    dm.TavlonDB.execute(QStringLiteral("INSERT INTO Bolge (Kod, AdI) VALUES ('KEM', 'Kemer')"));
    dm.TavlonDB.execute(QStringLiteral("INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp) VALUES ('ANT', :D, 'KEM', 'SUN')"),
                        {{QStringLiteral("D"), kDayA}});
    // RegionList is set on the main data module before the TDMtr is constructed.
    dm.RegionList = QStringLiteral("'ALN','SID','BEL'");
    TDMtr m(host, &errors);
    platform::ui::ScriptedMessageService messages;
    messages.answer(MrYes);

    // The copy runs with an empty region and must fail with the database's duplicate-key error.
    // The lambda wraps the call so the matcher can catch it.
    EXPECT_THAT([&] { tour::TavlonTanimlariAktar(m, TavlonTanim::Bolge, QStringLiteral("ANT"), QString()); },
                testsupport::throwsDbError(db::errors::DuplicateKey));

    // BEL, appended before the failure, is no longer stored.
    EXPECT_EQ(shopRegions(), (QStringList{"ALN", "KEM", "SID"}));
    // Bolge is left in Browse after the failed post.
    EXPECT_EQ(m.Bolge.state(), db::DataSetState::Browse);
}

} // namespace
} // namespace tourtest
