// The reading of SQL texts out of C++ sources, on which the corpus check relies: a literal it misses or
// splits wrongly would let a statement of the program go unchecked.
#include "SourceTexts.h"

#include <gtest/gtest.h>

namespace {

using tsqltest::SourceLiteral;

// One source snippet and the literals stringLiterals must find in it, in order; the name also
// becomes the name of the generated test.
struct LiteralCase {
    const char* name;
    const char* source;
    // Pairs of expected line and expected text, compared index by index, so an extra or a missing
    // literal fails the size check before any text is compared.
    std::vector<std::pair<int, const char*>> literals;   // line, text
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const LiteralCase& c, std::ostream* os) { *os << c.name; }

const LiteralCase literalCases[] = {
    {"AdjacentLiteralsJoinAcrossLines", "q.setSql(QStringLiteral(\"select a \"\n    \"from t\"));",
     {{1, "select a from t"}}},
    {"ListItemsStaySeparate", "sqlLines({\"Select * from ShpMag\",\n \"Where Tur=:Tur\"});",
     {{1, "Select * from ShpMag"}, {2, "Where Tur=:Tur"}}},
    {"EscapesResolved", "s = \"a \\\"b\\\" \\\\ c\\nd\";", {{1, "a \"b\" \\ c\nd"}}},
    {"CommentsSkipped", "// \"select 1\"\n/* \"select 2\"\n */ x = \"select 3\"; // \"select 4\"", {{3, "select 3"}}},
    {"CharacterLiteralsAreNoStrings", "if (c == '\"' || c == '\\'') s = \"select 1\";", {{1, "select 1"}}},
    {"DigitSeparatorIsNoCharacterLiteral", "int n = 1'000; s = \"select 2\";", {{1, "select 2"}}},
    {"RawString", "s = R\"sql(select \"x\" from t)sql\";", {{1, "select \"x\" from t"}}},
    {"PrefixedLiteralsJoin", "s = u\"select \" u\"1\";", {{1, "select 1"}}},
};

class SourceLiterals : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(SourceLiterals, AreReadAsTheCompilerReadsThem)
{
    const LiteralCase& c = GetParam();
    const QVector<SourceLiteral> found = tsqltest::stringLiterals(QString::fromUtf8(c.source));
    // ASSERT rather than EXPECT because the loop below indexes found by the expected count and
    // would read past its end if fewer literals came back.
    ASSERT_EQ(found.size(), qsizetype(c.literals.size()));
    for (size_t i = 0; i < c.literals.size(); ++i) {
        // The streamed index tells which literal of the case differs.
        EXPECT_EQ(found[qsizetype(i)].line, c.literals[i].first) << i;
        EXPECT_EQ(found[qsizetype(i)].text.toStdString(), std::string(c.literals[i].second)) << i;
    }
}

// The lambda makes each case's name the test's name suffix, so names must be unique and made of
// letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Sources, SourceLiterals, ::testing::ValuesIn(literalCases),
                         [](const ::testing::TestParamInfo<LiteralCase>& info) { return std::string(info.param.name); });

TEST(SourceTexts, TellSqlFromOtherTexts)
{
    // These cover both ways a text qualifies: a leading clause word ("Select", "update",
    // "declare", "if"), with leading blanks allowed, or a comparison with a ":Name" parameter.
    const char* sql[] = {
        "Select * From Phone", " and Tur = :TurKod ", "Where Tur=:Tur ", "Order By Kodu", "Tarih = :srcTarih",
        "%1 like :%2 escape '%3'", " 0 < ( Select count(1) From TurArac where Arac =:srcArac) ", "update xImport set a = 1",
        "declare @prm int set @prm = :PartNumber", "if object_id('tempdb..#tmp') is not null drop table #tmp",
        ":EkTarih Between GirisTarihi and CikisTarihi",
    };
    for (const char* t : sql)
        EXPECT_TRUE(tsqltest::looksLikeSql(QString::fromUtf8(t))) << t;
    // "select", ":Name" and "Kodu" fail the more-than-one-word rule; the rest have several words,
    // but none starts with a clause word or compares with a parameter.
    const char* other[] = {
        "select", "Kayıt bulunamadı", "Tur kodu giriniz", ":Name", "dd/MM/yyyy", "%1 - %2", "Shop.INI", "Kodu",
    };
    for (const char* t : other)
        EXPECT_FALSE(tsqltest::looksLikeSql(QString::fromUtf8(t))) << t;
}

TEST(SourceTexts, FixedPartsAreTheTextAroundArgMarkers)
{
    // "%12" is read as one marker, not as "%1" followed by "2", so the last part is " = 1" with no
    // leading digit.
    EXPECT_EQ(tsqltest::fixedParts(QStringLiteral("Delete From %1 Where Tur=:Tur and %12 = 1")),
              (QStringList{QStringLiteral("Delete From "), QStringLiteral(" Where Tur=:Tur and "), QStringLiteral(" = 1")}));
    // A literal without markers comes back whole, as its single part.
    EXPECT_EQ(tsqltest::fixedParts(QStringLiteral("Select * From Tur")), QStringList{QStringLiteral("Select * From Tur")});
    EXPECT_EQ(tsqltest::withoutBlanks(QStringLiteral(" Select *\n\tFrom  Tur ")), QStringLiteral("Select*FromTur"));
}

}  // namespace

TEST(SourceTexts, WordsNotFromTheSourcesMarkAStaleText)
{
    // The parts are already without blanks, because wordsNotFrom compares them with the blank-free
    // text.
    const QSet<QString> parts{QStringLiteral("Select*FromMusteriWhereAdi="), QStringLiteral("andTurop=:Turop"),
                              QStringLiteral("IsNull(Unvan+'.','')+Adi")};
    const struct {
        const char* text;
        QStringList words;
    } cases[] = {
        {"Select * From Musteri Where Adi = 'Ayşe Kaya' and Turop = :Turop", {}},   // a filled-in value
        {"Select  *\n From Musteri Where Adi='X'", {}},
        {"Select * From Musteri Where Adi = 'X' and Operator = :Turop", {QStringLiteral("andOperator"), QStringLiteral("Turop")}},
        {"Select Unvan+'.'+Adi From Musteri", {QStringLiteral("SelectUnvan"), QStringLiteral("AdiFromMusteri")}},
        {"Select * From Musteri Where Adi = 12", {}},   // digits and signs are no words
    };
    // Traced for the third case: the blank-free text
    // "Select*FromMusteriWhereAdi='X'andOperator=:Turop", less the first part and the quoted 'X',
    // leaves "andOperator=:Turop", which splits into "andOperator" and "Turop" at the signs.
    for (const auto& c : cases)
        EXPECT_EQ(tsqltest::wordsNotFrom(QString::fromUtf8(c.text), parts), c.words) << c.text;
}
