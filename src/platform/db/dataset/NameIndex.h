#pragma once
// Names to slots in constant time, matching as QString::compare(..., Qt::CaseInsensitive) does: a hash of
// the case-folded name (Unicode simple case folding, per code point) finds the candidates, the
// case-insensitive comparison decides. Looking up folds nothing into a new string.
#include <QString>
#include <QStringView>

#include <vector>

namespace db {

class NameIndex {
public:
    void clear();
    // The first slot added under a name is kept; a later equal name is ignored (false).
    bool add(const QString& name, int slot);
    // -1 when no name matches.
    int find(QStringView name) const;

private:
    int find(QStringView name, size_t hash) const;
    struct Entry {
        QString name;
        int slot;
        size_t hash;
    };
    void rehash(size_t buckets);

    std::vector<Entry> entries_;
    std::vector<int> buckets_;   // index into entries_, -1 when free; a power of two long
};

} // namespace db
