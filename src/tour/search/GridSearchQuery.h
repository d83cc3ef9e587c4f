#pragma once
// The statement of the grid search over saved tour groups, store visits and sales: one row per sale, a store
// visit without sales as one row with empty sale columns, a tour group without store visits as one row with
// empty visit and sale columns; newest dates first. Each search value that is given adds its condition;
// every value is bound (typed text matched literally under LIKE, dates as date parameters).
#include "platform/db/ResultSet.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

namespace tour {

// How a search value is compared with its column.
enum class SearchMatch {
    StartsWith,   // column like text + "%"
    Contains,     // column like "%" + text + "%"
    SameDate,     // column = the date (without time)
};

struct SearchFilter {
    QString control;   // the search control's name, which also names its parameter
    QString column;    // the compared expression, the program's own text
    SearchMatch match;
};

// The filters in the order their conditions are appended.
const QVector<SearchFilter>& gridSearchFilters();

enum class LockChoice { All, Locked, NotLocked };

struct GridSearchStatement {
    QString sql;
    db::ParamList params;
};

// `values` maps a control's name to its value: a text (empty: not given) or, for a date filter, a QDate
// (invalid or absent: not given). `regionList` is the user's permitted regions ("'ALN','SID'"), empty
// for no restriction.
GridSearchStatement gridSearchStatement(const QHash<QString, QVariant>& values, LockChoice lock,
                                        const QString& regionList);

} // namespace tour
