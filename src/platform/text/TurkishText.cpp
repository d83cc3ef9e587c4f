#include "platform/text/TurkishText.h"

#include <QStringDecoder>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <vector>

namespace text {
namespace {

template <class View>
View trimTrailingBlanks(View s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.first(n);
}

// The collation's sort key of one character. The order, as the server's Turkish collation sorts:
// - hyphen and apostrophe first; they are left out of the comparison of the other characters and only
//   decide between texts that are otherwise the same ("coop" before "co-op", both beside "cook");
// - control characters, then the other punctuation and symbols (ASCII in the order below, the rest by code),
//   then digits, then letters, then everything else by code;
// - letters ignore case by Turkish rules; Ç, Ğ, Ö, Ş, Ü follow their base letter, dotless I comes before
//   dotted İ; another accented letter takes its base letter's place, and its accent only decides between texts
//   whose letters are otherwise the same (Kaan < Kâzım < Kemal; Kazım < Kâzım). An accented i is the dotted one.
struct SortKey {
    int primary = 0;
    int accent = 0;           // 0: none; else the combining marks of the letter's decomposition
    bool ignorable = false;   // hyphen, apostrophe
};

constexpr int controlBase = 0x10;
constexpr int symbolBase = 0x100;
constexpr int otherSymbolBase = 0x1000;
constexpr int digitBase = 0x20000;
constexpr int letterBase = 0x30000;
constexpr int otherBase = 0x40000;

// ASCII punctuation and symbols in the collation's order (hyphen and apostrophe are placed before them).
constexpr char16_t asciiSymbols[] = u" !\"#$%&()*,./:;?@[\\]^_`{|}~+<=>";

int letterWeight(char16_t upperBase, bool after)
{
    return letterBase + int(upperBase - u'A') * 4 + (after ? 2 : 0);
}

SortKey keyOf(QChar c)
{
    const QChar u = turkishUpper(c);
    const char16_t code = u.unicode();
    SortKey k;
    switch (code) {
    case u'\'':
        return {symbolBase - 2, 0, true};
    case u'-':
        return {symbolBase - 1, 0, true};
    case 0x00C7: k.primary = letterWeight(u'C', true); return k;   // Ç
    case 0x011E: k.primary = letterWeight(u'G', true); return k;   // Ğ
    case u'I': k.primary = letterWeight(u'H', true); return k;     // dotless I sorts before dotted İ
    case 0x0130: k.primary = letterWeight(u'I', false); return k;  // İ takes the place of I
    case 0x00D6: k.primary = letterWeight(u'O', true); return k;   // Ö
    case 0x015E: k.primary = letterWeight(u'S', true); return k;   // Ş
    case 0x00DC: k.primary = letterWeight(u'U', true); return k;   // Ü
    default:
        break;
    }
    if (code < 0x20) {
        k.primary = controlBase + code;
        return k;
    }
    if (code < 0x80) {
        for (int i = 0; asciiSymbols[i]; ++i) {
            if (asciiSymbols[i] == code) {
                k.primary = symbolBase + i;
                return k;
            }
        }
        if (code >= u'0' && code <= u'9')
            k.primary = digitBase + (code - u'0');
        else if (code >= u'A' && code <= u'Z')
            k.primary = letterWeight(code, false);
        else
            k.primary = otherBase + code;   // DEL
        return k;
    }
    if (u.decompositionTag() == QChar::Canonical) {
        // The base letter and its marks: Â -> A + circumflex; several levels (Ǻ -> Å + acute -> A + ring + acute)
        QString d = u.decomposition();
        while (d.size() > 0 && d[0].decompositionTag() == QChar::Canonical)
            d = d[0].decomposition() + d.mid(1);
        const char16_t base = d.size() > 1 ? d[0].toUpper().unicode() : 0;
        if (base >= u'A' && base <= u'Z') {
            // The marks in order, as one number (two marks at most in Latin letters).
            int accent = 0;
            for (qsizetype i = 1; i < d.size() && i < 3; ++i)
                accent = accent * 0x400 + (d[i].unicode() & 0x3FF) + 1;
            k.primary = letterWeight(base, false);   // for I: the place of dotted İ
            k.accent = accent;
            return k;
        }
    }
    if (u.isPunct() || u.isSymbol() || u.isSpace())
        k.primary = otherSymbolBase + code;
    else
        k.primary = otherBase + code;
    return k;
}

// Keys of every UTF-16 code unit, built once.
const SortKey* keyTable()
{
    static const std::vector<SortKey> table = [] {
        std::vector<SortKey> t(0x10000);
        for (int i = 0; i < 0x10000; ++i)
            t[size_t(i)] = keyOf(QChar(char16_t(i)));
        return t;
    }();
    return table.data();
}

const SortKey& sortKey(QChar c)
{
    return keyTable()[c.unicode()];
}

int sign(int d)
{
    return (d > 0) - (d < 0);
}

char16_t codeOf(QChar c) { return c.unicode(); }
char16_t codeOf(QLatin1Char c) { return c.unicode(); }

// The comparison of two texts without their trailing blanks, on UTF-16 text (QStringView) or on ASCII text
// (QLatin1StringView over bytes that are all below 0x80, which are the same characters).
template <class View>
int compareTrimmed(View a, View b)
{
    const SortKey* const keys = keyTable();
    const auto key = [keys](auto c) -> const SortKey& { return keys[codeOf(c)]; };
    bool ignorableSeen = false;
    // The next character at or after i that is not left out of the first comparisons; the size when none.
    const auto nextCounted = [&](View s, qsizetype i) {
        while (i < s.size() && key(s[i]).ignorable) {
            ignorableSeen = true;
            ++i;
        }
        return i;
    };
    const auto nextIgnorable = [&](View s, qsizetype i) {
        while (i < s.size() && !key(s[i]).ignorable)
            ++i;
        return i;
    };

    // First the characters' places (hyphens and apostrophes left out), noting the first difference of accents.
    int accentOrder = 0;
    qsizetype i = nextCounted(a, 0), j = nextCounted(b, 0);
    while (i < a.size() && j < b.size()) {
        const SortKey& ka = key(a[i]);
        const SortKey& kb = key(b[j]);
        if (ka.primary != kb.primary)
            return sign(ka.primary - kb.primary);
        if (accentOrder == 0)
            accentOrder = sign(ka.accent - kb.accent);
        i = nextCounted(a, i + 1);
        j = nextCounted(b, j + 1);
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    if (accentOrder != 0 || !ignorableSeen)
        return accentOrder;
    // Then hyphens and apostrophes: a text without one at a place sorts before a text with one there.
    i = nextIgnorable(a, 0);
    j = nextIgnorable(b, 0);
    while (i < a.size() || j < b.size()) {
        if (i != j)
            return i > j ? -1 : 1;
        // The same place, where one text has ended (its trailing blanks are not compared): it has none there.
        if (i == a.size())
            return -1;
        if (j == b.size())
            return 1;
        const int d = key(a[i]).primary - key(b[j]).primary;
        if (d != 0)
            return sign(d);
        i = nextIgnorable(a, i + 1);
        j = nextIgnorable(b, j + 1);
    }
    return 0;
}

bool isAscii(QByteArrayView s)
{
    for (const char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// The order of the ASCII characters as one small rank each (the rank of their sort key's place; ASCII
// characters have no accents), and which of them are left out of the first comparison.
struct AsciiOrder {
    unsigned char rank[128];
    bool ignorable[128];
};

const AsciiOrder& asciiOrder()
{
    static const AsciiOrder order = [] {
        const SortKey* const keys = keyTable();
        std::vector<int> places;
        for (int c = 0; c < 128; ++c)
            places.push_back(keys[c].primary);
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
        AsciiOrder o{};
        for (int c = 0; c < 128; ++c) {
            o.rank[c] = static_cast<unsigned char>(std::lower_bound(places.begin(), places.end(), keys[c].primary)
                                                   - places.begin());
            o.ignorable[c] = keys[c].ignorable;
        }
        return o;
    }();
    return order;
}

constexpr int kUndecided = 2;

// The comparison of two texts without their trailing blanks when the bytes up to their first difference
// decide it alone: ASCII up to there, and neither character there a hyphen or apostrophe (left out of the
// first comparison, the two would no longer stand at the same place). When one text is the other's start,
// the rest of the longer must be ASCII without hyphen or apostrophe. Else kUndecided.
int compareAsciiStart(QByteArrayView a, QByteArrayView b)
{
    const AsciiOrder& order = asciiOrder();
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca == cb) {
            if (ca >= 0x80)
                return kUndecided;
            continue;
        }
        if ((ca | cb) >= 0x80)
            return kUndecided;
        if (order.rank[ca] == order.rank[cb])
            continue;   // the same letter in another case
        if (order.ignorable[ca] || order.ignorable[cb])
            return kUndecided;
        return order.rank[ca] < order.rank[cb] ? -1 : 1;
    }
    const QByteArrayView rest = a.size() > common ? a.sliced(common) : b.sliced(common);
    for (const char c : rest) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || order.ignorable[u])
            return kUndecided;
    }
    // Hyphens and apostrophes of the common start stand at the same places in both, with the same characters.
    return a.size() == b.size() ? 0 : (a.size() > b.size() ? 1 : -1);
}

// UTF-8 decoded as QString::fromUtf8 decodes it (a byte-order mark at the start left out, a bad sequence
// replaced), into a buffer on the stack for all but long texts.
using Utf16Buffer = QVarLengthArray<QChar, 256>;

QStringView decodeUtf8(QByteArrayView utf8, Utf16Buffer& buffer)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    buffer.resize(decoder.requiredSpace(utf8.size()));
    const QChar* end = decoder.appendToBuffer(buffer.data(), utf8);
    return QStringView(buffer.data(), end - buffer.data());
}

} // namespace

QChar turkishUpper(QChar c)
{
    if (c == QLatin1Char('i'))
        return QChar(0x0130);
    if (c == QChar(0x0131))
        return QLatin1Char('I');
    return c.toUpper();
}

QString turkishUpper(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        c = turkishUpper(c);
    return out;
}

QString turkishLower(const QString& s)
{
    QString out = s;
    for (QChar& c : out) {
        if (c == QLatin1Char('I'))
            c = QChar(0x0131);
        else if (c == QChar(0x0130))
            c = QLatin1Char('i');
        else
            c = c.toLower();
    }
    return out;
}

int collateCompare(QStringView a, QStringView b)
{
    return compareTrimmed(trimTrailingBlanks(a), trimTrailingBlanks(b));
}

namespace {

// The comparison of two texts without their trailing blanks that their ASCII start does not decide.
[[gnu::noinline]] int compareUtf8Trimmed(QByteArrayView a, QByteArrayView b)
{
    if (a.size() == b.size() && std::memcmp(a.data(), b.data(), size_t(a.size())) == 0)
        return 0;   // the same bytes are the same text
    if (isAscii(a) && isAscii(b))
        return compareTrimmed(QLatin1StringView(a), QLatin1StringView(b));
    Utf16Buffer bufferA, bufferB;
    return compareTrimmed(decodeUtf8(a, bufferA), decodeUtf8(b, bufferB));
}

} // namespace

int collateCompareUtf8(QByteArrayView a, QByteArrayView b)
{
    // A blank is one byte in UTF-8 and never part of a longer sequence: the trailing ones go before decoding.
    a = trimTrailingBlanks(a);
    b = trimTrailingBlanks(b);
    // Most texts the engine compares are ASCII, or differ in an ASCII start: decided there, without the
    // decoding and its buffers.
    if (const int start = compareAsciiStart(a, b); start != kUndecided)
        return start;
    return compareUtf8Trimmed(a, b);
}

bool collateEqual(QStringView a, QStringView b)
{
    return collateCompare(a, b) == 0;
}

namespace {

// The order of two single characters, as in a range [a-z]: by place, then accent.
int characterOrder(QChar a, QChar b)
{
    const SortKey& ka = sortKey(a);
    const SortKey& kb = sortKey(b);
    return ka.primary != kb.primary ? sign(ka.primary - kb.primary) : sign(ka.accent - kb.accent);
}

bool sameLetter(QChar a, QChar b)
{
    return turkishUpper(a) == turkishUpper(b);
}

// Matches a bracket set starting at pattern[p] == '['; returns the index after ']' or -1 when the set is
// not closed (then '[' is an ordinary character).
qsizetype matchSet(QStringView pattern, qsizetype p, QChar c, bool& matched)
{
    qsizetype i = p + 1;
    bool negate = false;
    if (i < pattern.size() && pattern[i] == QLatin1Char('^')) {
        negate = true;
        ++i;
    }
    bool found = false;
    bool first = true;
    while (i < pattern.size() && (first || pattern[i] != QLatin1Char(']'))) {
        first = false;
        const QChar lo = pattern[i];
        if (i + 2 < pattern.size() && pattern[i + 1] == QLatin1Char('-') && pattern[i + 2] != QLatin1Char(']')) {
            const QChar hi = pattern[i + 2];
            if (characterOrder(c, lo) >= 0 && characterOrder(c, hi) <= 0)
                found = true;
            i += 3;
        } else {
            if (sameLetter(lo, c))
                found = true;
            ++i;
        }
    }
    if (i >= pattern.size())
        return -1;
    matched = found != negate;
    return i + 1;
}

// Matches one character of the value against the pattern element at pattern[pi] (an escaped character, '_',
// a bracket set or a plain character); gives the index after the element, or -1 when it does not match.
qsizetype matchOne(QStringView pattern, qsizetype pi, QChar c, QChar escape)
{
    const QChar pc = pattern[pi];
    if (!escape.isNull() && pc == escape && pi + 1 < pattern.size())
        return sameLetter(c, pattern[pi + 1]) ? pi + 2 : -1;
    if (pc == QLatin1Char('_'))
        return pi + 1;
    if (pc == QLatin1Char('[')) {
        bool matched = false;
        const qsizetype next = matchSet(pattern, pi, c, matched);
        if (next >= 0)
            return matched ? next : -1;
    }
    return sameLetter(c, pc) ? pi + 1 : -1;
}

bool isWildcard(QStringView pattern, qsizetype pi, QChar escape)
{
    return pattern[pi] == QLatin1Char('%') && !(pattern[pi] == escape && pi + 1 < pattern.size());
}

// Every element other than '%' matches exactly one character, so on a mismatch it is enough to let the last
// '%' take one more character and go on from there: time stays within value length x pattern length, where
// trying every split of every '%' grows exponentially with their number.
bool likeMatch(QStringView v, QStringView pattern, QChar escape)
{
    qsizetype vi = 0, pi = 0;
    qsizetype afterWildcard = -1, resumeAt = 0;
    while (vi < v.size()) {
        if (pi < pattern.size() && isWildcard(pattern, pi, escape)) {
            while (pi < pattern.size() && isWildcard(pattern, pi, escape))
                ++pi;
            afterWildcard = pi;
            resumeAt = vi;
            continue;
        }
        const qsizetype next = pi < pattern.size() ? matchOne(pattern, pi, v[vi], escape) : -1;
        if (next >= 0) {
            pi = next;
            ++vi;
        } else if (afterWildcard >= 0) {
            pi = afterWildcard;
            vi = ++resumeAt;
        } else {
            return false;
        }
    }
    while (pi < pattern.size() && isWildcard(pattern, pi, escape))
        ++pi;
    return pi == pattern.size();
}

} // namespace

bool collateLike(QStringView value, QStringView pattern, QChar escape)
{
    return likeMatch(trimTrailingBlanks(value), pattern, escape);
}

} // namespace text
