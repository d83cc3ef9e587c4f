#include "platform/text/TurkishText.h"

namespace text {
namespace {

QStringView trimTrailingBlanks(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return s.first(n);
}

// Sort weight of an upper-cased letter: the Turkish letters follow their Latin base letter.
int weight(QChar upper)
{
    const char16_t u = upper.unicode();
    auto after = [](char16_t base) { return int(base) * 4 + 2; };
    switch (u) {
    case 0x00C7: return after(u'C');  // Ç
    case 0x011E: return after(u'G');  // Ğ
    case u'I': return int(u'H') * 4 + 2; // dotless I sorts before dotted İ
    case 0x0130: return int(u'I') * 4;   // İ takes the place of I
    case 0x00D6: return after(u'O');  // Ö
    case 0x015E: return after(u'S');  // Ş
    case 0x00DC: return after(u'U');  // Ü
    default: return u < 0x80 ? int(u) * 4 : 0x80 * 4 + int(u);
    }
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
    a = trimTrailingBlanks(a);
    b = trimTrailingBlanks(b);
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int wa = weight(turkishUpper(a[i]));
        const int wb = weight(turkishUpper(b[i]));
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool collateEqual(QStringView a, QStringView b)
{
    return collateCompare(a, b) == 0;
}

namespace {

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
            const int w = weight(turkishUpper(c));
            if (w >= weight(turkishUpper(lo)) && w <= weight(turkishUpper(hi)))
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
