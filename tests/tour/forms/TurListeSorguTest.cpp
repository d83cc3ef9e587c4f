// The statements of the two tour header lists, run on the demo databases.
#include "TavlonDemoFixture.h"
#include "platform/db/Query.h"
#include "tour/search/TurListeSorgu.h"

namespace tourformstest {
namespace {

using tour::TurListeArama;

// A search and the rows it lists ("Tur Bolge dd/mm/yyyy").
struct SearchCase {
    const char* what;
    TurListeArama arama;
    QStringList rows;
};

// Starts from a default search and lets the lambda set just the fields a case needs, so each case
// of a braced array states its search in one expression.
template <typename Set>
TurListeArama with(Set set)
{
    TurListeArama a;
    set(a);
    return a;
}

// Adds helpers that run a ListeSorgu, its SQL text with its named parameters, on a chosen
// connection: the back-office database or the shop's.
class TurListeSorgu : public TavlonDemo {
protected:
    // "Tur Bolge dd/mm/yyyy" of each row, in the order read.
    static QStringList keys(db::Connection& c, const tour::ListeSorgu& s)
    {
        // Binds each parameter by name before opening, then formats each row as described above,
        // keeping the statement's row order.
        db::Query q(&c);
        q.setSql(s.text);
        for (const auto& [name, value] : s.params)
            q.setParam(name, value);
        q.open();
        QStringList rows;
        for (const auto& row : q.result().rows) {
            const QStringList cols = q.result().columns;
            // Finds a column whatever the case of its name in the result. It gives a null value
            // for a column the statement lacks, which formats as an empty part.
            auto at = [&](const char* name) {
                for (int i = 0; i < cols.size(); ++i)
                    if (cols.at(i).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                        return row.at(i);
                return QVariant();
            };
            // The date goes through toDateTime and is formatted day first, so a time of day in the
            // stored value does not show.
            rows << QStringLiteral("%1 %2 %3").arg(at("Tur").toString(), at("Bolge").toString(),
                                                   at("Tarih").toDateTime().toString(QStringLiteral("dd/MM/yyyy")));
        }
        return rows;
    }

    // Runs the statement as keys does, but returns the whole result so tests can check columns
    // other than the three keys.
    static db::ResultSet read(db::Connection& c, const tour::ListeSorgu& s)
    {
        db::Query q(&c);
        q.setSql(s.text);
        for (const auto& [name, value] : s.params)
            q.setParam(name, value);
        q.open();
        return q.result();
    }

    // Writes three shop headers and one sale on two days: D1 for PAM with SUNW, and D2 for PAM
    // with NORD and for KAP with NORD. The sale gives the KAP group the guide R003. Every
    // statement receives both parameters, though each uses one. The first header's infants are
    // NULL.
    void addShopGroups()
    {
        for (const char* row : {
                 "INSERT INTO ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet, Coc, Beb) "
                 "VALUES ('PAM', :D1, 'ALN', 'SUNW', 'YAB', 20, 2, NULL)",
                 "INSERT INTO ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet) "
                 "VALUES ('PAM', :D2, 'ALN', 'NORD', 'YAB', 7)",
                 "INSERT INTO ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet) "
                 "VALUES ('KAP', :D2, 'SID', 'NORD', 'YER', 16)",
                 "INSERT INTO ShpSat (Tur, Tarih, Bolge, Operator, MusTipi, MgzSira, Sira, Magaza, Rehber) "
                 "VALUES ('KAP', :D2, 'SID', 'NORD', 'YER', 1, 1, 'M005', 'R003')",
             })
            dm->MSConnection.execute(QString::fromUtf8(row), {{QStringLiteral("D1"), QDateTime(QDate(2026, 5, 14), QTime(0, 0))},
                                                             {QStringLiteral("D2"), QDateTime(QDate(2026, 5, 13), QTime(0, 0))}});
    }
};

// Each case passes a tour code and a region list. An empty code lists every back-office group,
// newest first, and PAM keeps its two dates. The list "'SID','MRM'" keeps EFS in MRM and KAP in
// SID. BLN, which the package search below finds, is not in this first list, and a quote in the
// code lists nothing.
TEST_F(TurListeSorgu, BackOfficeToursFirstListNewestFirstWithinTheCallersTourAndTheUsersRegions)
{
    struct Case {
        const char* turKod;
        const char* regionList;
        QStringList rows;
    };
    const Case cases[] = {
        {"", "", {"PAM ALN 21/05/2026", "EFS MRM 16/05/2026", "EFS ALN 16/05/2026", "PAM ALN 14/05/2026",
                  "KAP SID 13/05/2026"}},
        {"PAM", "", {"PAM ALN 21/05/2026", "PAM ALN 14/05/2026"}},
        {"", "'SID','MRM'", {"EFS MRM 16/05/2026", "KAP SID 13/05/2026"}},
        {"BLN", "", {}},
        {"P'M", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.turKod) + " / " + c.regionList);
        EXPECT_EQ(keys(dm->TavlonDB, tour::tgRehTavIlkListe(QString::fromUtf8(c.turKod), QString(),
                                                             QString::fromUtf8(c.regionList))),
                  c.rows);
    }
}

TEST_F(TurListeSorgu, BackOfficeTourRowsCarryPaxOfThoseWhoCameVehicleGuideAndLock)
{
    const db::ResultSet r = read(dm->TavlonDB, tour::tgRehTavIlkListe(QStringLiteral("PAM"), QString(), QString()));
    // The two PAM rows come newest first, so row 1 is the earlier date people came on, and row 0
    // is the later one, whose Pax and vehicle are null.
    ASSERT_EQ(r.rows.size(), 2);
    const QStringList cols = r.columns;
    auto value = [&](int row, const char* name) { return r.rows.at(row).at(cols.indexOf(QLatin1String(name))); };
    EXPECT_EQ(value(1, "Pax").toInt(), 22) << "13 + 2 + 7 who came; infants not counted";
    EXPECT_EQ(value(1, "Arac").toString(), QStringLiteral("07 ABC 101"));
    EXPECT_EQ(value(1, "Rehber").toString(), QStringLiteral("R002"));
    EXPECT_EQ(value(1, "Kilit").toString(), QStringLiteral("Y"));
    EXPECT_EQ(value(1, "Adi").toString(), QStringLiteral("Pamukkale - Hierapolis (Tavlon)"));
    EXPECT_TRUE(value(0, "Pax").isNull()) << "nobody came on 21/05";
    EXPECT_TRUE(value(0, "Arac").isNull());
}

// Each case sets one or two edits. Tour and region match a beginning, and the date, guide and
// vehicle are given in full. The package box lists BLN, and still does with the guide R003 set. A
// typed % or _ lists nothing rather than acting as a wildcard, and quotes list nothing rather than
// failing.
TEST_F(TurListeSorgu, BackOfficeSearchByEachEdit)
{
    const SearchCase cases[] = {
        {"nothing", {}, {"PAM ALN 21/05/2026", "EFS MRM 16/05/2026", "EFS ALN 16/05/2026", "PAM ALN 14/05/2026",
                         "KAP SID 13/05/2026"}},
        {"tour beginning", with([](TurListeArama& a) { a.tur = "EF"; }), {"EFS MRM 16/05/2026", "EFS ALN 16/05/2026"}},
        {"region beginning", with([](TurListeArama& a) { a.bolge = "S"; }), {"KAP SID 13/05/2026"}},
        {"date", with([](TurListeArama& a) { a.tarih = QDate(2026, 5, 14); }), {"PAM ALN 14/05/2026"}},
        {"guide", with([](TurListeArama& a) { a.rehber = "R003"; }), {"KAP SID 13/05/2026"}},
        {"vehicle", with([](TurListeArama& a) { a.arac = "48 EFS 016"; }), {"EFS MRM 16/05/2026"}},
        {"product packages", with([](TurListeArama& a) { a.turPaket = true; }), {"BLN SID 15/05/2026"}},
        {"packages and guide", with([](TurListeArama& a) { a.turPaket = true; a.rehber = "R003"; }),
         {"BLN SID 15/05/2026"}},
        {"two edits", with([](TurListeArama& a) { a.tur = "PAM"; a.tarih = QDate(2026, 5, 21); }),
         {"PAM ALN 21/05/2026"}},
        {"wildcard typed", with([](TurListeArama& a) { a.tur = "%"; }), {}},
        {"underscore typed", with([](TurListeArama& a) { a.tur = "P_M"; }), {}},
        {"quote typed", with([](TurListeArama& a) { a.tur = "P'"; a.rehber = "R'"; a.arac = "'"; }), {}},
    };
    dm->RegionList = QStringLiteral("'SID'");   // the search ignores the user's regions, as the caller's tour
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keys(dm->TavlonDB, tour::tgRehTavArama(c.arama)), c.rows);
    }
}

TEST_F(TurListeSorgu, SavedGroupsFirstListAndSearch)
{
    // The shop groups are written before anything is listed.
    addShopGroups();
    // With no tour and no region list, all three groups are listed, newest first. KAP narrows the
    // list to its one group, and the list "'ALN'" keeps the two PAM groups.
    EXPECT_EQ(keys(dm->MSConnection, tour::tgRehIlkListe(QString(), QString())),
              (QStringList{"PAM ALN 14/05/2026", "PAM ALN 13/05/2026", "KAP SID 13/05/2026"}));
    EXPECT_EQ(keys(dm->MSConnection, tour::tgRehIlkListe(QStringLiteral("KAP"), QString())),
              QStringList{"KAP SID 13/05/2026"});
    EXPECT_EQ(keys(dm->MSConnection, tour::tgRehIlkListe(QString(), QStringLiteral("'ALN'"))),
              (QStringList{"PAM ALN 14/05/2026", "PAM ALN 13/05/2026"}));

    const db::ResultSet r = read(dm->MSConnection, tour::tgRehIlkListe(QStringLiteral("KAP"), QString()));
    ASSERT_EQ(r.rows.size(), 1);
    // The guide comes from the KAP sale row, and Pax is the header's 16 adults in Yet, since no
    // children or infants are given.
    EXPECT_EQ(r.rows.at(0).at(r.columns.indexOf(QStringLiteral("Rehber"))).toString(), QStringLiteral("R003"));
    EXPECT_EQ(r.rows.at(0).at(r.columns.indexOf(QStringLiteral("Pax"))).toInt(), 16);
    const db::ResultSet pam = read(dm->MSConnection, tour::tgRehIlkListe(QStringLiteral("PAM"), QString()));
    // Row 0 is the newer PAM group: 20 adults plus 2 children plus NULL infants gives 22.
    EXPECT_EQ(pam.rows.at(0).at(pam.columns.indexOf(QStringLiteral("Pax"))).toInt(), 22) << "a missing count is 0";

    // "NO" begins NORD, which both groups of the earlier day have, and "YE" begins the KAP group's
    // YER. R003 is found through the sale, "PA" and "AL" together keep both PAM groups, and a
    // quote lists nothing.
    const SearchCase cases[] = {
        {"operator beginning", with([](TurListeArama& a) { a.turOp = "NO"; }),
         {"PAM ALN 13/05/2026", "KAP SID 13/05/2026"}},
        {"tour type", with([](TurListeArama& a) { a.musTipi = "YE"; }), {"KAP SID 13/05/2026"}},
        {"guide of a sale", with([](TurListeArama& a) { a.rehber = "R003"; }), {"KAP SID 13/05/2026"}},
        {"date", with([](TurListeArama& a) { a.tarih = QDate(2026, 5, 13); }),
         {"PAM ALN 13/05/2026", "KAP SID 13/05/2026"}},
        {"tour and region", with([](TurListeArama& a) { a.tur = "PA"; a.bolge = "AL"; }),
         {"PAM ALN 14/05/2026", "PAM ALN 13/05/2026"}},
        {"quote typed", with([](TurListeArama& a) { a.turOp = "N'"; }), {}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keys(dm->MSConnection, tour::tgRehArama(c.arama)), c.rows);
    }
}

} // namespace
} // namespace tourformstest
