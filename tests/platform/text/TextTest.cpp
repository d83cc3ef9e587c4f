#include "platform/text/Cp1254.h"
#include "platform/text/TurkishText.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <gtest/gtest.h>

using namespace text;

TEST(Cp1254, TurkishLettersAndRoundTripOfEveryByte)
{
    const QByteArray turkish("\xD0\xDD\xDE\xF0\xFD\xFE\xC7\xE7\xD6\xF6\xDC\xFC\x80", 13);
    EXPECT_EQ(decodeCp1254(turkish), QString::fromUtf8("ĞİŞğışÇçÖöÜü€"));

    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(encodeCp1254(decodeCp1254(all)), all);
    EXPECT_EQ(encodeCp1254(QString::fromUtf8("Ж")), QByteArray("?"));
}

TEST(Collation, CaseTrailingBlanksAndTurkishLetters)
{
    struct Case { const char* a; const char* b; int sign; };
    const Case cases[] = {
        {"istanbul", "İSTANBUL", 0},
        {"ırmak", "IRMAK", 0},
        {"istanbul", "ISTANBUL", 1},  // i pairs with İ, not with I
        {"ANTALYA  ", "antalya", 0},
        {" antalya", "antalya", -1},  // leading blanks count
        {"Çanakkale", "Denizli", -1},
        {"Cide", "Çanakkale", -1},
        {"ışık", "iğne", -1},         // ı before i
        {"Şile", "Sinop", 1},
        {"abc", "abcd", -1},
        {"Kâzım", "KÂZIM", 0},        // accents are no case
        {"Kâzım", "Kazım", 1},        // the accent decides only between otherwise equal texts
        {"Kâzım", "Kemal", -1},       // ... and nothing before them
        {"co-op", "coop", 1},         // hyphen and apostrophe likewise
        {"co-op", "cook", 1},
        {"It's", "Its", 1},
        {"Ali-Veli", "Alim", 1},
    };
    for (const Case& c : cases) {
        const int r = collateCompare(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(Collation, SortsPunctuationDigitsLettersAndAccentsAsTheServer)
{
    const char* const sorted[] = {
        "!x", "#1", "(a)", "_a", "+a", "=a", "0", "10", "9", "a", "A.B", "Âli", "AZ", "A-Z", "Cem", "Çetin",
        "Ilgaz", "İnci", "Kaan", "Kazım", "Kâzım", "Kemal", "Zeki", "Ωmega",
    };
    QStringList texts;
    for (const char* t : sorted)
        texts << QString::fromUtf8(t);
    const QStringList expected = texts;
    std::reverse(texts.begin(), texts.end());
    std::rotate(texts.begin(), texts.begin() + 7, texts.end());
    std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) { return collateCompare(a, b) < 0; });
    EXPECT_EQ(texts, expected);
}

TEST(Collation, Like)
{
    struct Case { const char* value; const char* pattern; char escape; bool match; };
    const Case cases[] = {
        {"KAPADOKYA TURU", "kapa%", 0, true},
        {"kapadokya", "%DOK%", 0, true},
        {"istanbul", "İST%", 0, true},
        {"abc   ", "abc", 0, true},      // trailing blanks of the value ignored
        {"abc", "abc ", 0, false},       // those of the pattern are not
        {"a1c", "a_c", 0, true},
        {"ac", "a_c", 0, false},
        {"b", "[abc]", 0, true},
        {"d", "[^abc]", 0, true},
        {"m", "[a-f]", 0, false},
        {"50%", "50!%", '!', true},
        {"500", "50!%", '!', false},
        {"a_b", "a!_b", '!', true},
        {"axb", "a!_b", '!', false},
        {"[x", "[x", 0, true},            // unclosed set is a plain character
        {"", "%", 0, true},
        {"abcabd", "%abd", 0, true},      // the % must give back what it took
        {"aXbXc", "a%b%c", 0, true},
        {"aXbXd", "a%b%c", 0, false},
        {"ab", "a%%b", 0, true},
        {"xyz", "%_z", 0, true},
        {"z", "%_z", 0, false},
        {"a%b", "%!%%", '!', true},
        {"ab", "%!%%", '!', false},
        {"abc", "abc%", 0, true},
        {"â", "[a-c]", 0, true},          // an accented letter is in its base letter's range
        {"ç", "[a-c]", 0, false},         // a Turkish letter is a letter of its own
        {"Kâzım", "K_Z%", 0, true},
        // An escaped letter compares as any letter does: without case, by the Turkish rules.
        {"istanbul", "!İST%", '!', true},
        {"Istanbul", "!İST%", '!', false},
        {"ışık", "!IŞIK", '!', true},
        {"kapadokya", "!Kapa%", '!', true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(collateLike(QString::fromUtf8(c.value), QString::fromUtf8(c.pattern),
                              c.escape ? QChar(c.escape) : QChar()),
                  c.match)
            << c.value << " LIKE " << c.pattern;
    }
}

TEST(Collation, LikeWithManyWildcardsStaysFast)
{
    // Trying every split of every % takes hours on this; one row of a LIKE must not.
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(collateLike(QString(200, QLatin1Char('a')), QStringLiteral("%a%a%a%a%a%a%a%a%a%a%b"), QChar()));
    EXPECT_TRUE(collateLike(QString(200, QLatin1Char('a')) + u'b', QStringLiteral("%a%a%a%a%a%a%a%a%a%a%b"), QChar()));
    EXPECT_LT(timer.elapsed(), 2000);
}
