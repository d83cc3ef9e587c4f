/*
 * Tests for Doviz_Cevir, which converts an amount from one currency code to another at a date,
 * reading the rate row through the DovKur query. The fixture fills an embedded Doviz table with
 * rate rows for bank 5, plus one row for bank 9. The case table fixes each result and whether the
 * call read rates. A beforeOpen hook counts opens, and every call must leave the query closed. The
 * other tests check three things: an already open query is left as it was when no rates are
 * needed, a database error reaches the caller, and calls without RateParams read the main data
 * module's settings on every call.
 */
#include "tour/dm/CurrencyConversion.h"

#include "core/MainDM.h"
#include "platform/db/DbError.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using tour::Doviz_Cevir;
using tour::RateParams;

namespace {

QDateTime at(int y, int m, int d, int hh = 0, int mm = 0)
{
    return QDateTime(QDate(y, m, d), QTime(hh, mm));
}

// An embedded shop database with rate rows of two banks, and the tour-group data module's rate query.
class CurrencyConversion : public ::testing::Test {
protected:
    // dm is built on dir's path, and DovKur on dm's connection, so the members must stay declared
    // in the order dir, dm, DovKur.
    CurrencyConversion() : dm({}, dir.path())
    {
        DovKur.setSql(tour::rateQuerySql());
        // Each case resets opens and compares it with readsRates, so this counter tells a call
        // that opened the rate query from one that did not.
        DovKur.beforeOpen = [this](db::DataSet&) { ++opens; };

        // This row holds old-lira magnitudes. The cases dated June 2004 read it, and with M they
        // show how old-lira rates turn into new-lira values.
        addRates(at(2004, 6, 1), 5, {{"DA_USD", 1500000.0}, {"DA_EUR", 1800000.0}});
        // DA_SEK is zero and DA_GBP is NULL, for the cases that must give 0. The DS_, EA_ and ES_
        // columns are what rate types 2, 3 and 4 read. DEM is the first rate column listed.
        addRates(at(2005, 3, 1), 5,
                 {{"DA_USD", 1.4}, {"DS_USD", 1.5}, {"EA_USD", 1.45}, {"ES_USD", 1.55},
                  {"DA_EUR", 1.8}, {"DS_EUR", 1.9}, {"EA_EUR", 1.85}, {"ES_EUR", 1.95},
                  {"DA_DEM", 0.9}, {"DA_SEK", 0.0}, {"DA_GBP", QVariant()}});
        addRates(at(2005, 6, 1), 5, {{"DA_USD", 1.3}, {"DA_EUR", 1.7}});
        addRates(at(2006, 1, 1), 5, {{"DA_USD", 1.2}});
        // This is the only bank 9 row. It is dated after bank 5's 01/03 row and before spring05,
        // so a bank 5 lookup at spring05 still reads 1.4 rather than 99: the bank number filters
        // the rows.
        addRates(at(2005, 4, 1), 9, {{"DA_USD", 99.0}, {"DA_EUR", 98.0}});
    }

    // Column names double as parameter names. For example, {DA_USD} gives "insert into Doviz
    // (Tarih, BankNo, DA_USD) values (:Tarih, :BankNo, :DA_USD)". Joining with ", :" supplies the
    // colon after the first name, and the template supplies the first one.
    void addRates(const QDateTime& date, int bank, const db::ParamList& rates)
    {
        QStringList columns{QStringLiteral("Tarih"), QStringLiteral("BankNo")};
        db::ParamList params{{QStringLiteral("Tarih"), date}, {QStringLiteral("BankNo"), bank}};
        for (const auto& rate : rates) {
            columns << rate.first;
            params << rate;
        }
        dm.MSConnection.execute(QStringLiteral("insert into Doviz (%1) values (:%2)")
                                    .arg(columns.join(QStringLiteral(", ")), columns.join(QStringLiteral(", :"))),
                                params);
    }

    testsupport::TempDir dir;
    core::TmDM dm;
    db::QueryDataSet DovKur{&dm.MSConnection};
    int opens = 0;
};

TEST_F(CurrencyConversion, ConvertsByTheRulesOfCodesRatesAndTheLiraReform)
{
    const QDateTime spring05 = at(2005, 4, 15);   // reads the row of 01/03/2005
    const QDateTime june04 = at(2004, 6, 15);     // reads the old-lira row of 01/06/2004
    const QDateTime reform = at(2005, 1, 1);
    // This is the factor between old and new lira as the reform cases expect it: old into new
    // divides by M, new into old multiplies by it.
    constexpr double M = 1000000.0;
    struct Case {
        const char* name;
        RateParams params;
        QDateTime date;
        const char* from;
        const char* to;
        double amount;
        double expected;
        bool readsRates;
    };
    // The fields are, in order, the base currency code, the rate type and the bank number.
    const RateParams ytl{QStringLiteral("YTL"), 1, 5};
    // Worked example, "between two other currencies": 100 USD at DA_USD 1.4 and DA_EUR 1.8 gives
    // 1.4 / 1.8 * 100 ≈ 77.78. On the reform instant itself, the latest row at or before
    // 01/01/2005 00:00 is the 2004 one, so 2 USD into TRL gives 3,000,000. A minute later the
    // result is multiplied by M as well.
    const Case cases[] = {
        {"equal codes", ytl, spring05, "EUR", "EUR", 100, 100, false},
        {"empty source", ytl, spring05, "", "USD", 100, 100, false},
        {"empty target", ytl, spring05, "USD", "", 100, 100, false},

        {"into the base currency", ytl, spring05, "USD", "YTL", 100, 100 * 1.4, true},
        {"out of the base currency", ytl, spring05, "YTL", "USD", 140, 140 / 1.4, true},
        {"between two other currencies", ytl, spring05, "USD", "EUR", 100, 1.4 / 1.8 * 100, true},
        {"first currency of the list", ytl, spring05, "DEM", "YTL", 10, 10 * 0.9, true},
        {"row dated on the day itself", ytl, at(2005, 6, 1), "USD", "YTL", 100, 100 * 1.3, true},
        {"later rows are not read", ytl, at(2005, 12, 31, 23, 59), "USD", "YTL", 100, 100 * 1.3, true},
        {"rates of the company's bank only", RateParams{"YTL", 1, 9}, spring05, "USD", "YTL", 100, 100 * 99.0, true},
        {"no row for the date", ytl, at(2003, 1, 1), "USD", "YTL", 100, 0, true},
        {"no row for the bank", RateParams{"YTL", 1, 7}, spring05, "USD", "YTL", 100, 0, true},

        {"rate type 2", RateParams{"YTL", 2, 5}, spring05, "USD", "YTL", 100, 100 * 1.5, true},
        {"rate type 3", RateParams{"YTL", 3, 5}, spring05, "USD", "YTL", 100, 100 * 1.45, true},
        {"rate type 4", RateParams{"YTL", 4, 5}, spring05, "USD", "EUR", 100, 1.55 / 1.95 * 100, true},
        {"rate type 0 reads DA_", RateParams{"YTL", 0, 5}, spring05, "USD", "YTL", 100, 100 * 1.4, true},
        {"rate type 7 reads DA_", RateParams{"YTL", 7, 5}, spring05, "EUR", "YTL", 100, 100 * 1.8, true},

        {"empty target rate", ytl, spring05, "USD", "GBP", 100, 0, true},
        {"zero target rate", ytl, spring05, "USD", "SEK", 100, 0, true},
        {"empty source rate", ytl, spring05, "GBP", "USD", 100, 0, true},
        {"empty rate out of the base", ytl, spring05, "YTL", "GBP", 100, 0, true},
        {"currency without rate column into base", ytl, spring05, "RUB", "YTL", 100, 0, true},
        {"base into currency without rate column", ytl, spring05, "YTL", "RUB", 100, 0, true},
        {"currency without rate column into another", ytl, spring05, "RUB", "USD", 100, 0, true},
        {"codes compare exactly", ytl, spring05, "usd", "YTL", 100, 0, true},

        {"base USD: into the base", RateParams{"USD", 1, 5}, spring05, "EUR", "USD", 100, 100 * 1.8, true},
        {"base USD: out of the base", RateParams{"USD", 1, 5}, spring05, "USD", "EUR", 100, 100 / 1.8, true},
        {"empty base matches no code", RateParams{"", 1, 5}, spring05, "USD", "YTL", 100, 1.4 / 1.0 * 100, true},
        {"new lira has the rate 1", ytl, spring05, "TRY", "USD", 100, 1.0 / 1.4 * 100, true},

        {"old into new lira before the reform", ytl, june04, "TRL", "YTL", 100, 100 / M, true},
        {"old into new lira, old lira the base", RateParams{"TRL", 1, 5}, june04, "TRL", "YTL", 100, 100 / M, true},
        {"old-lira rates give new-lira values", ytl, june04, "USD", "YTL", 100, 1500000.0 * 100 / M, true},
        {"new into old lira before the reform", ytl, june04, "YTL", "TRL", 100, 100 * M, true},
        {"new into old lira after the reform", ytl, spring05, "YTL", "TRL", 100, 100 * M, true},
        {"old into new lira after the reform", ytl, spring05, "TRL", "YTL", 100, 100, true},
        {"old into new lira a minute before", ytl, at(2004, 12, 31, 23, 59), "TRL", "YTL", 100, 100 / M, true},
        {"old into new lira on the reform itself", ytl, reform, "TRL", "YTL", 100, 100, true},
        {"into old lira on the reform itself", ytl, reform, "USD", "TRL", 2, 1500000.0 * 2, true},
        {"into old lira a minute after", ytl, at(2005, 1, 1, 0, 1), "USD", "TRL", 2, 1500000.0 * 2 * M, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opens = 0;
        const double result =
            Doviz_Cevir(DovKur, c.date, QString::fromLatin1(c.from), QString::fromLatin1(c.to), c.amount, c.params);
        // EXPECT_DOUBLE_EQ tolerates only 4 ULPs, so the expected values are written as the same
        // arithmetic rather than as rounded literals.
        EXPECT_DOUBLE_EQ(result, c.expected);
        EXPECT_EQ(opens, c.readsRates ? 1 : 0);
        // This holds for every case, including those that never opened the query.
        EXPECT_FALSE(DovKur.isActive());
    }
}

TEST_F(CurrencyConversion, EqualOrEmptyCodesLeaveAnOpenRateQueryAsItWas)
{
    DovKur.setParam(QStringLiteral("BankNo"), 9);
    DovKur.setParam(QStringLiteral("Tarih"), at(2005, 4, 15));
    DovKur.open();
    opens = 0;

    EXPECT_DOUBLE_EQ(Doviz_Cevir(DovKur, at(2005, 4, 15), QStringLiteral("USD"), QStringLiteral("USD"), 7,
                                 RateParams{QStringLiteral("YTL"), 1, 5}),
                     7);
    EXPECT_DOUBLE_EQ(Doviz_Cevir(DovKur, at(2005, 4, 15), QString(), QStringLiteral("USD"), 7,
                                 RateParams{QStringLiteral("YTL"), 1, 5}),
                     7);
    // No reopen took place and the query is still active, so the equal-code and empty-code paths
    // never touched a query that was already open.
    EXPECT_EQ(opens, 0);
    ASSERT_TRUE(DovKur.isActive());
    EXPECT_DOUBLE_EQ(DovKur.value(QStringLiteral("DA_USD")).toDouble(), 99.0);
}

TEST_F(CurrencyConversion, ADatabaseErrorReachesTheCallerWithTheQueryClosed)
{
    // Without the table, opening the rate query fails inside Doviz_Cevir.
    dm.MSConnection.execute(QStringLiteral("drop table Doviz"));
    EXPECT_THROW(Doviz_Cevir(DovKur, at(2005, 4, 15), QStringLiteral("USD"), QStringLiteral("YTL"), 100,
                             RateParams{QStringLiteral("YTL"), 1, 5}),
                 db::DbError);
    EXPECT_FALSE(DovKur.isActive());
}

TEST_F(CurrencyConversion, WithoutParametersReadsTheMainDataModuleAtEveryCall)
{
    // The parameterless overload depends on core::mDM pointing at this fixture's data module.
    ASSERT_EQ(core::mDM, &dm);
    dm.BaseCurr = QStringLiteral("YTL");
    dm.BankNo = 5;
    dm.KurTipi = 3;
    EXPECT_DOUBLE_EQ(Doviz_Cevir(DovKur, at(2005, 4, 15), QStringLiteral("USD"), QStringLiteral("YTL"), 100),
                     100 * 1.45);
    dm.KurTipi = 2;
    EXPECT_DOUBLE_EQ(Doviz_Cevir(DovKur, at(2005, 4, 15), QStringLiteral("USD"), QStringLiteral("YTL"), 100),
                     100 * 1.5);
    dm.BankNo = 9;
    dm.KurTipi = 1;
    EXPECT_DOUBLE_EQ(Doviz_Cevir(DovKur, at(2005, 4, 15), QStringLiteral("USD"), QStringLiteral("YTL"), 100),
                     100 * 99.0);
    // With USD as the base, converting USD to YTL is a conversion out of the base. YTL then counts
    // as a currency whose rate is 1, so the result is 100 / 1.0.
    dm.BaseCurr = QStringLiteral("USD");
    EXPECT_DOUBLE_EQ(Doviz_Cevir(DovKur, at(2005, 4, 15), QStringLiteral("USD"), QStringLiteral("YTL"), 100),
                     100 / 1.0);
}

} // namespace
