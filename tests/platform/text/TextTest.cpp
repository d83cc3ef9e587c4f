#include "platform/text/Cp1254.h"
#include "platform/text/TurkishText.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>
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

// The engine's collation compares the UTF-8 bytes it stores; it must order and equate exactly as the
// comparison of the decoded texts does.
int signOf(int r)
{
    return (r > 0) - (r < 0);
}

TEST(Collation, Utf8BytesCompareAsTheirTexts)
{
    struct Case { const char* a; const char* b; int sign; };
    const Case cases[] = {
        {"i", "İ", 0},         {"ı", "I", 0},          {"i", "I", 1},          {"ı", "i", -1},
        {"I", "İ", -1},        {"ı", "İ", -1},         {"iI", "İı", 0},        {"Iİ", "ıi", 0},
        {"kilim", "KİLİM", 0}, {"kılıç", "KILIÇ", 0},  {"kilim", "KILIM", 1},  {"Ilık", "ılık", 0},
        {"Âli", "ali", 1},     {"Âli", "âli", 0},      {"Âli", "Alm", -1},     {"é", "E", 1},
        {"é", "è", 1},         {"ç", "c", 1},          {"ç", "d", -1},         {"ü", "Ü", 0},
        {"ab ", "ab", 0},      {"ab  ", "AB", 0},      {"ğ  ", "Ğ", 0},        {" ab", "ab", -1},
        {"ab\t", "ab", 1},     {"", "   ", 0},         {"", "a", -1},          {"Şile ", "şile", 0},
        {"Ali", "Alİ", 0},     {"Ali", "Alı", 1},      {"Alıx", "Aliy", -1},   {"OP1", "OP1", 0},
        {"OP1 Ş", "OP1 S", 1}, {"Şa", "Sz", 1},        {"a-b", "ab", 1},       {"a-ş", "aş", 1},
        {"ç-a", "c-a", 1},     {"It's", "İts", -1},    {"Ωmega", "zeta", 1},   {"9", "ı", -1},
        // A hyphen or apostrophe where the other text has ended, its trailing blanks not counted.
        {"", "-", -1},         {"", "'", -1},          {"  ", "'", -1},        {"abc", "abc-", -1},
        {"abc ", "abc-", -1},  {"ab-c ", "abc-", 1},  {"ş ", "ş'", -1},       {"ab-", "ab  ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const QByteArray a(c.a), b(c.b);
        EXPECT_EQ(signOf(collateCompare(QString::fromUtf8(a), QString::fromUtf8(b))), c.sign);
        EXPECT_EQ(signOf(collateCompareUtf8(a, b)), c.sign);
        EXPECT_EQ(signOf(collateCompareUtf8(b, a)), -c.sign);
    }
}

TEST(Collation, Utf8BytesAgreeWithDecodedTextsOnAnyBytes)
{
    // Pieces that meet at random: ASCII, Turkish and accented letters, hyphen, apostrophe, blanks, a
    // byte-order mark, characters outside the basic plane and bytes that are no UTF-8 at all.
    const QByteArray pieces[] = {
        "a", "A", "i", "I", "z", "0", "9", " ", "  ", "-", "'", ".", "_", "\t", QByteArray("\0", 1),
        "b", "B", "Z", "OP1", "op", "~", "|", "+", "a-", "-a", "A'",
        "İ", "ı", "ş", "Ş", "ğ", "Ç", "ö", "Ü", "â", "Â", "é", "Ǻ", "€", "Ω", "\xEF\xBB\xBF", "😀",
        "\xC3", "\x80", "\xFF", "\xE2\x82", "\xF0\x9F\x98", "\xED\xA0\x80", "\xC0\xAF",
    };
    const int n = int(std::size(pieces));
    std::vector<QByteArray> texts = {QByteArray()};
    unsigned state = 12345;
    const auto next = [&state] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7FFF; };
    for (int t = 0; t < 400; ++t) {
        QByteArray text;
        const unsigned length = next() % 7;
        for (unsigned k = 0; k < length; ++k)
            text += pieces[next() % unsigned(n)];
        texts.push_back(text);
        // A near twin, so that many pairs differ late or only in case, accents or blanks.
        QByteArray twin = text;
        twin += pieces[next() % unsigned(n)];
        texts.push_back(twin);
    }
    for (const QByteArray& a : texts) {
        for (const QByteArray& b : texts) {
            const int expected = signOf(collateCompare(QString::fromUtf8(a), QString::fromUtf8(b)));
            ASSERT_EQ(signOf(collateCompareUtf8(a, b)), expected) << a.toHex().toStdString() << " vs "
                                                                  << b.toHex().toStdString();
        }
    }
    // Longer than the stack buffers.
    const QByteArray longA = QByteArray("ş").repeated(400) + "a";
    const QByteArray longB = QByteArray("Ş").repeated(400) + "B";
    EXPECT_EQ(signOf(collateCompareUtf8(longA, longB)), -1);
    EXPECT_EQ(collateCompareUtf8(longA, QByteArray("Ş").repeated(400) + "A  "), 0);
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
