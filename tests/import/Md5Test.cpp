#include "import/Md5.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

using import::MD5Hex;
using import::MD5PadToWords;

namespace {

// Qt's own MD5 serves as an independent oracle for inputs outside the RFC's suite.
QString oracle(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

struct RfcCase {
    const char* text;
    const char* digest;
};

const RfcCase kRfc1321Suite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

} // namespace

TEST(Md5, ReproducesTheRfc1321SuiteInLowerCase)
{
    for (const RfcCase& c : kRfc1321Suite)
        EXPECT_EQ(MD5Hex(QByteArray(c.text)), QString::fromLatin1(c.digest)) << "text: \"" << c.text << '"';
}

TEST(Md5, PaddingFillsOneOrTwoBlocksAroundTheBlockEdge)
{
    const struct {
        int length;
        std::size_t blocks;
    } cases[] = {{0, 1}, {55, 1}, {56, 2}, {63, 2}, {64, 2}, {65, 2}, {119, 2}, {120, 3}};
    for (const auto& c : cases) {
        const QByteArray text(c.length, 'x');
        const std::vector<std::uint32_t> words = MD5PadToWords(text);
        ASSERT_EQ(words.size(), c.blocks * 16) << "length " << c.length;
        // 0x80 right after the last byte, the bit count in the last word but one, the last word zero.
        EXPECT_EQ((words[std::size_t(c.length / 4)] >> (8 * (c.length % 4))) & 0xffu, 0x80u) << c.length;
        EXPECT_EQ(words[words.size() - 2], std::uint32_t(c.length) * 8u) << c.length;
        EXPECT_EQ(words.back(), 0u) << c.length;
        EXPECT_EQ(MD5Hex(text), oracle(text)) << "length " << c.length;
    }
}

TEST(Md5, BytesArePackedFromTheLowestUp)
{
    const std::vector<std::uint32_t> words = MD5PadToWords(QByteArray("\x01\x02\x03\x04\x05", 5));
    EXPECT_EQ(words[0], 0x04030201u);
    EXPECT_EQ(words[1], 0x00008005u);
    EXPECT_EQ(import::WordToHex(0x04030201u), QStringLiteral("01020304"));
    EXPECT_EQ(import::WordToHex(0xa1b2c3d4u), QStringLiteral("d4c3b2a1"));
}

TEST(Md5, DigestsEveryByteValueAsItStands)
{
    // Report files are 8-bit code-page text or UTF-8: bytes above 127 are digested unchanged.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(MD5Hex(all), oracle(all));
    const QByteArray turkish("\xDE\xFD\xF0\xDD\xFE\xD0 \xc4\xb1\xc5\x9f");   // cp1254 and UTF-8 letters
    EXPECT_EQ(MD5Hex(turkish), oracle(turkish));
}

TEST(Md5, LineEndsAreDigestedAsTheyAre)
{
    const QByteArray crlf("Exc Date: 12 DEC 24\r\nGuide: ALI\r\n");
    const QByteArray lf("Exc Date: 12 DEC 24\nGuide: ALI\n");
    EXPECT_NE(MD5Hex(crlf), MD5Hex(lf));
    EXPECT_EQ(MD5Hex(crlf), oracle(crlf));
    EXPECT_EQ(MD5Hex(lf), oracle(lf));
}

TEST(Md5, RefusesTextsOf512MiBOrMoreAndDigestsTheLargestAllowed)
{
    QByteArray text(import::kMd5MaxInputBytes - 1, 'z');
    // At this length the 32-bit bit count still holds the full length: the digest is the true one.
    EXPECT_EQ(MD5Hex(text), oracle(text));
    text.append('z');
    try {
        MD5Hex(text);
        FAIL() << "a text of 512 MiB was digested";
    } catch (const import::Md5InputTooLarge& e) {
        EXPECT_NE(std::string(e.what()).find("536870912"), std::string::npos) << e.what();
    }
}
