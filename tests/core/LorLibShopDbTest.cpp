/*
 * Runs CheckRegionRight, ShopParamValue and LikeContainsPattern against an embedded shop database
 * made afresh in a temporary folder for each test. The fixture only stores connection settings,
 * and the first call that needs the database opens it. CheckRegionRight answers true for the user
 * "ADMIN" or an empty region list without touching the database; otherwise it looks up
 * UserYetkiBolge directly or through UserYetkiBolgeGrp group regions, and its errors are thrown.
 * ShopParamValue reads one column of the first ShopParam row, falls back on NULL, and gives empty
 * text on any error.
 */
#include "core/LorLibShopDb.h"
#include "core/LorLibText.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "schema/SchemaFiles.h"
#include "support/DbErrorMatchers.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using core::CheckRegionRight;
using core::ShopParamValue;

namespace {

// An embedded shop database of its own for each test.
class ShopDb : public ::testing::Test {
protected:
    // Only stores the settings; ShopParamValueReadsTheFirstRowAndFallsBackOnNull expects the
    // connection to be closed before the first call.
    ShopDb() : shop(QStringLiteral("MSConnection"))
    {
        db::ConnectionSettings s;
        s.server = QStringLiteral("(embedded)");
        s.database = QStringLiteral("ZEVA_SHOP");
        s.folder = dir.path();
        // The schema resource lets the embedded database be created with the shop tables in the
        // empty folder.
        s.schemaFile = schema::shopSchemaResource();
        shop.setStoredSettings(s);
    }

    // Values are bound as parameters, so quotes in user or region codes need no escaping here.
    void addRight(const QString& user, const QString& region, const QString& group)
    {
        shop.execute(QStringLiteral("insert into UserYetkiBolge (KulKod, Bolge, YetkiGrubu) values (:U, :B, :G)"),
                     {{"U", user}, {"B", region}, {"G", group}});
    }
    void addGroupRegion(const QString& group, const QString& region)
    {
        shop.execute(QStringLiteral("insert into UserYetkiBolgeGrp (Adi, Bolge) values (:A, :B)"),
                     {{"A", group}, {"B", region}});
    }

    // dir is declared before shop, so the folder exists before the connection is built and is
    // removed only after the connection is gone.
    testsupport::TempDir dir;
    db::Connection shop;
};

// A non-empty region list keeps CheckRegionRight from answering true before it queries.
const QString kRegions = QStringLiteral("ANT");   // a permitted-region list that is not empty

} // namespace

TEST(CheckRegionRight, AdminAndAnEmptyRegionListNeedNoDatabase)
{
    // The folder does not exist, so any attempt to open the connection fails; isOpen() staying
    // false proves the first three calls never tried.
    db::Connection unusable(QStringLiteral("MSConnection"));
    db::ConnectionSettings s;
    s.folder = QStringLiteral("/nonexistent/folder/for/a/test");
    s.database = QStringLiteral("none");
    unusable.setStoredSettings(s);

    EXPECT_TRUE(CheckRegionRight(QStringLiteral("ANT"), false, QStringLiteral("ADMIN"), kRegions, unusable));
    EXPECT_TRUE(CheckRegionRight(QStringLiteral("ANT"), true, QStringLiteral("ADMIN"), kRegions, unusable));
    EXPECT_TRUE(CheckRegionRight(QStringLiteral("ANT"), false, QStringLiteral("AYSE"), QString(), unusable));
    EXPECT_FALSE(unusable.isOpen());
    // Any other user with regions to check does reach the database.
    EXPECT_THAT([&] { CheckRegionRight(QStringLiteral("ANT"), false, QStringLiteral("admin"), kRegions, unusable); },
                testsupport::throwsDbErrorOf(db::ErrorCategory::Connection));
}

// O'NEIL holds ANT flagged N and GRP1 flagged Y, and GRP1 covers ALA. A direct check therefore
// finds ANT only, while a group check finds ALA only. IST belongs to GRP2, which O'NEIL lacks, and
// it counts only for OTHER's direct row. A user text holding a quote and SQL words is matched as
// plain text and finds nothing.
TEST_F(ShopDb, RegionRightsOfAUserDirectlyAndThroughGroups)
{
    const QString user = QStringLiteral("O'NEIL");   // an apostrophe must not break the statements
    addRight(user, QStringLiteral("ANT"), QStringLiteral("N"));
    addRight(user, QStringLiteral("GRP1"), QStringLiteral("Y"));
    addGroupRegion(QStringLiteral("GRP1"), QStringLiteral("ALA"));
    addGroupRegion(QStringLiteral("GRP2"), QStringLiteral("IST"));
    addRight(QStringLiteral("OTHER"), QStringLiteral("IST"), QStringLiteral("N"));

    const struct {
        const char* user;
        const char* region;
        bool byGroup;
        bool expected;
    } cases[] = {
        {"O'NEIL", "ANT", false, true},   {"O'NEIL", "ALA", false, false}, {"O'NEIL", "IST", false, false},
        {"O'NEIL", "ALA", true, true},    {"O'NEIL", "ANT", true, false},  {"O'NEIL", "IST", true, false},
        {"NOBODY", "ANT", false, false},  {"NOBODY", "ALA", true, false},  {"OTHER", "IST", false, true},
        {"O' or 1=1 --", "ANT", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckRegionRight(QString::fromUtf8(c.region), c.byGroup, QString::fromUtf8(c.user), kRegions, shop),
                  c.expected)
            << c.user << " " << c.region << " byGroup " << c.byGroup;
}

// Without the table, the query fails and a DbError reaches the caller instead of an answer of
// false.
TEST_F(ShopDb, RegionRightErrorsReachTheCaller)
{
    shop.execute(QStringLiteral("drop table UserYetkiBolge"));
    EXPECT_THROW(CheckRegionRight(QStringLiteral("ANT"), false, QStringLiteral("AYSE"), kRegions, shop), db::DbError);
}

// No row yet, so the default comes back, and this first call opens the connection.
TEST_F(ShopDb, ShopParamValueReadsTheFirstRowAndFallsBackOnNull)
{
    EXPECT_FALSE(shop.isOpen());
    EXPECT_EQ(ShopParamValue(QStringLiteral("BaseCurr"), QStringLiteral("TRL"), shop), QStringLiteral("TRL"));   // no row
    EXPECT_TRUE(shop.isOpen());
    shop.execute(QStringLiteral("insert into ShopParam (BaseCurr, BankNo, NetSatHes) values (:C, :B, null)"),
                 {{"C", "EUR"}, {"B", 7}});

    // BankNo's 7 comes back as "7", and a NULL NetSatHes gives whatever default is passed. An
    // unknown column, two columns, an empty name or extra statement text give empty text rather
    // than the default.
    const struct {
        const char* column;
        const char* defaultValue;
        const char* expected;
    } cases[] = {
        {"BaseCurr", "TRL", "EUR"}, {"BankNo", "", "7"},     {"NetSatHes", "N", "N"}, {"NetSatHes", "", ""},
        {"NoSuchColumn", "X", ""},  {"BaseCurr, BankNo", "X", ""}, {"", "X", ""},
        {"BaseCurr From ShopParam; delete from ShopParam --", "X", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShopParamValue(QString::fromUtf8(c.column), QString::fromUtf8(c.defaultValue), shop),
                  QString::fromUtf8(c.expected))
            << c.column;
    // One row remains, so the column text holding a delete statement removed nothing.
    db::Query rows(&shop);
    rows.setSql(QStringLiteral("select count(*) from ShopParam"));
    rows.open();
    EXPECT_EQ(rows.value(0).toInt(), 1);
}

// Unlike CheckRegionRight, a failing query is not thrown; it gives empty text, not the default.
TEST_F(ShopDb, ShopParamValueReportsNoError)
{
    shop.execute(QStringLiteral("drop table ShopParam"));
    EXPECT_EQ(ShopParamValue(QStringLiteral("BaseCurr"), QStringLiteral("TRL"), shop), QString());
}

TEST_F(ShopDb, ABoundContainsPatternFindsTypedTextLiterally)
{
    for (const char* name : {"Fiyat 50% indirim", "Fiyat 500 indirim", "O'NEIL SHOP", "a_b", "axb"})
        shop.execute(QStringLiteral("insert into Bolge (KOD, ADI) values (:K, :A)"),
                     {{"K", QString::number(qHash(QByteArray(name)) % 1000)}, {"A", QString::fromUtf8(name)}});
    // The statement names '!' as LIKE's escape character, so the pattern built from the typed text
    // must escape with '!'. "50%" must then skip "500", and "_" must skip "axb".
    const auto found = [&](const QString& typed) {
        db::Query q(&shop);
        q.setSql(QStringLiteral("select ADI from Bolge where ADI like :Bul escape '!' order by ADI"));
        q.setParam(QStringLiteral("Bul"), core::LikeContainsPattern(typed));
        q.open();
        QStringList names;
        for (q.first(); !q.eof(); q.next())
            names << q.asString(QStringLiteral("ADI"));
        return names;
    };
    EXPECT_EQ(found(QStringLiteral("50%")), QStringList({"Fiyat 50% indirim"}));
    EXPECT_EQ(found(QStringLiteral("_")), QStringList({"a_b"}));
    EXPECT_EQ(found(QStringLiteral("O'NEIL")), QStringList({"O'NEIL SHOP"}));
}
