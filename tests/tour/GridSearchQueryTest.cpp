// The grid search's statement on the embedded engine: each kind of search value (text that starts or
// contains, a date, a lock choice, a region list) finds exactly its rows, typed quotes and wildcards match
// themselves, and the rows come one per sale, newest date first.
#include "core/MainDM.h"
#include "support/TempDir.h"
#include "tour/search/GridSearchQuery.h"

#include <gtest/gtest.h>

namespace {

using tour::LockChoice;

// These are three tour dates, one day apart.
const QDateTime kJun14(QDate(2026, 6, 14), QTime(0, 0));
const QDateTime kJun15(QDate(2026, 6, 15), QTime(0, 0));
const QDateTime kJun16(QDate(2026, 6, 16), QTime(0, 0));

// AB1 (15/06, locked): visit 1 at M01 with sales 1 and 2, visit 2 at M02 without sales.
// ABC (16/06, lock NULL): no visits.  XAB (14/06, not locked): visit 1 at M03 with sale 1.
class GridSearchQuery : public ::testing::Test {
protected:
    // The store names contain Turkish letters, so the case-insensitive store-name search can be
    // tested against "ÇARŞI".
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO Magaza (Kodu, Adi) VALUES ('M01', 'Halı Sarayı')",
                 "INSERT INTO Magaza (Kodu, Adi) VALUES ('M02', 'Deri Dünyası')",
                 "INSERT INTO Magaza (Kodu, Adi) VALUES ('M03', 'Lokum Çarşısı')",
             })
            dm.MSConnection.execute(QString::fromUtf8(sql));
        // AB1 has its lock set to 'Y', ABC has NULL and XAB has 'N'. Only ABC is in region SID,
        // which the region filter excludes.
        header("AB1", kJun15, "ALN", "Y");
        header("ABC", kJun16, "SID", QVariant());
        header("XAB", kJun14, "ALN", "N");
        // The "50%" in this description is what the percent-sign case must match literally. Visit
        // 2 has no sales, so it is found as "AB1/2/-".
        visit("AB1", kJun15, 1, "M01", "KAPIDA 50% İNDİRİM");
        visit("AB1", kJun15, 2, "M02", "");
        visit("XAB", kJun14, 1, "M03", "500 TL PEŞİN");
        // This credit date is 16 days after 15/06, which is 01/07/2026, the date the credit-date
        // case searches.
        sale("AB1", kJun15, 1, 1, "MERVE KAYA", kJun15.addDays(16));
        sale("AB1", kJun15, 1, 2, "O'NEIL", QVariant());
        // "AHMER" contains "MER", so the contains search finds this sale along with MERVE KAYA.
        sale("XAB", kJun14, 1, 1, "AHMER", QVariant());
    }

    void header(const char* tur, const QDateTime& tarih, const char* bolge, const QVariant& kilit)
    {
        dm.MSConnection.execute(QStringLiteral("INSERT INTO ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Kilit) "
                                               "VALUES (:T, :D, :B, 'SUN', 'YAB', :K)"),
                                {{QStringLiteral("T"), QString::fromUtf8(tur)}, {QStringLiteral("D"), tarih},
                                 {QStringLiteral("B"), QString::fromUtf8(bolge)}, {QStringLiteral("K"), kilit}});
    }

    void visit(const char* tur, const QDateTime& tarih, int sira, const char* magaza, const char* aciklama)
    {
        dm.MSConnection.execute(
            QStringLiteral("INSERT INTO ShpMag (Tur, Tarih, Bolge, Operator, MusTipi, Sira, Magaza, Aciklama) "
                           "VALUES (:T, :D, 'ALN', 'SUN', 'YAB', :S, :M, :A)"),
            {{QStringLiteral("T"), QString::fromUtf8(tur)}, {QStringLiteral("D"), tarih}, {QStringLiteral("S"), sira},
             {QStringLiteral("M"), QString::fromUtf8(magaza)}, {QStringLiteral("A"), QString::fromUtf8(aciklama)}});
    }

    void sale(const char* tur, const QDateTime& tarih, int mgzSira, int sira, const char* musAdi,
              const QVariant& krdTarih)
    {
        dm.MSConnection.execute(
            QStringLiteral("INSERT INTO ShpSat (Tur, Tarih, Bolge, Operator, MusTipi, MgzSira, Sira, MusAdi, KrdTarih) "
                           "VALUES (:T, :D, 'ALN', 'SUN', 'YAB', :MS, :S, :N, :K)"),
            {{QStringLiteral("T"), QString::fromUtf8(tur)}, {QStringLiteral("D"), tarih},
             {QStringLiteral("MS"), mgzSira}, {QStringLiteral("S"), sira},
             {QStringLiteral("N"), QString::fromUtf8(musAdi)}, {QStringLiteral("K"), krdTarih}});
    }

    // "Tur/visit/sale" of each row found, "-" for an empty visit or sale.
    QStringList found(const QHash<QString, QVariant>& values, LockChoice lock = LockChoice::All,
                      const QString& regions = {})
    {
        // Parameters are bound by name. The search values never appear in the SQL text, as
        // BindsEveryValueAndWritesNoneIntoTheText checks.
        const tour::GridSearchStatement st = tour::gridSearchStatement(values, lock, regions);
        db::Query q(&dm.MSConnection);
        q.setSql(st.sql);
        for (const auto& [name, value] : st.params)
            q.setParam(name, value);
        q.open();
        QStringList rows;
        // A NULL key column is shown as "-". For example, ABC has no visit or sale, so its row
        // reads "ABC/-/-".
        auto cell = [&q](const char* f) {
            return q.isNull(QString::fromLatin1(f)) ? QStringLiteral("-") : q.asString(QString::fromLatin1(f));
        };
        for (; !q.eof(); q.next())
            rows << cell("Tur") + QLatin1Char('/') + cell("MagazaSira") + QLatin1Char('/') + cell("ShpSira");
        return rows;
    }

    testsupport::TempDir dir;
    // The data module opens its database in dir, so dir must be declared, and therefore built,
    // first.
    core::TmDM dm{{}, dir.path()};
};

TEST_F(GridSearchQuery, WithoutValuesListsEverySaleVisitAndGroupNewestFirst)
{
    EXPECT_EQ(found({}), (QStringList{"AB1/1/1", "AB1/1/2", "AB1/2/-", "XAB/1/1", "ABC/-/-"}));
}

struct SearchCase {
    const char* name;
    QHash<QString, QVariant> values;
    LockChoice lock;
    const char* regions;
    QStringList rows;
};

TEST_F(GridSearchQuery, EachKindOfValueFindsExactlyItsRows)
{
    const QStringList all = {"AB1/1/1", "AB1/1/2", "AB1/2/-", "XAB/1/1", "ABC/-/-"};
    // If "_" acted as a single-character wildcard, "A_" would find AB1 and ABC, so the empty
    // result proves it matches only itself. Similarly, searching for the store code M02 finds only
    // visit 2, which has no sale.
    const SearchCase cases[] = {
        {"tour code starts with", {{"edtTurTur", "AB"}}, LockChoice::All, "", {"AB1/1/1", "AB1/1/2", "AB1/2/-", "ABC/-/-"}},
        {"customer name contains", {{"edtShpMusAdi", "MER"}}, LockChoice::All, "", {"AB1/1/1", "XAB/1/1"}},
        {"a quote matches itself", {{"edtShpMusAdi", "O'NEIL"}}, LockChoice::All, "", {"AB1/1/2"}},
        {"a percent sign matches itself", {{"edtMagAciklama", "50%"}}, LockChoice::All, "", {"AB1/1/1", "AB1/1/2"}},
        {"an underscore matches itself", {{"edtTurTur", "A_"}}, LockChoice::All, "", {}},
        {"store name contains, Turkish case", {{"edtMagMagAdi", "ÇARŞI"}}, LockChoice::All, "", {"XAB/1/1"}},
        {"store code with lookup", {{"edtMagMagaza", "M02"}}, LockChoice::All, "", {"AB1/2/-"}},
        {"tour date", {{"edtTurTarih", QDate(2026, 6, 16)}}, LockChoice::All, "", {"ABC/-/-"}},
        {"credit date", {{"edtShpKrdTar", QDate(2026, 7, 1)}}, LockChoice::All, "", {"AB1/1/1"}},
        {"an invalid date is no value", {{"edtTurTarih", QDate()}}, LockChoice::All, "", all},
        {"locked groups", {}, LockChoice::Locked, "", {"AB1/1/1", "AB1/1/2", "AB1/2/-"}},
        {"not locked, NULL counting as not", {}, LockChoice::NotLocked, "", {"XAB/1/1", "ABC/-/-"}},
        {"permitted regions", {}, LockChoice::All, "'ALN'", {"AB1/1/1", "AB1/1/2", "AB1/2/-", "XAB/1/1"}},
        {"two values together", {{"edtTurTur", "AB"}, {"edtShpMusAdi", "MER"}}, LockChoice::All, "", {"AB1/1/1"}},
    };
    // The case name is streamed into the failure message, so a failing row of the table can be
    // identified.
    for (const SearchCase& c : cases)
        EXPECT_EQ(found(c.values, c.lock, QString::fromUtf8(c.regions)), c.rows) << c.name;
}

TEST(GridSearchStatement, BindsEveryValueAndWritesNoneIntoTheText)
{
    // The region list arrives as quoted SQL literals. 'S''D' carries a doubled quote that must
    // come back as S'D in its bound value.
    const tour::GridSearchStatement st = tour::gridSearchStatement(
        {{"edtShpMusAdi", "X' OR 1=1 --"}, {"edtTurTarih", QDate(2026, 6, 16)}}, LockChoice::All, "'ALN','S''D'");
    EXPECT_FALSE(st.sql.contains(QStringLiteral("OR 1=1")));
    EXPECT_FALSE(st.sql.contains(QStringLiteral("ALN")));
    EXPECT_FALSE(st.sql.contains(QStringLiteral("2026")));
    // There are four parameters: the date, the name pattern and one per region.
    ASSERT_EQ(st.params.size(), 4);
    // The date parameter comes first, widened to midnight of that day.
    EXPECT_EQ(st.params[0].second, QVariant(QDateTime(QDate(2026, 6, 16), QTime(0, 0))));
    // The contains search wraps the typed text in % on both sides. The quote, the OR and the
    // comment dashes stay inside the bound value.
    EXPECT_EQ(st.params[1].second.toString(), QStringLiteral("%X' OR 1=1 --%"));
    EXPECT_EQ(st.params[3].second.toString(), QStringLiteral("S'D"));
}

} // namespace
