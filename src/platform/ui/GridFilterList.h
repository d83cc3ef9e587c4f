#pragma once
// The filter list of a grid column, opened from the filter button of its header: the values the column
// holds, each once, in order, as the column shows them; for a date column the days it holds (the time of
// day ignored when the view asks for that) after the entries of periods relative to today that the view's
// date-time filter set names, each offered only when some value of the column falls in it.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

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
    enum class Kind { Value, Days };
    Kind kind = Kind::Value;
    // As the list shows it; empty for no entry.
    QString text;
    // A Value entry keeps the rows holding this value: numbers and date-times by their value (two numbers
    // that show the same rounded text are two entries), anything else by its exact text.
    QVariant value;
    // A Days entry keeps the rows whose day lies from `from` to `to`, both included; an invalid end is open.
    QDate from, to;

    bool matches(const QVariant& rowValue) const;
    bool operator==(const FilterEntry& other) const;
};

// The list of a column whose rows hold `values` and show `texts` (one of each per row). `valueText` writes a
// value in the column's display format; it gives the text of a day's entry and of a value the column shows
// empty (a zero whose format leaves it empty is listed too). A Null is not listed. `dates`: the column holds
// date-times; with `ignoreTime` its days are listed, otherwise each value. A relative "last N days" is the N
// days before today, "next N days" the N days after it; "earlier" is every day before today, "later" every
// day after it.
QVector<FilterEntry> filterListEntries(const QVector<QVariant>& values, const QStringList& texts,
                                       const std::function<QString(const QVariant&)>& valueText, bool dates,
                                       unsigned dateTimeFilters, bool ignoreTime, const QDate& today);

} // namespace platform::ui
