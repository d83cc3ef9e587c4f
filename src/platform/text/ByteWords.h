#pragma once
// Byte scans eight bytes at a time: a text is read a 64-bit word at a time until a word holds a byte of
// interest, which is then found byte by byte.
#include <cstdint>
#include <cstring>

namespace text {

// The eight bytes at `bytes` as one word, in the machine's order (the tests below hold in any order).
inline std::uint64_t wordAt(const char* bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Whether one of the word's bytes is `c`: a zero byte in word ^ c...c (exact, not an estimate).
inline bool wordHasByte(std::uint64_t word, unsigned char c)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    const std::uint64_t x = word ^ (ones * c);
    return ((x - ones) & ~x & highs) != 0;
}

// Whether one of the word's bytes is above 127.
inline bool wordHasHighByte(std::uint64_t word)
{
    return (word & 0x8080808080808080u) != 0;
}

} // namespace text
