// Reading: the columns of a reading mapped to their slots (worked out once per columns and fields, or taken
// from the datasets of the same shared declaration), and the rows read moved into them.
#include "platform/db/dataset/DataSet.h"

#include "platform/db/DbError.h"
#include "platform/db/dataset/DataSetEvents.h"
#include "platform/db/dataset/FieldValue.h"
#include "platform/db/dataset/SharedDeclaration.h"

namespace db {

void DataSet::loadResult(const QStringList& columns, QVector<Row> rows, const QStringList& declaredTypes)
{
    extraColumns_.clear();
    // Mostly the columns of the last reading, on the same fields: they go to the same slots. Otherwise a dataset
    // of a shared declaration takes the mapping another of them made for these columns.
    if (fields_.empty() || fieldsVersion_ != mappingFieldsVersion_ || columns != mapping_.columns) {
        if (fields_.empty())
            makeFieldsOf(columns, rows, declaredTypes);
        std::optional<ColumnMapping> shared;
        if (declaredFrom_)
            shared = declaredFrom_->mapping(columns, fieldCount());
        if (shared) {
            mapping_ = std::move(*shared);
        } else {
            mapping_ = mappingOf(columns);
            if (declaredFrom_)
                declaredFrom_->keepMapping(mapping_, fieldCount());
        }
        mappingFieldsVersion_ = fieldsVersion_;
    }
    extraColumns_ = mapping_.extraColumns;
    indexExtraColumns();
    loadRows(std::move(rows));
}

void DataSet::makeFieldsOf(const QStringList& columns, const QVector<Row>& rows, const QStringList& declaredTypes)
{
    // One field per column, typed by the column's declared type, else by its values (an expression's column).
    declaredFrom_.reset();
    for (int c = 0; c < columns.size(); ++c) {
        if (findField(columns[c]))
            continue;
        std::optional<FieldType> type = fieldTypeOfDeclared(declaredTypes.value(c));
        if (!type)
            type = fieldTypeOfValues(rows, c);
        const int index = int(fields_.size());
        fields_.append(1, [&](size_t, void* place) {
            new (place) Field(*this, index, columns[c], *type, 0, FieldKind::Data);
        });
        fieldIndex_.add(columns[c], index);
    }
    fieldsChanged();
}

ColumnMapping DataSet::mappingOf(const QStringList& columns)
{
    QVector<int> columnSlots;
    QVector<bool> fieldTaken(fieldCount(), false);
    for (const QString& column : columns) {
        const Field* f = findField(column);
        if (f && f->kind() == FieldKind::Data && !fieldTaken[f->index()]) {
            fieldTaken[f->index()] = true;   // a repeated column name (a join) goes with the first
            columnSlots << f->index();
        } else {
            columnSlots << fieldCount() + int(extraColumns_.size());
            extraColumns_ << column;
        }
    }
    indexExtraColumns();
    for (const auto& f : fields_) {
        if (f->kind() == FieldKind::Data && !fieldTaken[f->index()])
            throw usageError(QStringLiteral("Field '%1' not found").arg(f->name()));
    }
    return {columns, columnSlots, cellMovesOf(columnSlots, fieldCount() + int(extraColumns_.size())), extraColumns_};
}

QVector<std::pair<int, int>> DataSet::cellMovesOf(const QVector<int>& columnSlots, int width)
{
    // Where the cell at each place goes: a column's to its slot, the places past the columns (empty) to the
    // slots no column takes. Walking each cycle of that permutation with swaps leaves every cell at its place.
    QVector<int> target(width, -1);
    QVector<bool> taken(width, false);
    for (int c = 0; c < columnSlots.size(); ++c) {
        target[c] = columnSlots[c];
        taken[columnSlots[c]] = true;
    }
    int free = 0;
    for (int c = int(columnSlots.size()); c < width; ++c) {
        while (taken[free])
            ++free;
        target[c] = free++;
    }
    QVector<std::pair<int, int>> moves;
    for (int i = 0; i < width; ++i) {
        while (target[i] != i) {
            const int j = target[i];
            moves.push_back({i, j});
            std::swap(target[i], target[j]);
        }
    }
    return moves;
}

void DataSet::loadRows(QVector<Row> rows)
{
    // The rows read become the stored rows: each cell is moved to its slot and converted to its field's type
    // in its place (mostly it is in that type already), not copied into a row made anew.
    // The mapping is read through const references: it may be shared with the datasets of the same declaration,
    // and a list walked as writable is copied when shared (and made, when empty).
    if (rows.isEmpty()) {
        rows_ = std::move(rows);
        ++rowsVersion_;
        return;
    }
    const QVector<std::pair<int, int>>& moves = mapping_.cellMoves;
    const QVector<int>& columnSlots = mapping_.columnSlots;
    const int columns = int(columnSlots.size());
    const int width = fieldCount() + int(extraColumns_.size());
    for (Row& row : rows) {
        if (row.size() != columns)
            row.resize(columns);
        row.resize(width);
        for (const auto& [from, to] : moves)
            row[from].swap(row[to]);
        for (const int slot : columnSlots) {
            if (slot < fieldCount()) {
                const Field& f = field(slot);
                convertToFieldValue(row[slot], f.type(), f.size(), f.name());
            }
        }
    }
    rows_ = std::move(rows);
    ++rowsVersion_;
}

} // namespace db
