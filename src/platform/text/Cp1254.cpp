/*
 * Converts between code page 1254 bytes and QString, one byte per character. Decoding maps each
 * byte through a fixed function, and encoding looks characters at or above 0x80 up in a table
 * built once by inverting that function over bytes 0x80 to 0xFF.
 */
#include "platform/text/Cp1254.h"

#include <QHash>

namespace text {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the bytes the code page leaves undefined.
constexpr char16_t kHigh80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178,
};

char16_t toUnicode(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F) {
        const char16_t c = kHigh80[b - 0x80];
        // A byte left undefined decodes to the code point of its own number, which is what makes
        // the round trip byte-exact.
        return c ? c : char16_t(b);
    }
    switch (b) {
    case 0xD0: return 0x011E; // Ğ
    case 0xDD: return 0x0130; // İ
    case 0xDE: return 0x015E; // Ş
    case 0xF0: return 0x011F; // ğ
    case 0xFD: return 0x0131; // ı
    case 0xFE: return 0x015F; // ş
    default: return char16_t(b); // the rest matches Latin-1
    }
}

const QHash<char16_t, char>& reverseTable()
{
    // Built on the first call; C++ runs the initialisation of a function-local static once, even
    // with concurrent callers.
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int b = 0x80; b <= 0xFF; ++b)
            t.insert(toUnicode(static_cast<unsigned char>(b)), static_cast<char>(b));
        return t;
    }();
    return table;
}

} // namespace

QString decodeCp1254(const char* data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = QChar(toUnicode(static_cast<unsigned char>(data[i])));
    return out;
}

QString decodeCp1254(const QByteArray& bytes)
{
    return decodeCp1254(bytes.constData(), bytes.size());
}

QByteArray encodeCp1254(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    const auto& table = reverseTable();
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // Characters below 0x80 are the same byte in both, so they skip the lookup.
        if (u < 0x80) {
            out.append(static_cast<char>(u));
            continue;
        }
        const auto it = table.constFind(u);
        out.append(it != table.constEnd() ? it.value() : '?');
    }
    return out;
}

} // namespace text
