#include "import/Md5.h"

#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <utility>

namespace import {

namespace {

constexpr std::array<std::uint32_t, 64> kSineConstants = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Left-rotation amounts of the four rounds, four per round, repeated within the round.
constexpr std::array<int, 16> kShifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

constexpr std::uint32_t rotateLeft(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

constexpr std::uint32_t F(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & y) | (~x & z); }
constexpr std::uint32_t G(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & z) | (y & ~z); }
constexpr std::uint32_t H(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return x ^ y ^ z; }
constexpr std::uint32_t I(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return y ^ (x | ~z); }

// One of the 64 steps: a = b + ((a + f(b, c, d) + x + t) <<< s).
std::uint32_t MD5Step(std::uint32_t f, std::uint32_t a, std::uint32_t b, std::uint32_t x, std::uint32_t t, int s)
{
    return b + rotateLeft(a + f + x + t, s);
}

// Step i of a round: its function, its message word (from the round's start and stride) and its shift, all
// known when compiled.
template <std::uint32_t (*f)(std::uint32_t, std::uint32_t, std::uint32_t), int firstWord, int stride, int round, int i>
inline void stepOf(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d, const std::uint32_t* x)
{
    constexpr int step = round * 16 + i;
    const std::uint32_t next =
        MD5Step(f(b, c, d), a, b, x[(firstWord + stride * i) % 16], kSineConstants[step], kShifts[round * 4 + i % 4]);
    a = d;
    d = c;
    c = b;
    b = next;
}

// The sixteen steps of one round, written out one after the other (a report of megabytes is digested at once).
template <std::uint32_t (*f)(std::uint32_t, std::uint32_t, std::uint32_t), int firstWord, int stride, int round,
          int... i>
inline void roundSteps(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d, const std::uint32_t* x,
                       std::integer_sequence<int, i...>)
{
    (stepOf<f, firstWord, stride, round, i>(a, b, c, d, x), ...);
}

template <std::uint32_t (*f)(std::uint32_t, std::uint32_t, std::uint32_t), int firstWord, int stride, int round>
inline void roundOf(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d, const std::uint32_t* x)
{
    roundSteps<f, firstWord, stride, round>(a, b, c, d, x, std::make_integer_sequence<int, 16>());
}

void processBlock(std::array<std::uint32_t, 4>& state, const std::uint32_t* x)
{
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    roundOf<F, 0, 1, 0>(a, b, c, d, x);
    roundOf<G, 1, 5, 1>(a, b, c, d, x);
    roundOf<H, 5, 3, 2>(a, b, c, d, x);
    roundOf<I, 0, 7, 3>(a, b, c, d, x);
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

constexpr qsizetype kBlockBytes = 64;

const unsigned char* bytesOf(const QByteArray& text) { return reinterpret_cast<const unsigned char*>(text.constData()); }

// Sixteen words of 64 bytes, four to a word from the lowest byte up.
void packBlock(const unsigned char* bytes, std::uint32_t* words)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(words, bytes, 64);   // the machine's own order is this packing
        return;
    }
    for (int i = 0; i < 16; ++i)
        words[i] = std::uint32_t(bytes[4 * i]) | std::uint32_t(bytes[4 * i + 1]) << 8
                   | std::uint32_t(bytes[4 * i + 2]) << 16 | std::uint32_t(bytes[4 * i + 3]) << 24;
}

// The last one or two blocks of the padded message: the bytes after the text's last whole block, 0x80, zeros,
// and the text's bit count in the last word but one.
std::vector<std::uint32_t> paddedEnd(const QByteArray& text)
{
    const qsizetype length = text.size();
    const qsizetype whole = length / kBlockBytes * kBlockBytes;
    const qsizetype rest = length - whole;
    std::vector<std::uint32_t> words(rest + 8 < kBlockBytes ? 16 : 32, 0);
    for (qsizetype i = 0; i < rest; ++i)
        words[std::size_t(i / 4)] |= std::uint32_t(bytesOf(text)[whole + i]) << (8 * (i % 4));
    words[std::size_t(rest / 4)] |= std::uint32_t(0x80) << (8 * (rest % 4));
    words[words.size() - 2] = std::uint32_t(length) * 8u;
    return words;
}

} // namespace

Md5InputTooLarge::Md5InputTooLarge(qsizetype size)
    : std::length_error("MD5: the text of " + std::to_string(size) + " bytes is too large; at most "
                        + std::to_string(kMd5MaxInputBytes - 1) + " bytes can be digested")
{
}

void MD5CheckLength(qsizetype length)
{
    if (length >= kMd5MaxInputBytes)
        throw Md5InputTooLarge(length);
}

std::vector<std::uint32_t> MD5PadToWords(const QByteArray& text)
{
    MD5CheckLength(text.size());
    const qsizetype length = text.size();
    const qsizetype whole = length / kBlockBytes * kBlockBytes;
    std::vector<std::uint32_t> words(std::size_t(whole / 4));
    for (qsizetype at = 0; at < whole; at += kBlockBytes)
        packBlock(bytesOf(text) + at, words.data() + at / 4);
    const std::vector<std::uint32_t> last = paddedEnd(text);
    words.insert(words.end(), last.begin(), last.end());
    return words;
}

QString WordToHex(std::uint32_t value)
{
    static const char digits[] = "0123456789abcdef";
    QString hex;
    hex.reserve(8);
    for (int byte = 0; byte < 4; ++byte) {
        const unsigned b = (value >> (8 * byte)) & 0xffu;
        hex += QLatin1Char(digits[b >> 4]);
        hex += QLatin1Char(digits[b & 0xfu]);
    }
    return hex;
}

QString MD5Hex(const QByteArray& text)
{
    MD5CheckLength(text.size());   // before any byte is read
    const qsizetype whole = text.size() / kBlockBytes * kBlockBytes;
    std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    // The whole blocks are read from the text one at a time; only the padded end is built apart.
    std::array<std::uint32_t, 16> block{};
    for (qsizetype at = 0; at < whole; at += kBlockBytes) {
        packBlock(bytesOf(text) + at, block.data());
        processBlock(state, block.data());
    }
    const std::vector<std::uint32_t> last = paddedEnd(text);
    for (std::size_t at = 0; at < last.size(); at += 16)
        processBlock(state, last.data() + at);
    return WordToHex(state[0]) + WordToHex(state[1]) + WordToHex(state[2]) + WordToHex(state[3]);
}

} // namespace import
