#include "platform/db/dataset/NameIndex.h"

namespace db {

namespace {

// Equal under a case-insensitive comparison gives equal hashes: each code point is folded as the comparison
// folds it (a surrogate pair as one code point, a lone surrogate as it is).
size_t foldedHash(QLatin1String name)
{
    // Latin-1 has no surrogates: each character is one code point, folded as the comparison folds it.
    size_t h = 14695981039346656037ull;
    for (const char c : name) {
        const char16_t u = char16_t(uchar(c));
        const char32_t folded = u < 0x80 ? (u >= 'A' && u <= 'Z' ? char32_t(u + ('a' - 'A')) : char32_t(u))
                                         : QChar::toCaseFolded(char32_t(u));
        h = (h ^ folded) * 1099511628211ull;
    }
    return h;
}

size_t foldedHash(QStringView name)
{
    size_t h = 14695981039346656037ull;
    const auto mix = [&h](char32_t c) { h = (h ^ c) * 1099511628211ull; };
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = name[i].unicode();
        if (u < 0x80) {
            mix(u >= 'A' && u <= 'Z' ? char32_t(u + ('a' - 'A')) : char32_t(u));
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(name[i + 1].unicode())) {
            mix(QChar::toCaseFolded(QChar::surrogateToUcs4(u, name[i + 1].unicode())));
            ++i;
        } else {
            mix(QChar::toCaseFolded(char32_t(u)));
        }
    }
    return h;
}

} // namespace

void NameIndex::clear()
{
    entries_.clear();
    buckets_.clear();
    remembered_.fill({});
}

bool NameIndex::add(const QString& name, int slot)
{
    const size_t hash = foldedHash(name);
    if (findEntry(QStringView(name), hash) >= 0)
        return false;
    entries_.push_back({name, slot, hash});
    if (entries_.size() * 2 > buckets_.size()) {
        rehash(std::max<size_t>(16, buckets_.size() * 2));
        return true;
    }
    size_t i = entries_.back().hash & (buckets_.size() - 1);
    while (buckets_[i] >= 0)
        i = (i + 1) & (buckets_.size() - 1);
    buckets_[i] = int(entries_.size()) - 1;
    return true;
}

void NameIndex::rehash(size_t buckets)
{
    buckets_.assign(buckets, -1);
    for (size_t e = 0; e < entries_.size(); ++e) {
        size_t i = entries_[e].hash & (buckets - 1);
        while (buckets_[i] >= 0)
            i = (i + 1) & (buckets - 1);
        buckets_[i] = int(e);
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
    if (buckets_.empty())
        return -1;
    const auto at = reinterpret_cast<quintptr>(name.data());
    Remembered& r = remembered_[((at >> 3) ^ (at >> 11)) & (kRemembered - 1)];
    if (r.characters == name.data() && name == entries_[size_t(r.entry)].name)
        return entries_[size_t(r.entry)].slot;
    const int e = findEntry(name, foldedHash(name));
    if (e < 0)
        return -1;
    r = {name.data(), e};
    return entries_[size_t(e)].slot;
}

template <class View>
int NameIndex::findEntry(View name, size_t h) const
{
    if (buckets_.empty())
        return -1;
    for (size_t i = h & (buckets_.size() - 1);; i = (i + 1) & (buckets_.size() - 1)) {
        const int e = buckets_[i];
        if (e < 0)
            return -1;
        const Entry& entry = entries_[size_t(e)];
        if (entry.hash == h && (name == entry.name || QStringView(entry.name).compare(name, Qt::CaseInsensitive) == 0))
            return e;
    }
}

} // namespace db
