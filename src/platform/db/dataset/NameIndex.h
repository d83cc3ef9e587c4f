#pragma once
// Names to slots in constant time, matching as QString::compare(..., Qt::CaseInsensitive) does: a hash of
// the case-folded name (Unicode simple case folding, per code point) finds the candidates, the
// case-insensitive comparison decides. Looking up folds nothing into a new string; a name asked for again
// from the same characters (a literal) is found without hashing.
#include <QString>
#include <QLatin1String>
#include <QStringView>

#include <array>
#include <vector>

namespace db {

class NameIndex {
public:
    void clear();
    // The first slot added under a name is kept; a later equal name is ignored (false).
    bool add(const QString& name, int slot);
    // -1 when no name matches.
    int find(QStringView name) const;
    int find(QLatin1String name) const;   // a name written in the program, without making a QString of it

private:
    // The entry of the name, or -1.
    template <class View>
    int findEntry(View name, size_t hash) const;
    template <class View>
    int findRemembered(View name) const;
    struct Entry {
        QString name;
        int slot;
        size_t hash;
    };
    void rehash(size_t buckets);

    std::vector<Entry> entries_;
    std::vector<int> buckets_;   // index into entries_, -1 when free; a power of two long
    // The entries of the names last found, by where the characters of the name asked for are: a program asks
    // again and again with the same literal names, found again here without hashing them. A name whose
    // characters are there now is compared with the entry's all the same (another text may have taken their
    // place), and only an exact match counts.
    struct Remembered {
        const void* characters = nullptr;
        int entry = -1;
    };
    static constexpr size_t kRemembered = 64;
    mutable std::array<Remembered, kRemembered> remembered_{};
};

} // namespace db
