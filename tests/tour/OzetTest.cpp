// The per-store and per-goods-group summaries of a tour group, and the notice of a credit falling due today.
#include "TourDbFixture.h"
#include "tour/dm/Today.h"
#include "tour/dm/TurRezDM.h"
#include "tour/summary/Ozet.h"

#include "platform/ui/ScriptedMessageService.h"
#include "support/DbErrorMatchers.h"

using tour::TDMtr;

namespace tourtest {
namespace {

// Group A's sales get currencies, returns and commissions: sale 1 (M01, HALI) 1000 EUR with 100 returned and
// 150 commission, sale 2 (M01, DERI) 400 USD with 40 commission, sale 3 (M02, HALI) 250 EUR with 25
// commission. Visit 1 (M01) has a foot-in fee of 24 EUR, visit 2 (M02) 10 EUR, and a third visit of M01 in
// the same group 6 EUR; a fourth visit (M03) has a fee of 5 EUR and no sale.
const char* const kSummaryRows[] = {
    "update ShpSat set CiroDov = 'EUR', CiroiadeTut = 100, KomTut = 150 where Sira = 1 and Tarih = :D",
    "update ShpSat set CiroDov = 'USD', KomTut = 40 where Sira = 2 and Tarih = :D",
    "update ShpSat set CiroDov = 'EUR', KomTut = 25 where Sira = 3 and Tarih = :D",
    "update ShpMag set AyBasTut = 24, AyBasDov = 'EUR' where Sira = 1 and Tarih = :D",
    "update ShpMag set AyBasTut = 10, AyBasDov = 'EUR' where Sira = 2 and Tarih = :D",
    "INSERT INTO ShpMag (Tur, Tarih, Bolge, Operator, MusTipi, Sira, Magaza, AyBasTut, AyBasDov) "
    "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 3, 'M01', 6, 'EUR')",
    "INSERT INTO ShpMag (Tur, Tarih, Bolge, Operator, MusTipi, Sira, Magaza, AyBasTut, AyBasDov) "
    "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 4, 'M03', 5, 'EUR')",
    "update ShpMag set AyBasTut = 99, AyBasDov = 'EUR' where Tarih = :B",
};

// Group A's data with the summary amounts of kSummaryRows; group B's visits get a fee of 99, so
// any summary that counted them would show it.
class Ozet : public TourDb {
protected:
    Ozet()
    {
        for (const char* row : kSummaryRows)
            execute(row);
    }

    void execute(const char* sql)
    {
        // Both dates are bound to every statement, so each row of kSummaryRows may use :D, :B or
        // neither.
        dm.MSConnection.execute(QString::fromUtf8(sql), {{QStringLiteral("D"), kDayA}, {QStringLiteral("B"), kDayB}});
    }

    // Opens the header on group A's date, then its visits and sales, in that order.
    void openGroupA(TDMtr& m)
    {
        m.ShpBas.setSql(QStringLiteral("Select * From ShpBas Where Tur='KAP' and Tarih=:Tarih"));
        m.ShpBas.setParam(QStringLiteral("Tarih"), kDayA);
        for (db::DataSet* d : {&m.ShpBas, &m.ShpMag, &m.ShpSat})
            d->open();
    }

    // The summary row found by its key values, or a failure.
    static bool at(db::DataSet& table, const QString& keys, const QVariantList& values)
    {
        // Keys are one field or several joined by ';', matched in order against `values`.
        return table.locate(keys, values);
    }

    static double number(const db::DataSet& table, const char* field)
    {
        return table.field(QString::fromLatin1(field)).asFloat();
    }

    static QString text(const db::DataSet& table, const char* field)
    {
        return table.field(QString::fromLatin1(field)).asString();
    }
};

TEST_F(Ozet, GroupWithoutSalesListsEveryVisitedStoreWithItsFeeTotal)
{
    // Without sales, the store summary falls back to one row per visited store, and the goods
    // summary has nothing to list.
    execute("delete from ShpSat where Tarih = :D");
    execute("update ShpMag set AyBasDov = 'USD' where Sira = 2 and Tarih = :D");
    TDMtr m(host, &errors);
    openGroupA(m);
    // Visit 2, whose fee currency is now USD, is made current, so every store's row must show USD,
    // even though the other visits' fees are in EUR.
    ASSERT_TRUE(m.ShpMag.locate(QStringLiteral("Sira"), 2));
    tour::MagIcm_Hesapla(m);
    tour::ShpIcm_Hesapla(m);

    // M01's two visits add up to 24 + 6 = 30, and group B's fees of 99 are left out.
    ASSERT_EQ(m.Magicm.recordCount(), 3);
    const std::tuple<const char*, double, const char*> expected[] = {
        {"M01", 30, "Halı Sarayı"}, {"M02", 10, "Deri Dünyası"}, {"M03", 5, "Lokum Çarşısı"}};
    for (const auto& [store, fee, name] : expected) {
        ASSERT_TRUE(at(m.Magicm, QStringLiteral("Magaza"), {QString::fromLatin1(store)})) << store;
        EXPECT_DOUBLE_EQ(number(m.Magicm, "AyBasTop"), fee) << store;
        EXPECT_EQ(text(m.Magicm, "AyBasDov"), QStringLiteral("USD")) << "the current visit's fee currency";
        EXPECT_EQ(text(m.Magicm, "MagazaTanim"), QString::fromUtf8(name));
        EXPECT_TRUE(m.Magicm.field(QStringLiteral("CiroTop")).isNull());
    }
    EXPECT_TRUE(m.Shpicm.isEmpty());
}

TEST_F(Ozet, GroupWithSalesListsStoresWithSalesPerTurnoverCurrency)
{
    TDMtr m(host, &errors);
    openGroupA(m);
    tour::MagIcm_Hesapla(m);

    ASSERT_EQ(m.Magicm.recordCount(), 3) << "M03 has no sale; group B's sales are not counted";
    EXPECT_FALSE(at(m.Magicm, QStringLiteral("Magaza"), {QStringLiteral("M03")}));
    struct Expected {
        const char* store;
        const char* currency;
        double turnover, returned, commission, fee;
    };
    // M01 has one row per turnover currency, each with its full fee of 30, so the fees must not be
    // summed across rows; returns and commission follow each row's own sales.
    const Expected rows[] = {{"M01", "EUR", 1000, 100, 150, 30}, {"M01", "USD", 400, 0, 40, 30},
                             {"M02", "EUR", 250, 0, 25, 10}};
    for (const Expected& e : rows) {
        SCOPED_TRACE(std::string(e.store) + " " + e.currency);
        ASSERT_TRUE(at(m.Magicm, QStringLiteral("Magaza;CiroDov"),
                       {QString::fromLatin1(e.store), QString::fromLatin1(e.currency)}));
        EXPECT_DOUBLE_EQ(number(m.Magicm, "CiroTop"), e.turnover);
        EXPECT_DOUBLE_EQ(number(m.Magicm, "CiroiadeTut"), e.returned);
        EXPECT_DOUBLE_EQ(number(m.Magicm, "KomTop"), e.commission);
        EXPECT_EQ(text(m.Magicm, "KomDov"), QString::fromLatin1(e.currency));
        EXPECT_DOUBLE_EQ(number(m.Magicm, "AyBasTop"), e.fee) << "each row carries the store's whole fee";
        EXPECT_EQ(text(m.Magicm, "AyBasDov"), QStringLiteral("EUR"));
    }

    tour::MagIcm_Hesapla(m);
    EXPECT_EQ(m.Magicm.recordCount(), 3) << "a rebuild starts from an empty table";
}

TEST_F(Ozet, GoodsGroupSummaryShowsNetTurnoverPerGroupAndCurrency)
{
    // The DERI name is made longer than the summary field, sale 3 moves to a goods code not in the
    // list, and group B's sale 3 is put in EUR so that counting group B would change the EUR rows.
    execute("update ShopMal set Tanimi = 'Deri Giyim ve Aksesuar' where Kodu = 'DERI'");
    execute("update ShpSat set MalGrup = 'YOK' where Sira = 3 and Tarih = :D");
    execute("update ShpSat set CiroDov = 'EUR' where Sira = 3 and Tarih = :B");
    TDMtr m(host, &errors);
    openGroupA(m);
    tour::ShpIcm_Hesapla(m);

    ASSERT_EQ(m.Shpicm.recordCount(), 3);
    ASSERT_TRUE(at(m.Shpicm, QStringLiteral("MalGrup;CiroDov"), {QStringLiteral("HALI"), QStringLiteral("EUR")}));
    // HALI in EUR is now sale 1 alone: 1000 less the 100 returned.
    EXPECT_DOUBLE_EQ(number(m.Shpicm, "CiroTop"), 900) << "turnover less returns";
    EXPECT_DOUBLE_EQ(number(m.Shpicm, "KomTop"), 150);
    EXPECT_EQ(text(m.Shpicm, "KomDov"), QStringLiteral("EUR"));
    EXPECT_EQ(text(m.Shpicm, "MalTanim"), QStringLiteral("Halı ve Kilim"));
    ASSERT_TRUE(at(m.Shpicm, QStringLiteral("MalGrup"), {QStringLiteral("DERI")}));
    EXPECT_DOUBLE_EQ(number(m.Shpicm, "CiroTop"), 400);
    EXPECT_EQ(text(m.Shpicm, "MalTanim"), QStringLiteral("Deri Giyim ve A")) << "cut to the field's size";
    ASSERT_TRUE(at(m.Shpicm, QStringLiteral("MalGrup"), {QStringLiteral("YOK")}));
    EXPECT_EQ(text(m.Shpicm, "MalTanim"), QString()) << "a code missing from the list has no name";

    // Closing the visits leaves no current visit, so the rebuild leaves an empty table.
    m.ShpMag.close();
    tour::ShpIcm_Hesapla(m);
    EXPECT_TRUE(m.Shpicm.isEmpty()) << "without a current visit there is no group to summarise";
}

TEST_F(Ozet, DatabaseErrorReachesTheCallerAndClosesTheScratchQuery)
{
    TDMtr m(host, &errors);
    openGroupA(m);
    // Dropping the sales table makes the sale statements fail after the fee statement has already
    // run.
    execute("drop table ShpSat");
    EXPECT_THAT([&] { tour::MagIcm_Hesapla(m); }, testsupport::throwsDbError(db::errors::InvalidObject));
    // The scratch query is closed even though the error reaches the caller.
    EXPECT_FALSE(m.TmpQry.isOpen());
    EXPECT_EQ(m.Magicm.recordCount(), 3) << "the stores' fee rows of the first statement stay";
    EXPECT_THAT([&] { tour::ShpIcm_Hesapla(m); }, testsupport::throwsDbError(db::errors::InvalidObject));
    EXPECT_FALSE(m.TmpQry.isOpen());
}

// Credit notices for group A, read against a fixed today.
class KrediliTakip : public Ozet {
protected:
    // Gives sale `sira` of group A a USD credit of `amount` falling due on `day`, which is today
    // unless given.
    void dueToday(int sira, double amount, const QDate& day = kToday)
    {
        dm.MSConnection.execute(
            QStringLiteral("update ShpSat set KrdTut = :T, KrdDov = 'USD', KrdTarih = :K "
                           "where Sira = :S and Tarih = :D"),
            {{QStringLiteral("T"), amount}, {QStringLiteral("K"), QDateTime(day, QTime(0, 0))},
             {QStringLiteral("S"), sira}, {QStringLiteral("D"), kDayA}});
    }

    // Today as the rules read it, fixed: a run across midnight reads one date.
    static inline const QDate kToday = QDate(2026, 6, 15);
    // Holds today at kToday for the rules while the fixture lives.
    tour::FixedToday today{kToday};
    // Records the notices so the tests can read them back and answer them.
    platform::ui::ScriptedMessageService messages;
};

TEST_F(KrediliTakip, FirstSaleDueTodayIsReportedOnce)
{
    // Sales 2 and 3 both fall due today, yet only one notice is shown; which sale it names is left
    // open, so either text is accepted.
    dueToday(2, 1500);
    dueToday(3, 70);
    TDMtr m(host, &errors);
    m.HataListesiModu = true;
    openGroupA(m);
    messages.clear();
    tour::Kredili_TakipEt(m);
    ASSERT_EQ(messages.shown().size(), 1u);
    const QString text = messages.shown().at(0).text;
    const bool first = text == QStringLiteral("M01 mağazasında  1500 USD tutarındaki DERI alışverişi için "
                                              "belirtilen  kredi vadesi dolmuştur.");
    const bool second = text == QStringLiteral("M02 mağazasında  70 USD tutarındaki HALI alışverişi için "
                                               "belirtilen  kredi vadesi dolmuştur.");
    EXPECT_TRUE(first || second) << text.toStdString();
    EXPECT_EQ(messages.shown().at(0).kind, 2);
    EXPECT_EQ(messages.shown().at(0).caption, QStringLiteral("Bilgi"));
    // The scratch query of the fixture's module is left closed after the notices.
    EXPECT_FALSE(dm.TmpQry.isOpen());
}

TEST_F(KrediliTakip, FractionalAmountUsesTheProgramsDecimalComma)
{
    // 12.5 must read as "12,5"; the double spaces are part of the notice's text.
    dueToday(1, 12.5);
    TDMtr m(host, &errors);
    openGroupA(m);
    messages.clear();
    tour::Kredili_TakipEt(m);
    ASSERT_EQ(messages.shown().size(), 1u);
    const QString expected = QStringLiteral("M01 mağazasında  12,5 USD tutarındaki HALI");
    EXPECT_TRUE(messages.shown().at(0).text.startsWith(expected))
        << messages.shown().at(0).text.toStdString();
}

TEST_F(KrediliTakip, NoNoticeWithoutASaleOfTheGroupDueToday)
{
    // Group A's credit falls due tomorrow, so none of group A's sales is due today.
    dueToday(1, 300, kToday.addDays(1));
    // Group B (same tour and region, another date) has a sale due today.
    dm.MSConnection.execute(QStringLiteral("update ShpSat set KrdTut = 5, KrdTarih = :K where Tarih = :B"),
                            {{QStringLiteral("K"), QDateTime(kToday, QTime(0, 0))},
                             {QStringLiteral("B"), kDayB}});
    TDMtr m(host, &errors);
    openGroupA(m);
    messages.clear();
    tour::Kredili_TakipEt(m);
    EXPECT_TRUE(messages.shown().empty()) << "tomorrow's credit and another date's group are not reported";
}

} // namespace
} // namespace tourtest
