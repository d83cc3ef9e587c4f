// Finding rows: locate (moves) and lookup (does not).
#include "platform/db/dataset/DataSet.h"

#include "platform/db/dataset/DataSetEvents.h"
#include "platform/db/dataset/FieldValue.h"

namespace db {

namespace {

// The names of "A;B;C"; one name is taken as it is.
QStringList keyNames(const QString& keyFields)
{
    // A text without ';' gives one name, or none if it is empty. Otherwise empty parts are
    // skipped, so "A;;B" gives A and B. Names are not trimmed here.
    if (!keyFields.contains(QLatin1Char(';')))
        return keyFields.isEmpty() ? QStringList() : QStringList{keyFields};
    return keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace

// Each name is trimmed and resolved through slotOf, and an unknown name throws. A slot past the
// fields belongs to an extra column with no field, and its key compares as a String.
DataSet::KeyColumns DataSet::keyColumns(const QStringList& names) const
{
    KeyColumns keys;
    for (const QString& raw : names) {
        const QString name = raw.trimmed();
        const int slot = slotOf(name);
        if (slot < 0)
            throw usageError(QStringLiteral("Field '%1' not found").arg(name));
        keys.push_back({slot, slot < fieldCount() ? field(slot).type() : FieldType::String});
    }
    return keys;
}

// A linear scan that returns the first row where every key matches, or -1. value() reads null for
// a slot past a short row. With no keys, row 0 matches.
int DataSet::matchingRow(const KeyColumns& keys, const QVariant* values, LocateOptions options) const
{
    for (int r = 0; r < rows_.size(); ++r) {
        bool all = true;
        for (qsizetype k = 0; k < keys.size() && all; ++k) {
            const QVariant stored = rows_[r].value(keys[k].slot);
            all = locateMatches(stored, keys[k].type, values[k], options.caseInsensitive, options.partialKey);
        }
        if (all)
            return r;
    }
    return -1;
}

bool DataSet::locate(const QString& keyFields, const QVariantList& values, LocateOptions options)
{
    requireActive(*this);
    checkBrowseMode();
    const QStringList names = keyNames(keyFields);
    // The number of values must equal the number of names: "A;B" with one value throws.
    if (names.size() != values.size())
        throw usageError(QStringLiteral("Locate on '%1' needs %2 values").arg(keyFields).arg(names.size()));
    const KeyColumns keys = keyColumns(names);
    // beforeScroll fires even when nothing is found. A miss then leaves the current row and
    // eof/bof as they were and fires no afterScroll.
    fire(beforeScroll, *this);
    const int found = matchingRow(keys, values.constData(), LocateOptions{options});
    if (found < 0)
        return false;
    current_ = found;
    eof_ = bof_ = false;
    notify(DataChange::Scrolled);
    fire(afterScroll, *this);
    return true;
}

// Unlike locate, this never moves the current row. It returns null for a closed dataset, a count
// mismatch or no match. An unknown key field still throws from keyColumns.
QVariant DataSet::lookup(const QString& keyFields, const QVariantList& values, const QString& resultField) const
{
    if (!isActive())
        return {};
    const QStringList names = keyNames(keyFields);
    if (names.size() != values.size())
        return {};
    const int found = lookupRow(keyColumns(names), values.constData());
    if (found < 0)
        return {};
    return rowValue(rows_[found], resultField);
}

QVariant DataSet::lookupResolved(Field::LookupSlots& plan, const LookupSpec& spec, const QVariant* values,
                                 qsizetype count) const
{
    if (!isActive())
        return {};
    // The resolved plan holds while it was made for this dataset at its current slots version. A
    // count mismatch returns null without caching anything.
    if (plan.target != this || plan.targetVersion != slotsVersion_) {
        const QStringList names = keyNames(spec.lookupKeyFields);
        if (names.size() != count)
            return {};
        plan.targetKeys = keyColumns(names);
        plan.resultSlot = slotOf(spec.resultField);
        plan.target = this;
        plan.targetVersion = slotsVersion_;
    }
    const int found = lookupRow(plan.targetKeys, values);
    if (found < 0)
        return {};
    // A result field missing from this dataset throws only once a row matches.
    if (plan.resultSlot < 0)
        throw usageError(QStringLiteral("Field '%1' not found").arg(spec.resultField));
    return rows_[found].value(plan.resultSlot);
}

// Only one non-null QString key on a String data field can use the index. Any other key, or an
// index that answers -2, falls back to the scan.
int DataSet::lookupRow(const KeyColumns& keys, const QVariant* values) const
{
    // A code looked up in a text field (the name of a code, read for every row shown): through an index.
    if (keys.size() == 1 && keys[0].type == FieldType::String && keys[0].slot < fieldCount()
        && field(keys[0].slot).kind() == FieldKind::Data && values[0].metaType().id() == QMetaType::QString
        && !values[0].isNull()) {
        const int found = indexedRow(keys[0].slot, *static_cast<const QString*>(values[0].constData()));
        if (found != -2)
            return found;
    }
    return matchingRow(keys, values, LocateOptions{});
}

// Returns the first row holding `key`, or -1 if none, or -2 when the index cannot serve. It is
// rebuilt when the slot or rowsVersion_ changes.
int DataSet::indexedRow(int slot, const QString& key) const
{
    LookupIndex& index = lookupIndex_;
    if (index.slot != slot || index.rowsVersion != rowsVersion_) {
        index.slot = slot;
        index.rowsVersion = rowsVersion_;
        index.textsOnly = true;
        index.firstRow.clear();
        // From the last row to the first, so that an earlier row of the same text is the one kept.
        for (int r = int(rows_.size()) - 1; r >= 0; --r) {
            if (slot >= rows_[r].size()) {
                // A row too short for the slot, or a non-text value, makes the whole index
                // unusable. It is cleared and every lookup answers -2 until the rows change.
                index.textsOnly = false;
                break;
            }
            const QVariant& v = rows_[r].at(slot);
            if (!v.isValid() || v.isNull())
                continue;   // matches no text
            if (v.metaType().id() != QMetaType::QString) {
                index.textsOnly = false;
                break;
            }
            index.firstRow.insert(*static_cast<const QString*>(v.constData()), r);
        }
        if (!index.textsOnly)
            index.firstRow.clear();
    }
    if (!index.textsOnly)
        return -2;
    return index.firstRow.value(key, -1);
}

} // namespace db
