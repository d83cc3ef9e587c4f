#pragma once
// MD5 message digest (RFC 1321) of an 8-bit text, as the import's registry of files and batch headers keys
// them. The text's bytes are digested as they stand: no conversion, no terminator, line ends untouched.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace import {

// The padding carries the bit count as a 32-bit value, so only texts shorter than this are digested.
inline constexpr qsizetype kMd5MaxInputBytes = qsizetype(512) * 1024 * 1024;

// Thrown for a text of kMd5MaxInputBytes or more, which this digest would get wrong.
class Md5InputTooLarge : public std::length_error {
public:
    explicit Md5InputTooLarge(qsizetype size);
};

// Throws Md5InputTooLarge for a text of `length` bytes that this digest would get wrong.
void MD5CheckLength(qsizetype length);

// The digest as 32 lower-case hexadecimal characters. The text is read a block of 64 bytes at a time, in
// place: only its padded end is built apart.
QString MD5Hex(const QByteArray& text);

// The padded message: ((L + 8) div 64 + 1) * 16 words, the bytes packed four to a word from the lowest
// byte up, 0x80 after the last byte, the bit count in the last word but one.
std::vector<std::uint32_t> MD5PadToWords(const QByteArray& text);

// The word's four bytes from the lowest up, each as two hexadecimal digits, high digit first.
QString WordToHex(std::uint32_t value);

} // namespace import
