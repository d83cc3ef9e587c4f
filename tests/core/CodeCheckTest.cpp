// CheckCode: every kind through its dialog, a blank code, an unknown kind, letter case, special
// characters, and the dialog's remembered search state that applies before the exact match.
#include "LookupTestFixture.h"

#include "core/CodeCheck.h"
#include "platform/db/DbError.h"
#include "support/CaseName.h"

#include <QApplication>

using core::CheckCode;
using core::TCodeControl;
using lookuptest::LookupDb;

namespace {

struct CodeCase {
    int kind;
    const char* code;
    const char* name;
    bool missing;
};

void PrintTo(const CodeCase& c, std::ostream* os)
{
    *os << "kind " << c.kind << " code '" << c.code << "'";
}

const CodeCase kCodes[] = {
    {0, "R02", "Ayşe Yılmaz", false},
    {2, "NORD", "Nordreisen", false},
    {3, "AVRUPA", "Operatör Grubu", false},
    {4, "ALN", "Alanya", false},
    {5, "DOĞU", "Bölge Grubu", false},
    {6, "O03", "Çamlık Park", false},
    {8, "KAP", "Kapadokya", false},
    {18, "S02", "İsmail Kılıç", false},
    {43, "M02", "Deri Dünyası", false},
    {44, "YER", "Yerli Grup", false},
    // Codes that LIKE or a spliced statement would misread.
    {2, "O'N", "O'Neil Travel", false},
    {2, "50%", "Yüzde Elli Tur", false},
    {2, "A_B", "Alt Çizgili", false},
    {2, "[X]", "Köşeli Ayraç", false},
    {2, "5_%", "", true},
    // Not there, in another letter case, with blanks around, partly typed.
    {0, "R09", "", true},
    {4, "aln", "", true},
    {5, "doğu", "", true},
    {43, " M02", "", true},
    {3, "AVR", "", true},
    {44, "YE", "", true},
    // An unknown kind.
    {1, "ABC", "", true},
    {7, "ALN", "", true},
};

class EveryCodeKind : public LookupDb, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(EveryCodeKind, FindsTheCodeExactlyWithItsName)
{
    const CodeCase& c = GetParam();
    const TCodeControl r = CheckCode(c.kind, QString::fromUtf8(c.code));
    EXPECT_EQ(r.Code, QString::fromUtf8(c.code));
    EXPECT_EQ(r.Name, QString::fromUtf8(c.name));
    EXPECT_EQ(r.Missing, c.missing);
}

INSTANTIATE_TEST_SUITE_P(CodeCheck, EveryCodeKind, ::testing::ValuesIn(kCodes), [](const auto& info) {
    return "Kind" + std::to_string(info.param.kind) + "_" + testsupport::nameOf(info.param.code);
});

TEST_F(LookupDb, BlankCodeIsNotMissingAndNeedsNoLookup)
{
    dm.MSConnection.execute(QStringLiteral("drop table Bolge"));   // a lookup would fail now
    for (const QString& blank : {QString(), QStringLiteral("  "), QStringLiteral("\t ")}) {
        const TCodeControl r = CheckCode(4, blank);
        EXPECT_EQ(r.Code, QString());
        EXPECT_EQ(r.Name, QString());
        EXPECT_FALSE(r.Missing);
    }
    EXPECT_THROW(CheckCode(4, QStringLiteral("ALN")), db::DbError);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());   // the failed check freed its dialog
}

TEST_F(LookupDb, CodeCheckShowsNothingAndStoresNothing)
{
    EXPECT_FALSE(CheckCode(43, QStringLiteral("M01")).Missing);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    EXPECT_TRUE(ini().readSectionValues(QStringLiteral("MagazaRehForm")).isEmpty());
    EXPECT_TRUE(ini().readSectionValues(QStringLiteral("MagRehGrid")).isEmpty());
}

TEST_F(LookupDb, RememberedSearchStateAppliesBeforeTheMatch)
{
    // "İçinde Ara." remembered on the name column: the drivers keep that column, so a code that does not
    // occur in its driver's name is missing; the stores search their code column and find theirs.
    ini().writeString(QStringLiteral("SoforRehForm"), QStringLiteral("SoforFldKodu"), QStringLiteral("Adi"));
    ini().writeString(QStringLiteral("SoforGrid"), QStringLiteral("AraChk"), QStringLiteral("1"));
    ini().writeString(QStringLiteral("MagazaRehForm"), QStringLiteral("MagazaFldKodu"), QStringLiteral("Adi"));
    ini().writeString(QStringLiteral("MagRehGrid"), QStringLiteral("AraChk"), QStringLiteral("1"));
    EXPECT_TRUE(CheckCode(18, QStringLiteral("S02")).Missing);
    EXPECT_FALSE(CheckCode(43, QStringLiteral("M02")).Missing);

    ini().writeString(QStringLiteral("SoforRehForm"), QStringLiteral("SoforFldKodu"), QStringLiteral("Kodu"));
    const TCodeControl driver = CheckCode(18, QStringLiteral("S02"));
    EXPECT_FALSE(driver.Missing);
    EXPECT_EQ(driver.Name, QStringLiteral("İsmail Kılıç"));
}

TEST_F(LookupDb, CodesOutsideThePermittedRegionsAreMissing)
{
    dm.RegionList = QStringLiteral("'ALN'");
    EXPECT_FALSE(CheckCode(4, QStringLiteral("ALN")).Missing);
    EXPECT_TRUE(CheckCode(4, QStringLiteral("KEM")).Missing);
    EXPECT_FALSE(CheckCode(43, QStringLiteral("M01")).Missing);
    EXPECT_TRUE(CheckCode(43, QStringLiteral("M03")).Missing);
    EXPECT_FALSE(CheckCode(5, QStringLiteral("DOĞU")).Missing);
    EXPECT_TRUE(CheckCode(5, QStringLiteral("BATI")).Missing);
    EXPECT_FALSE(CheckCode(2, QStringLiteral("NORD")).Missing);   // no region clause
}

} // namespace
