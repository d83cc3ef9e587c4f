#pragma once
// What a report reads its rows from: a cursor over rows of named fields.
// A dataset adapter implements it; ReportRows is the in-memory form.
#include <QVariant>

namespace report {

class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;

    virtual bool hasField(const QString& name) const = 0;
    // Moves to the first row; false when there is none.
    virtual bool first() = 0;
    // Moves to the next row; false when the last row was passed.
    virtual bool next() = 0;
    // The current row's value of a field (names ignore case).
    virtual QVariant value(const QString& name) const = 0;
};

} // namespace report
