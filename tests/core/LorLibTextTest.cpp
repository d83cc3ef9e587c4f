/*
 * Tests CheckFieldText's three modes through a table of field cases, then the LIKE helpers.
 * escapeLikeText and LikeContainsPattern are checked first for the pattern text they build, then
 * through text::collateLike for what that pattern matches. The default escape character shows as
 * '!' in the expected strings.
 */
#include "core/LorLibText.h"

#include "platform/text/TurkishText.h"

#include <gtest/gtest.h>

using core::CheckFieldText;

namespace {

// Each message follows the caption in double quotes with the caption's first '&' dropped, so an
// expected refusal is built as quote, caption, quote and one of these texts.
const QString kRequired = QStringLiteral(" alanı boş olamaz.Kontrol ediniz.");
const QString kInvalid = QStringLiteral(" alanında geçersiz karakter var.Kontrol ediniz.");

// One CheckFieldText call: a non-empty requiredMark selects required mode, escape selects escape
// mode, and neither selects check mode; expected is the returned text, empty when the field passes
// in required or check mode.
struct FieldCase {
    QString text;
    QString caption;
    QString requiredMark;
    bool escape;
    QString expected;
};

} // namespace

TEST(CheckFieldText, RequiredEscapeAndCheckModes)
{
    const FieldCase cases[] = {
        // Escape mode doubles "%" and "'".
        {"50%'A", "&Bul", "", true, "50%%''A"},
        {"Antalya Çarşı", "Bul", "", true, "Antalya Çarşı"},
        {"''%%", "Bul", "", true, "''''%%%%"},
        {"", "Bul", "", true, ""},
        // Required mode: blanks and control characters only count as empty.
        {"   ", "&Adı", "*", false, "\"Adı\"" + kRequired},
        {"\t\r\n\x01", "Adı", "*", false, "\"Adı\"" + kRequired},
        {"", "Kodu ", "*", true, "\"Kodu \"" + kRequired},   // required mode comes before escape mode
        {" x ", "Adı", "*", false, ""},
        {"50%", "Adı", "*", false, ""},
        // Check mode.
        {"O'NEIL", "&Adı", "", false, "\"Adı\"" + kInvalid},
        {"50%", "Tutar", "", false, "\"Tutar\"" + kInvalid},
        {"Özgür", "Adı", "", false, ""},
        // Only the first "&" of the caption goes.
        {"'", "A&&B", "", false, "\"A&B\"" + kInvalid},
        {"'", "Ad&ı&", "", false, "\"Adı&\"" + kInvalid},
    };
    // The failing case's text, caption, mark and flag are streamed, since the table rows carry no
    // labels.
    for (const FieldCase& c : cases)
        EXPECT_EQ(CheckFieldText(c.text, c.caption, c.requiredMark, c.escape), c.expected)
            << '"' << c.text.toStdString() << "\" caption " << c.caption.toStdString() << " required \""
            << c.requiredMark.toStdString() << "\" escape " << c.escape;
}

TEST(LikeContainsPattern, EscapesEveryWildcardAndTheEscapeCharacter)
{
    EXPECT_EQ(core::escapeLikeText(QStringLiteral("50% a_b [x] wow! O'NEIL")),
              QStringLiteral("50!% a!_b ![x] wow!! O'NEIL"));
    // With '\' as the escape, the backslash itself is doubled and '%' is prefixed, so a\b% becomes
    // a\\b\%.
    EXPECT_EQ(core::escapeLikeText(QStringLiteral("a\\b%"), QLatin1Char('\\')), QStringLiteral("a\\\\b\\%"));
    EXPECT_EQ(core::LikeContainsPattern(QStringLiteral("5_")), QStringLiteral("%5!_%"));
    // An empty text still gives the two wildcards, which the table below shows matching any value.
    EXPECT_EQ(core::LikeContainsPattern(QString()), QStringLiteral("%%"));
}

TEST(LikeContainsPattern, TypedTextMatchesItselfOnlyUnderTheCollationsLike)
{
    const struct {
        const char* typed;
        const char* value;
        bool matches;
    } cases[] = {
        {"50%", "Fiyat 50% indirim", true},  {"50%", "Fiyat 500 indirim", false},
        {"a_b", "xa_bx", true},              {"a_b", "axb", false},
        {"[ab]", "x[ab]", true},             {"[ab]", "a", false},
        {"!", "wow!", true},                 {"!", "wow", false},
        {"!%", "a!%b", true},                {"!%", "a!b", false},
        {"O'NEIL", "O'NEIL SHOP", true},     {"%", "abc", false},
        {"ist", "İSTANBUL", true},           {"", "anything", true},
    };
    // Each typed text becomes a contains-pattern matched under the collation: a literal wildcard
    // must match only itself, so 50% must not match 500, while ist matches İSTANBUL under the
    // collation's case rules.
    for (const auto& c : cases) {
        const QString pattern = core::LikeContainsPattern(QString::fromUtf8(c.typed));
        EXPECT_EQ(text::collateLike(QString::fromUtf8(c.value), pattern, core::kLikeEscape), c.matches)
            << "typed \"" << c.typed << "\" value \"" << c.value << '"';
    }
}
