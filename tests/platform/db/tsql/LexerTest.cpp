// Tokens of T-SQL text: one row per kind of token the program's statements hold.
#include "platform/db/tsql/Lexer.h"
#include "platform/db/tsql/Tsql.h"

#include <gtest/gtest.h>

namespace {

using tsql::detail::TokKind;

// Gives the short label for each token kind, used in the rows' expected strings; the empty result
// after the switch covers values outside the enum.
QString kindName(TokKind k)
{
    switch (k) {
    case TokKind::Word: return QStringLiteral("word");
    case TokKind::QuotedName: return QStringLiteral("name");
    case TokKind::String: return QStringLiteral("string");
    case TokKind::Number: return QStringLiteral("number");
    case TokKind::Variable: return QStringLiteral("var");
    case TokKind::SysVariable: return QStringLiteral("sysvar");
    case TokKind::TempName: return QStringLiteral("temp");
    case TokKind::Param: return QStringLiteral("param");
    case TokKind::Op: return QStringLiteral("op");
    case TokKind::End: return QStringLiteral("end");
    }
    return {};
}

// "kind:value" of every token but the end
QString tokens(const QString& text)
{
    QStringList out;
    for (const auto& t : tsql::detail::tokenize(text)) {
        // The End token holds only trailing blanks or comments in its lead, so it is left out of
        // the compared text.
        if (t.kind != TokKind::End)
            out << kindName(t.kind) + u':' + t.value;
    }
    return out.join(u' ');
}

// One case: the test name, the T-SQL text to tokenize and the expected space-joined "kind:value"
// tokens.
struct Row {
    const char* name;
    const char* text;
    const char* tokens;
};

// On failure gtest prints a case through this overload, showing only its name instead of raw
// bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// For example, "12update" splits into number 12 and word update, and "]]" inside brackets yields a
// single "]".
const Row rows[] = {
    {"BracketedAndQuotedNames", "[dbo].[Type]]x] \"a\"\"b\"", "name:dbo op:. name:Type]x name:a\"b"},
    {"StringsWithDoubledQuotes", "'O''Neil' N'Çağ''ı' ''", "string:O'Neil string:Çağ'ı string:"},
    {"CommentsAreNotTokens", "a -- :NotAParam 'x\n/* b /* nested */ :Nor */ c", "word:a word:c"},
    {"DashesInsideAString", "'a--b' 1", "string:a--b number:1"},
    {"Variables", "@prm @@identity", "var:prm sysvar:identity"},
    {"TempNames", "#tmp ##global tempdb..#x", "temp:#tmp temp:##global word:tempdb op:. op:. temp:#x"},
    {"ProgramParameters", ":Tur=:OLD_Adi", "param:Tur op:= param:OLD_Adi"},
    {"NumberGluedToKeyword", "= 12update 1.5e3 .5 2else", "op:= number:12 word:update number:1.5e3 number:.5 number:2 word:else"},
    {"Operators", "a<>b!=c!<d>=e+=1", "word:a op:<> word:b op:!= word:c op:!< word:d op:>= word:e op:+= number:1"},
    {"TurkishLetters", "Müşteri.Adı", "word:Müşteri op:. word:Adı"},
};

class Tokens : public ::testing::TestWithParam<Row> {};

TEST_P(Tokens, AreRead)
{
    EXPECT_EQ(tokens(QString::fromUtf8(GetParam().text)).toStdString(), std::string(GetParam().tokens));
}

// The case name becomes the test name, as in Lexer/Tokens.AreRead/TempNames.
INSTANTIATE_TEST_SUITE_P(Lexer, Tokens, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// Whitespace and comments are not dropped: they are stored as the lead of the token that follows,
// and trailing ones as the lead of End, so "select", "1" and End make three tokens.
TEST(Lexer, KeepsWhitespaceAndCommentsAsTheLeadOfTheNextToken)
{
    const auto t = tsql::detail::tokenize(QStringLiteral("select  /* c */ 1 -- end"));
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[1].lead, QStringLiteral("  /* c */ "));
    EXPECT_EQ(t[2].kind, TokKind::End);
    EXPECT_EQ(t[2].lead, QStringLiteral(" -- end"));
}

// Each input is left open or holds a character the lexer does not know: an unclosed string,
// bracket or quoted name, a nested comment closed only once, "?" and "{".
TEST(Lexer, RejectsUnterminatedTextAndUnknownCharacters)
{
    for (const char* bad : {"'abc", "[abc", "\"abc", "/* a /* b */", "select ?", "select {fn now()}"})
        EXPECT_THROW(tsql::detail::tokenize(QString::fromUtf8(bad)), tsql::TranslateError) << bad;
}

}  // namespace
