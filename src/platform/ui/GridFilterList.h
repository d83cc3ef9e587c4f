#pragma once
// The filter list of a grid column, opened from the filter button of its header: the texts the column
// shows, each once, in order; for a date column the days it holds (the time of day ignored when the view
// asks for that) after the entries of periods relative to today that the view's date-time filter set
// names, each offered only when some value of the column falls in it.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace platform::ui {

// Bits of a view's date-time filter set: the relative entries a date column's filter list offers. (Bit 2,
// weeks relative to today, and bits 6 and 7, the months and years of the values as ranges, are not used
// by the program's views.)
enum DateTimeFilter : unsigned {
    RelativeDays = 0x01,         // yesterday, today, tomorrow
    RelativeDayPeriods = 0x02,   // the last 30, 14, 7 days; the next 7, 14, 30 days
    RelativeMonths = 0x08,       // last, this, next month
    RelativeYears = 0x10,        // last, this, next year
    PastFuture = 0x20,           // earlier, later
};

struct FilterEntry {
    enum class Kind { Text, Days };
    Kind kind = Kind::Text;
    // As the list shows it; a Text entry keeps the rows that show this text.
    QString text;
    // A Days entry keeps the rows whose day lies from `from` to `to`, both included; an invalid end is open.
    QDate from, to;

    bool matches(const QVariant& value, const QString& shownText) const;
    bool operator==(const FilterEntry&) const = default;
};

// The list of a column whose rows hold `values` and show `texts` (one of each per row). `dates`: the
// column holds date-times; with `ignoreTime` its days are listed, otherwise the texts it shows. A relative
// "last N days" is the N days before today, "next N days" the N days after it; "earlier" is every day before
// today, "later" every day after it.
QVector<FilterEntry> filterListEntries(const QVector<QVariant>& values, const QStringList& texts, bool dates,
                                       unsigned dateTimeFilters, bool ignoreTime, const QDate& today);

} // namespace platform::ui
