#pragma once
// Names to slots in constant time, matching as QString::compare(..., Qt::CaseInsensitive) does: a hash of
// the case-folded name (Unicode simple case folding, per code point) finds the candidates, the
// case-insensitive comparison decides. Looking up folds nothing into a new string; a name asked for again
// from the same characters (a literal) is found without hashing.
#include <QString>
#include <QLatin1String>
#include <QStringView>

#include <array>
#include <atomic>
#include <memory>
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
    struct Table {
        std::vector<Entry> entries;
        std::vector<int> buckets;   // index into entries, -1 when free; a power of two long
    };
    static void rehash(Table& table, size_t buckets);
    // The table to add to: this index's own, copied first while other copies of the index share it.
    Table& writableTable();

    // Shared by the copies of an index until one of them changes: a dataset declared from a shared definition
    // takes the definition's names as they are, without copying each of them. Copies live on their own
    // datasets, possibly on other threads: a table once shared is never changed, only copied.
    std::shared_ptr<Table> table_;
    // The entries of the names last found, by where the characters of the name asked for are: a program asks
    // again and again with the same literal names, found again here without hashing them. The table is only
    // a guide: an entry found in it counts only when it is there and its name is exactly the name asked (the
    // characters may since hold another text), so that it may outlive a clear and is shared by the copies of
    // an index (the datasets declared from one shared definition, whose entries are the same), which may be
    // on different threads: each place is one word, the characters' address and the entry.
    static constexpr size_t kRemembered = 256;
    using RememberedTable = std::array<std::atomic<quint64>, kRemembered>;
    std::shared_ptr<RememberedTable> remembered_;
};

} // namespace db
