#pragma once
// What the summary and collection-row routines share: binding the tour-group key, dates without their
// time, and closing the scratch query.
#include "platform/db/Query.h"

namespace db { class DataSet; }

namespace tour {

// Binds :Tur, :Tarih (date part only), :Bolge, :Operator and :MusTipi from the current row of `row`.
void bindGroupKey(db::Query& query, const db::DataSet& row);

// The date part of a date value; null stays null.
QVariant dateWithoutTime(const QVariant& value);

// Closes the query on every way out.
struct ScratchQueryCloser {
    db::Query& query;
    ~ScratchQueryCloser() { query.close(); }
};

} // namespace tour
