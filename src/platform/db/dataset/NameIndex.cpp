#include "platform/db/dataset/NameIndex.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace db {

namespace {

// Equal under a case-insensitive comparison gives equal hashes: the hash is one of the sequence of folded code
// points, each code point folded as the comparison folds it (a surrogate pair as one code point, a lone
// surrogate as it is). The folded code points are taken four at a time into one word (each to 16 bits), so
// that a run of four ASCII characters, the common case, is checked, folded and mixed in a few operations
// rather than one character at a time; any other character goes through the same word one code point at a
// time, so that both ways give the same hash.
class FoldedHash {
public:
    void add(char32_t folded)
    {
        block_ |= quint64((folded ^ (folded >> 16)) & 0xffff) << (16 * filled_);
        ++count_;
        if (++filled_ == 4)
            mixBlock();
    }
    // Up to four code points at once, when no code point is waiting: `count` UTF-16 units in 16-bit lanes,
    // the first in the lowest, the lanes beyond them 0; false (and nothing taken) unless all are ASCII.
    bool addAscii(quint64 lanes, int count)
    {
        if (filled_ != 0 || (lanes & 0xff80ff80ff80ff80ull) != 0)
            return false;
        // Per lane: bit 7 of c + 0x3f is set from 'A' on, bit 7 of c + 0x25 from 'Z' + 1 on; the letters
        // between get 0x20 (their bit 5 is clear).
        const quint64 fromA = lanes + 0x003f003f003f003full;
        const quint64 afterZ = lanes + 0x0025002500250025ull;
        block_ = lanes | ((fromA & ~afterZ & 0x0080008000800080ull) >> 2);
        count_ += quint64(count);
        mixBlock();
        return true;
    }
    size_t value()
    {
        if (filled_ != 0)
            mixBlock();
        quint64 h = hash_ ^ count_;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return size_t(h);
    }

private:
    void mixBlock()
    {
        hash_ = (hash_ ^ block_) * 0x9e3779b97f4a7c15ull;
        hash_ ^= hash_ >> 29;
        block_ = 0;
        filled_ = 0;
    }
    quint64 hash_ = 14695981039346656037ull;
    quint64 block_ = 0;
    quint64 count_ = 0;
    int filled_ = 0;
};

char32_t foldedAscii(char16_t u)
{
    return u >= 'A' && u <= 'Z' ? char32_t(u + ('a' - 'A')) : char32_t(u);
}

size_t foldedHash(QLatin1String name)
{
    // Latin-1 has no surrogates: each character is one code point.
    FoldedHash h;
    const char* c = name.data();
    const qsizetype n = name.size();
    qsizetype i = 0;
    while (i < n) {
        const int run = int(std::min<qsizetype>(4, n - i));
        quint64 lanes = 0;
        if (run == 4) {
            quint32 four;
            memcpy(&four, c + i, 4);
            lanes = qFromLittleEndian(four);
            lanes = (lanes | (lanes << 16)) & 0x0000ffff0000ffffull;
            lanes = (lanes | (lanes << 8)) & 0x00ff00ff00ff00ffull;
        } else {
            for (int k = 0; k < run; ++k)
                lanes |= quint64(uchar(c[i + k])) << (16 * k);
        }
        if (h.addAscii(lanes, run)) {
            i += run;
            continue;
        }
        const char16_t u = char16_t(uchar(c[i++]));
        h.add(u < 0x80 ? foldedAscii(u) : QChar::toCaseFolded(char32_t(u)));
    }
    return h.value();
}

size_t foldedHash(QStringView name)
{
    FoldedHash h;
    const char16_t* c = name.utf16();
    const qsizetype n = name.size();
    qsizetype i = 0;
    while (i < n) {
        const int run = int(std::min<qsizetype>(4, n - i));
        quint64 lanes = 0;
        if (run == 4) {
            memcpy(&lanes, c + i, 8);
            lanes = qFromLittleEndian(lanes);
        } else {
            for (int k = 0; k < run; ++k)
                lanes |= quint64(c[i + k]) << (16 * k);
        }
        if (h.addAscii(lanes, run)) {
            i += run;
            continue;
        }
        const char16_t u = c[i++];
        if (u < 0x80)
            h.add(foldedAscii(u));
        else if (QChar::isHighSurrogate(u) && i < n && QChar::isLowSurrogate(c[i]))
            h.add(QChar::toCaseFolded(QChar::surrogateToUcs4(u, c[i++])));
        else
            h.add(QChar::toCaseFolded(char32_t(u)));
    }
    return h.value();
}

// Whether `name` is exactly `own`, of the same length: the very characters of `own` (a field's name asked for
// by the field) are found equal without comparing them; a name written in the program is compared here
// character by character, cheaper for a short name than through the general comparison.
bool sameName(QStringView name, const QString& own)
{
    return name.data() == own.constData() || name == own;
}

bool sameName(QLatin1String name, const QString& own)
{
    const char* a = name.data();
    const char16_t* b = QStringView(own).utf16();
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (char16_t(uchar(a[i])) != b[i])
            return false;
    }
    return true;
}

} // namespace

void NameIndex::clear()
{
    if (table_ && table_.use_count() == 1) {
        table_->entries.clear();   // kept with its room, to be filled again
        table_->buckets.clear();
    } else {
        table_.reset();
    }
}

NameIndex::Table& NameIndex::writableTable()
{
    if (!table_)
        table_ = std::make_shared<Table>();
    else if (table_.use_count() > 1)
        table_ = std::make_shared<Table>(*table_);
    return *table_;
}

bool NameIndex::add(const QString& name, int slot)
{
    if (!remembered_)
        remembered_ = std::make_shared<RememberedTable>();
    const size_t hash = foldedHash(name);
    if (findEntry(QStringView(name), hash) >= 0)
        return false;
    Table& t = writableTable();
    t.entries.push_back({name, slot, hash});
    if (t.entries.size() * 2 > t.buckets.size()) {
        rehash(t, std::max<size_t>(16, t.buckets.size() * 2));
        return true;
    }
    size_t i = t.entries.back().hash & (t.buckets.size() - 1);
    while (t.buckets[i] >= 0)
        i = (i + 1) & (t.buckets.size() - 1);
    t.buckets[i] = int(t.entries.size()) - 1;
    return true;
}

void NameIndex::rehash(Table& table, size_t buckets)
{
    table.buckets.assign(buckets, -1);
    for (size_t e = 0; e < table.entries.size(); ++e) {
        size_t i = table.entries[e].hash & (buckets - 1);
        while (table.buckets[i] >= 0)
            i = (i + 1) & (buckets - 1);
        table.buckets[i] = int(e);
    }
}

int NameIndex::find(QStringView name) const
{
    return findRemembered(name);
}

int NameIndex::find(QLatin1String name) const
{
    return findRemembered(name);
}

template <class View>
int NameIndex::findRemembered(View name) const
{
    if (!table_ || table_->buckets.empty())
        return -1;
    const std::vector<Entry>& entries = table_->entries;
    // The address in the upper 48 bits, the entry + 1 in the lower 16 (0: none).
    const quint64 key = quint64(reinterpret_cast<quintptr>(name.data())) << 16;
    std::atomic<quint64>& place = (*remembered_)[size_t((key * 0x9e3779b97f4a7c15ull) >> 56)];
    const quint64 word = place.load(std::memory_order_relaxed);
    if ((word & ~quint64(0xffff)) == key) {
        const size_t e = size_t(word & 0xffff) - 1;
        if (e < entries.size()) {
            const Entry& entry = entries[e];
            if (name.size() == entry.name.size() && sameName(name, entry.name))
                return entry.slot;
        }
    }
    const int e = findEntry(name, foldedHash(name));
    if (e < 0)
        return -1;
    if (e < 0xffff)
        place.store(key | quint64(e + 1), std::memory_order_relaxed);
    return entries[size_t(e)].slot;
}

template <class View>
int NameIndex::findEntry(View name, size_t h) const
{
    if (!table_ || table_->buckets.empty())
        return -1;
    const std::vector<int>& buckets = table_->buckets;
    for (size_t i = h & (buckets.size() - 1);; i = (i + 1) & (buckets.size() - 1)) {
        const int e = buckets[i];
        if (e < 0)
            return -1;
        const Entry& entry = table_->entries[size_t(e)];
        if (entry.hash == h
            && ((name.size() == entry.name.size() && sameName(name, entry.name))
                || QStringView(entry.name).compare(name, Qt::CaseInsensitive) == 0))
            return e;
    }
}

} // namespace db
