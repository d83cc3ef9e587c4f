#include "import/Md5.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>
#include <string>
#include <sys/mman.h>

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

TEST(Md5, PadsAndDigestsAroundTheBlockEdges)
{
    const struct {
        int length;
        std::size_t blocks;
    } cases[] = {{0, 1}, {1, 1}, {55, 1}, {56, 2}, {63, 2}, {64, 2}, {65, 2}, {119, 2}, {120, 3}, {127, 3}, {128, 3},
                 {129, 3}, {1000, 16}};
    for (const auto& c : cases) {
        // A different byte at every place within a block, so that a byte read at the wrong place shows.
        QByteArray text(c.length, Qt::Uninitialized);
        for (int i = 0; i < c.length; ++i)
            text[i] = char((i * 7 + 3) & 0xff);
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

// A mapping of `size` bytes that may not be read at all; it takes no memory.
class Unreadable {
public:
    explicit Unreadable(qsizetype size)
        : size_(std::size_t(size)), data_(mmap(nullptr, size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0))
    {
    }
    ~Unreadable()
    {
        if (data_ != MAP_FAILED)
            munmap(data_, size_);
    }
    Unreadable(const Unreadable&) = delete;
    Unreadable& operator=(const Unreadable&) = delete;
    bool ok() const { return data_ != MAP_FAILED; }
    QByteArray view(qsizetype size) const { return QByteArray::fromRawData(static_cast<const char*>(data_), size); }

private:
    std::size_t size_;
    void* data_;
};

// One byte short of 512 MiB the 32-bit bit count (0xfffffff8) still holds the whole length; at 512 MiB it would
// wrap to 0.
TEST(Md5, TakesTextsShorterThan512MiBOnly)
{
    EXPECT_NO_THROW(import::MD5CheckLength(0));
    EXPECT_NO_THROW(import::MD5CheckLength(import::kMd5MaxInputBytes - 1));
    EXPECT_THROW(import::MD5CheckLength(import::kMd5MaxInputBytes), import::Md5InputTooLarge);
    EXPECT_THROW(import::MD5CheckLength(import::kMd5MaxInputBytes + 1), import::Md5InputTooLarge);
}

TEST(Md5, RefusesTextsOf512MiBOrMoreBeforeReadingThem)
{
    // Not one byte of the text may be read: any access to this mapping ends the test program.
    const Unreadable unreadable(import::kMd5MaxInputBytes + 1);
    ASSERT_TRUE(unreadable.ok());
    for (const qsizetype size : {import::kMd5MaxInputBytes, import::kMd5MaxInputBytes + 1}) {
        const QByteArray text = unreadable.view(size);
        try {
            MD5Hex(text);
            ADD_FAILURE() << "a text of " << size << " bytes was digested";
        } catch (const import::Md5InputTooLarge& e) {
            EXPECT_NE(std::string(e.what()).find(std::to_string(size)), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("536870911"), std::string::npos) << e.what();
        }
        EXPECT_THROW(MD5PadToWords(text), import::Md5InputTooLarge) << size;
    }
}
