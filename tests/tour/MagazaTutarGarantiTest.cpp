// The guarantee of a store visit: cleared without a guarantee right, the commission it earns the no-sale
// receivers of a visit without sales, the turnover per entering adult of a visit with sales.
#include "MagazaTutarTestFixture.h"
#include "tour/visit/MagazaTutar.h"

#include "platform/ui/MessageBoxContent.h"
#include "platform/ui/ScriptedMessageService.h"

#include <optional>
#include <vector>

using tour::TDMtr;

namespace tourtest {
namespace {
// The exact text of the one error box expected when a turnover currency cannot be converted.
const QString kDovizHatasi = QStringLiteral("Satırların birindeki Ciro Doviz belirtilmemiş. İşlem yarıda kesildi.!");

// Adds helpers for receivers, sales and guarantee checks to the MagazaTutarDb fixture.
class MagazaTutarGaranti : public MagazaTutarDb {
protected:
    // Stores a no-sale receiver of store M03 for a season: who receives, the source its rate
    // applies to ("Ciro" or "Net"), and the rate in percent.
    void addReceiver(const char* sezNo, const char* komAlan, const char* nerden, double oran)
    {
        exec("INSERT INTO SatisYok (Magaza, SezNo, KomAlan, Nerden, Oran) VALUES ('M03', :S, :K, :N, :O)",
             {{QStringLiteral("S"), QString::fromLatin1(sezNo)},
              {QStringLiteral("K"), QString::fromLatin1(komAlan)},
              {QStringLiteral("N"), QString::fromLatin1(nerden)},
              {QStringLiteral("O"), oran}});
    }

    // Visit 1 of group A (M01, sales 1 and 2) with `girYet` entering adults: sale 1 has `ciro1` in `dov1`
    // with 200 returned, sale 2 has `ciro2` in `dov2`.
    void setSales(double ciro1, const char* dov1, double ciro2, const char* dov2)
    {
        // Only sale 1 gets a return, so net and gross differ: 600 + 400 gross is 1000, net of the
        // 200 returned is 800.
        exec("UPDATE ShpSat SET CiroTut = :C, CiroDov = :V, CiroiadeTut = 200 WHERE Sira = 1 AND Tarih = :D",
             {{QStringLiteral("C"), ciro1}, {QStringLiteral("V"), QString::fromLatin1(dov1)},
              {QStringLiteral("D"), kDayA}});
        exec("UPDATE ShpSat SET CiroTut = :C, CiroDov = :V WHERE Sira = 2 AND Tarih = :D",
             {{QStringLiteral("C"), ciro2}, {QStringLiteral("V"), QString::fromLatin1(dov2)},
              {QStringLiteral("D"), kDayA}});
    }

    // Opens visit 1 asking for a guarantee in `garHakDov`; KomTut 3.5 lets tests see whether the
    // guarantee changed the commission.
    void editVisitWithSales(TDMtr& m, int girYet, const char* garHakDov)
    {
        editVisit(m, 1);
        m.ShpMag.field(QStringLiteral("GirYet")).setAsInteger(girYet);
        m.ShpMag.field(QStringLiteral("GarHes")).setAsString(QStringLiteral("Y"));
        m.ShpMag.field(QStringLiteral("GarHakDov")).setAsString(QString::fromLatin1(garHakDov));
        m.ShpMag.field(QStringLiteral("KomTut")).setAsFloat(3.5);
    }

    // A cleared visit has all three guarantee amounts null.
    void expectCleared(TDMtr& m)
    {
        for (const char* name : {"GarHakPP", "GarHakKont", "GarantiTut"})
            EXPECT_TRUE(visitValue(m, name).isNull()) << name;
    }
};

// The contract grants no guarantee, so the visit's own "Y" turns to "N" and the seeded 2.5 and the
// set 4 are both wiped.
TEST_F(MagazaTutarGaranti, WithoutAGuaranteeRightTheVisitIsNotGuaranteed)
{
    addJuneContract("M01", "S26", {{QStringLiteral("GarHak"), QStringLiteral("N")}, {QStringLiteral("GarHakTut"), 5.0}});
    TDMtr m(host, &errors);
    editVisit(m, 1);   // GarHakKont 2.5 as seeded
    m.ShpMag.field(QStringLiteral("GarHes")).setAsString(QStringLiteral("Y"));
    m.ShpMag.field(QStringLiteral("GarHakPP")).setAsFloat(4);
    // Garantili_Hesapla works on the contract that MagKontOku leaves in m.MagKont, so the lookup
    // has to succeed first.
    ASSERT_TRUE(tour::MagKontOku(m));
    tour::Garantili_Hesapla(m);
    EXPECT_EQ(visitText(m, "GarHes"), QStringLiteral("N"));
    expectCleared(m);
}

// The store has a contract with a guarantee and a Ciro receiver, but the visit's "N" still wins.
TEST_F(MagazaTutarGaranti, AVisitThatAsksForNoGuaranteeIsCleared)
{
    addJuneContract("M03", "S26", {{QStringLiteral("GarHak"), QStringLiteral("Y")}, {QStringLiteral("GarHakTut"), 5.0}});
    addReceiver("S26", "ACENTA", "Ciro", 10);
    TDMtr m(host, &errors);
    editVisit(m, 3);
    m.ShpMag.field(QStringLiteral("GarHes")).setAsString(QStringLiteral("N"));
    m.ShpMag.field(QStringLiteral("GarHakKont")).setAsFloat(5);
    m.ShpMag.field(QStringLiteral("KomTut")).setAsFloat(3.5);
    ASSERT_TRUE(tour::MagKontOku(m));
    tour::Garantili_Hesapla(m);
    EXPECT_EQ(visitText(m, "GarHes"), QStringLiteral("N"));
    expectCleared(m);
    EXPECT_DOUBLE_EQ(visitFloat(m, "KomTut"), 3.5) << "no guarantee, no commission computed";
}

// One setup of visit 3 without sales, with the guarantee per adult, commission and currency it
// should end with.
struct NoSaleCase {
    const char* name;
    bool ownContract;       // the operator's own contract (6 per adult, "USD", Ciro 10 %) besides the general one
    const char* garHakDov;  // of the general contract (5 per adult); nullptr for null
    bool receivers;         // the general contract's receivers: Ciro 10 % and 5 %, Net 20 %
    double garHakKont;
    double komTut;
    const char* komDov;
};

// With two Ciro receivers, 10 adults × 5 = 50 earns 10 % + 5 % = 7.5; the Net receiver adds
// nothing. With the own contract, 10 × 6 = 60 earns 10 + 10 + 5 = 25 %, so 15 in USD.
TEST_F(MagazaTutarGaranti, VisitWithoutSalesEarnsTheCiroReceiversTheirShareOfTheGuarantee)
{
    // Visit 3: 10 entering adults, no sales; before: GarHakDov and KomDov "GBP", KomTut 99.
    const NoSaleCase cases[] = {
        {"two Ciro receivers", false, "EUR", true, 5, 7.5, "EUR"},
        {"no receivers", false, "EUR", false, 5, 0, "EUR"},
        {"contract without guarantee currency keeps the visit's", false, nullptr, true, 5, 7.5, "GBP"},
        {"receivers of every valid contract count", true, "EUR", true, 6, 60 * 0.25, "USD"},
    };
    for (const NoSaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are emptied on each pass, so no case sees another's contracts or receivers.
        exec("DELETE FROM MagKont");
        exec("DELETE FROM SatisYok");
        addJuneContract("M03", "S26",
                        {{QStringLiteral("GarHak"), QStringLiteral("Y")},
                         {QStringLiteral("GarHakTut"), 5.0},
                         {QStringLiteral("GarHakDov"), c.garHakDov ? QVariant(QString::fromLatin1(c.garHakDov)) : QVariant()}});
        // A receiver of a season whose contract is not valid on the day never counts.
        addContract("M03", "S25", nullptr, QDate(2025, 6, 1), QDate(2025, 6, 30));
        // At 50 % this receiver would show in every KomTut if its expired contract were read.
        addReceiver("S25", "ESKI", "Ciro", 50);
        if (c.receivers) {
            addReceiver("S26", "ACENTA", "Ciro", 10);
            addReceiver("S26", "REHBER", "Ciro", 5);
            addReceiver("S26", "SOFOR", "Net", 20);
        }
        if (c.ownContract) {
            addContract("M03", "OWN", "SUN", QDate(2026, 6, 1), QDate(2026, 6, 30),
                        {{QStringLiteral("GarHak"), QStringLiteral("Y")},
                         {QStringLiteral("GarHakTut"), 6.0},
                         {QStringLiteral("GarHakDov"), QStringLiteral("USD")}});
            // The own contract's only receiver, a Ciro one at 10 %.
            exec("INSERT INTO SatisYok (Magaza, SezNo, KomAlan, Nerden, Oran) VALUES ('M03', 'OWN', 'ACENTA', 'Ciro', 10)");
        }

        TDMtr m(host, &errors);
        editVisit(m, 3);
        // The GBP and 99 set here are overwritten: KomTut 99 becomes 0 with no receivers, and GBP
        // stays only when the contract has no guarantee currency.
        m.ShpMag.field(QStringLiteral("GarHakDov")).setAsString(QStringLiteral("GBP"));
        m.ShpMag.field(QStringLiteral("KomDov")).setAsString(QStringLiteral("GBP"));
        m.ShpMag.field(QStringLiteral("KomTut")).setAsFloat(99);
        ASSERT_TRUE(tour::MagKontOku(m));
        tour::Garantili_Hesapla(m);

        EXPECT_DOUBLE_EQ(visitFloat(m, "GarHakKont"), c.garHakKont);
        // The guarantee total is the per-adult amount times visit 3's 10 entering adults.
        EXPECT_DOUBLE_EQ(visitFloat(m, "GarantiTut"), 10 * c.garHakKont);
        EXPECT_DOUBLE_EQ(visitFloat(m, "KomTut"), c.komTut);
        EXPECT_EQ(visitText(m, "KomDov"), QString::fromLatin1(c.komDov));
        // The guarantee currency ends the same as the commission currency in every case.
        EXPECT_EQ(visitText(m, "GarHakDov"), QString::fromLatin1(c.komDov));
        EXPECT_EQ(visitText(m, "GarHes"), QStringLiteral("Y"));
    }
}

// Rebuilding the no-sale shares depends on receivers: with none, the share from an earlier post is
// left alone.
TEST_F(MagazaTutarGaranti, VisitWithoutSalesRebuildsItsNoSaleSharesOnlyWhenTheStoreHasReceivers)
{
    addJuneContract("M03", "S26", {{QStringLiteral("GarHak"), QStringLiteral("Y")},
                                   {QStringLiteral("GarHakTut"), 5.0},
                                   {QStringLiteral("GarHakDov"), QStringLiteral("EUR")}});
    // A share of the visit from an earlier post.
    exec("INSERT INTO SatisYokKom (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber, KomAlan, HakEdisTut) "
         "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 'M03', 'R01', 'ESKI', 1)",
         {{QStringLiteral("D"), kDayA}});
    // Lists store M03's no-sale shares as "receiver amount", sorted by receiver.
    const auto shares = [this] {
        db::Query q(&dm.MSConnection);
        q.setSql(QStringLiteral("select KomAlan, HakEdisTut from SatisYokKom where Magaza = 'M03' order by KomAlan"));
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << QStringLiteral("%1 %2").arg(q.asString(QStringLiteral("KomAlan"))).arg(q.asFloat(QStringLiteral("HakEdisTut")));
        return out;
    };

    {
        SCOPED_TRACE("no receivers: the shares stay");
        TDMtr m(host, &errors);
        editVisit(m, 3);
        ASSERT_TRUE(tour::MagKontOku(m));
        tour::Garantili_Hesapla(m);
        EXPECT_EQ(shares(), QStringList{QStringLiteral("ESKI 1")});
    }
    {
        // The ESKI share goes and the guarantee of 10 × 5 = 50 is split: 10 % gives ACENTA 5, 5 %
        // gives REHBER 2.5.
        SCOPED_TRACE("receivers: the shares of the guarantee of 50");
        addReceiver("S26", "ACENTA", "Ciro", 10);
        addReceiver("S26", "REHBER", "Ciro", 5);
        TDMtr m(host, &errors);
        editVisit(m, 3);
        ASSERT_TRUE(tour::MagKontOku(m));
        tour::Garantili_Hesapla(m);
        EXPECT_EQ(shares(), (QStringList{QStringLiteral("ACENTA 5"), QStringLiteral("REHBER 2.5")}));
    }
}

// One contract setting for returns with a count of entering adults, and the turnover per adult it
// should give (nullopt: null).
struct PerAdultCase {
    const char* name;
    const char* iadeGarPP;   // nullptr for null
    int girYet;
    std::optional<double> garHakPP;
};

// Net: (1000 − 200) / 10 = 80; gross, when iadeGarPP starts with Y, y, T or t: 1000 / 10 = 100.
// With no entering adults there is nothing to divide by, so GarHakPP is null and GarantiTut 0.
TEST_F(MagazaTutarGaranti, VisitWithSalesGetsItsTurnoverPerEnteringAdult)
{
    // Sales of 1000 (600 + 400) with 200 returned, all in the guarantee currency.
    const PerAdultCase cases[] = {
        {"net of returns", "N", 10, 80},
        {"iadeGarPP null reads false", nullptr, 10, 80},
        {"gross with iadeGarPP Y", "Y", 10, 100},
        {"gross with iadeGarPP y", "y", 10, 100},
        {"gross with iadeGarPP T", "T", 10, 100},
        {"gross with iadeGarPP t", "t", 10, 100},
        {"no entering adults leaves it empty", "N", 0, std::nullopt},
    };
    setSales(600, "EUR", 400, "EUR");
    for (const PerAdultCase& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM MagKont");
        addJuneContract("M01", "S26",
                        {{QStringLiteral("GarHak"), QStringLiteral("Y")},
                         {QStringLiteral("GarHakTut"), 8.0},
                         {QStringLiteral("GarHakDov"), QStringLiteral("EUR")},
                         {QStringLiteral("iadeGarPP"), c.iadeGarPP ? QVariant(QString::fromLatin1(c.iadeGarPP)) : QVariant()}});
        TDMtr m(host, &errors);
        editVisitWithSales(m, c.girYet, "EUR");
        // A prior value of 1 shows that the 0-adult case clears GarHakPP.
        m.ShpMag.field(QStringLiteral("GarHakPP")).setAsFloat(1);
        ASSERT_TRUE(tour::MagKontOku(m));
        tour::Garantili_Hesapla(m);

        if (c.garHakPP) {
            EXPECT_DOUBLE_EQ(visitFloat(m, "GarHakPP"), *c.garHakPP);
        } else {
            EXPECT_TRUE(visitValue(m, "GarHakPP").isNull());
        }
        // The guarantee per adult comes from the contract's 8 in every case, whatever the
        // turnover.
        EXPECT_DOUBLE_EQ(visitFloat(m, "GarHakKont"), 8);
        EXPECT_DOUBLE_EQ(visitFloat(m, "GarantiTut"), c.girYet * 8.0);
        EXPECT_EQ(visitText(m, "GarHakDov"), QStringLiteral("EUR"));
        EXPECT_DOUBLE_EQ(visitFloat(m, "KomTut"), 3.5) << "the commission is not the guarantee's to change";
    }
}

TEST_F(MagazaTutarGaranti, TurnoverInAnotherCurrencyIsConvertedIntoTheVisitsGuaranteeCurrency)
{
    // Rates in base TRY on 1 June at bank 1: USD 30 and EUR 40, so 1 USD converts to 0.75 EUR.
    dm.BaseCurr = QStringLiteral("TRY");
    dm.KurTipi = 1;
    dm.BankNo = 1;
    exec("INSERT INTO Doviz (Tarih, BankNo, DA_USD, DA_EUR) VALUES (:D, 1, 30, 40)",
         {{QStringLiteral("D"), QDateTime(QDate(2026, 6, 1), QTime(0, 0))}});
    addJuneContract("M01", "S26", {{QStringLiteral("GarHak"), QStringLiteral("Y")},
                                   {QStringLiteral("GarHakTut"), 8.0},
                                   {QStringLiteral("GarHakDov"), QStringLiteral("EUR")}});
    setSales(600, "USD", 400, "EUR");   // 600 USD less 200 returned: 300 EUR net, 450 EUR gross

    struct Case {
        const char* name;
        const char* heldCurrency;
        double garHakPP;
    };
    const Case cases[] = {
        {"into the currency the visit holds", "EUR", (300 + 400) / 10.0},
        // A visit that holds no currency yet sums its turnover unconverted; the contract's is taken after.
        {"a visit without currency sums as they are", "", (400 + 400) / 10.0},
    };
    // For EUR: 400 USD net is 300 EUR, plus 400 EUR is 700, over 10 adults 70. With no currency:
    // 400 + 400 = 800, giving 80.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDMtr m(host, &errors);
        editVisitWithSales(m, 10, c.heldCurrency);
        ASSERT_TRUE(tour::MagKontOku(m));
        tour::Garantili_Hesapla(m);
        EXPECT_DOUBLE_EQ(visitFloat(m, "GarHakPP"), c.garHakPP);
        EXPECT_EQ(visitText(m, "GarHakDov"), QStringLiteral("EUR"));
    }
}

// The USD row cannot be converted; one error box is shown and only the EUR row's 400 over 10
// adults counts.
TEST_F(MagazaTutarGaranti, AFailedConversionIsReportedAndTheOtherRowsStillCount)
{
    addJuneContract("M01", "S26", {{QStringLiteral("GarHak"), QStringLiteral("Y")},
                                   {QStringLiteral("GarHakTut"), 8.0},
                                   {QStringLiteral("GarHakDov"), QStringLiteral("EUR")}});
    setSales(600, "USD", 400, "EUR");
    platform::ui::ScriptedMessageService messages;
    TDMtr m(host, &errors);
    m.HataListesiModu = true;   // the box is shown in batch mode too
    // Points the rate query at a table that does not exist, so looking up the USD rate fails.
    m.DovKur.setSql(QStringLiteral("Select Top 1 * From NoSuchRates Where BankNo = :BankNo and Tarih <= :Tarih"));
    editVisitWithSales(m, 10, "EUR");
    ASSERT_TRUE(tour::MagKontOku(m));
    tour::Garantili_Hesapla(m);

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().front().text, kDovizHatasi);
    EXPECT_EQ(messages.shown().front().kind, platform::ui::MsgError);
    EXPECT_DOUBLE_EQ(visitFloat(m, "GarHakPP"), 40) << "the EUR row alone";
    // The failure goes to the box only, not to the error list.
    EXPECT_TRUE(errors.rows.empty());
}

// A null GarHak, unlike the "N" case above, clears only GarHakKont and GarHakPP and keeps the
// visit's GarHes and GarHakDov.
TEST_F(MagazaTutarGaranti, VisitWithSalesUnderAFlagOtherThanYesLosesItsGuarantee)
{
    addJuneContract("M01", "S26", {{QStringLiteral("GarHak"), QString()}, {QStringLiteral("GarHakTut"), 8.0}});
    setSales(600, "EUR", 400, "EUR");
    TDMtr m(host, &errors);
    editVisitWithSales(m, 10, "EUR");
    m.ShpMag.field(QStringLiteral("GarHakPP")).setAsFloat(4);
    ASSERT_TRUE(tour::MagKontOku(m));
    tour::Garantili_Hesapla(m);
    EXPECT_TRUE(visitValue(m, "GarHakKont").isNull());
    EXPECT_TRUE(visitValue(m, "GarHakPP").isNull());
    EXPECT_EQ(visitText(m, "GarHes"), QStringLiteral("Y"));
    EXPECT_EQ(visitText(m, "GarHakDov"), QStringLiteral("EUR"));
}

} // namespace
} // namespace tourtest
