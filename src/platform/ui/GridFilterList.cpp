/*
 * Builds the entries of a column's filter list from the column's row values and texts, and tests a
 * row value against an entry. filterListEntries first keeps each relative date range from
 * relativeEntries that at least one value falls in. It then appends either one Days entry per
 * distinct day (dates with ignoreTime, returning early) or one Value entry per distinct non-Null
 * value in compareColumnValues order. FilterEntry::matches uses sameValue for Value entries and
 * dayOf plus an inclusive, open-ended range test for Days entries, so the same rules decide both
 * what is listed and what is kept.
 */
#include "platform/ui/GridFilterList.h"

#include "platform/ui/GridRows.h"

#include <QDateTime>
#include <algorithm>

namespace platform::ui {

namespace {

// Reduces a row value to its calendar day: a QDateTime loses its time, and a Null or any non-date
// type gives an invalid QDate, which matches no Days entry and is never listed as a day.
QDate dayOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    return {};
}

// Shorthand for a Days entry; an invalid `from` or `to` leaves that side of the range open.
FilterEntry days(const QString& text, const QDate& from, const QDate& to)
{
    return {FilterEntry::Kind::Days, text, {}, from, to};
}

bool isNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// One entry's value: Nulls alike, numbers and date-times by their value, anything else by its exact text.
bool sameValue(const QVariant& a, const QVariant& b)
{
    // Null equals only Null: a Null against any other value, even an empty string, is unequal.
    if (isNull(a) || isNull(b))
        return isNull(a) && isNull(b);
    const auto isDate = [](const QVariant& v) {
        return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate;
    };
    // A date against a non-date is never equal; two dates are both converted with toDateTime
    // before comparing.
    if (isDate(a) || isDate(b))
        return isDate(a) && isDate(b) && a.toDateTime() == b.toDateTime();
    // Numbers compare by value only when neither side is a QString: int 2 and double 2.0 are
    // equal, but int 1 and the string "1.0" fall through to the text test and differ ("1" against
    // "1.0").
    if (a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString) {
        bool aNumber = false;
        bool bNumber = false;
        const double x = a.toDouble(&aNumber);
        const double y = b.toDouble(&bNumber);
        if (aNumber && bNumber)
            return x == y;
    }
    return a.toString() == b.toString();
}

QDate monthStart(const QDate& day, int monthsAhead)
{
    // addMonths carries across year ends: a December day with +1 gives the first of the next
    // January, and -1 gives the first of the previous month.
    return QDate(day.year(), day.month(), 1).addMonths(monthsAhead);
}

// The relative entries the set names, in the order the list shows them.
QVector<FilterEntry> relativeEntries(unsigned filters, const QDate& t)
{
    QVector<FilterEntry> out;
    // Each bit adds its group independently, and the groups always appear in this fixed order
    // whatever bits are set.
    if (filters & RelativeDays) {
        out << days(QStringLiteral("Dün"), t.addDays(-1), t.addDays(-1)) << days(QStringLiteral("Bugün"), t, t)
            << days(QStringLiteral("Yarın"), t.addDays(1), t.addDays(1));
    }
    if (filters & RelativeDayPeriods) {
        // Past periods run longest first and end yesterday, leaving today out: n = 7 covers
        // today-7 to today-1, seven days.
        for (int n : {30, 14, 7})
            out << days(QStringLiteral("Son %1 gün").arg(n), t.addDays(-n), t.addDays(-1));
        // Future periods run shortest first and start tomorrow: n = 7 covers today+1 to today+7.
        for (int n : {7, 14, 30})
            out << days(QStringLiteral("Gelecek %1 gün").arg(n), t.addDays(1), t.addDays(n));
    }
    if (filters & RelativeMonths) {
        const char* names[] = {"Geçen ay", "Bu ay", "Gelecek ay"};
        for (int m = -1; m <= 1; ++m)
            out << days(QString::fromUtf8(names[m + 1]), monthStart(t, m), monthStart(t, m + 1).addDays(-1));
    }
    if (filters & RelativeYears) {
        const char* names[] = {"Geçen yıl", "Bu yıl", "Gelecek yıl"};
        for (int y = -1; y <= 1; ++y)
            out << days(QString::fromUtf8(names[y + 1]), QDate(t.year() + y, 1, 1), QDate(t.year() + y, 12, 31));
    }
    if (filters & PastFuture)
        out << days(QStringLiteral("Daha önce"), QDate(), t.addDays(-1))
            << days(QStringLiteral("Daha sonra"), t.addDays(1), QDate());
    return out;
}

} // namespace

bool FilterEntry::matches(const QVariant& rowValue) const
{
    if (kind == Kind::Value)
        return sameValue(rowValue, value);
    // A Days entry never matches a Null or non-date value, even when both of its ends are open.
    const QDate day = dayOf(rowValue);
    return day.isValid() && (!from.isValid() || day >= from) && (!to.isValid() || day <= to);
}

bool FilterEntry::operator==(const FilterEntry& other) const
{
    // The value goes through sameValue, so Value entries holding int 3 and double 3.0 are the same
    // entry; Days entries have Null values, which are alike.
    return kind == other.kind && text == other.text && from == other.from && to == other.to
           && sameValue(value, other.value);
}

QVector<FilterEntry> filterListEntries(const QVector<QVariant>& values, const QStringList& texts,
                                       const std::function<QString(const QVariant&)>& valueText, bool dates,
                                       unsigned dateTimeFilters, bool ignoreTime, const QDate& today)
{
    QVector<FilterEntry> out;
    if (dates) {
        // A relative entry is offered only when some row value lies in its range, so a column with
        // no dates gets none.
        for (const FilterEntry& entry : relativeEntries(dateTimeFilters, today)) {
            if (std::any_of(values.begin(), values.end(), [&](const QVariant& v) { return entry.matches(v); }))
                out << entry;
        }
    }
    // With ignoreTime the distinct days replace the per-value entries, and the function returns
    // here, after the relative entries.
    if (dates && ignoreTime) {
        QVector<QDate> listed;
        for (const QVariant& v : values) {
            const QDate day = dayOf(v);
            if (day.isValid())
                listed << day;
        }
        // std::unique drops only adjacent duplicates, so the sort must come first; days are listed
        // oldest first.
        std::sort(listed.begin(), listed.end());
        listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
        for (const QDate& day : listed)
            out << days(valueText(QDateTime(day, QTime(0, 0))), day, day);
        return out;
    }
    // The values in their order, each once, with the text of its first row.
    const qsizetype relative = out.size();
    // Row indexes of non-Null values are sorted rather than the values themselves, so each entry
    // can still take its own row's text.
    QVector<int> rows;
    for (int r = 0; r < values.size(); ++r) {
        if (!isNull(values[r]))
            rows << r;
    }
    // stable_sort keeps rows holding equal values in row order, so the first row of each value is
    // met first and its text is the one used.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return compareColumnValues(values[a], values[b]) < 0; });
    for (int r : rows) {
        if (std::any_of(out.begin() + relative, out.end(),
                        [&](const FilterEntry& e) { return sameValue(e.value, values[r]); }))
            continue;
        // texts.value(r) gives an empty string when texts is shorter than values, so valueText
        // fills in; an entry whose text is still empty is dropped.
        const QString shown = texts.value(r).isEmpty() ? valueText(values[r]) : texts.value(r);
        if (!shown.isEmpty())
            out << FilterEntry{FilterEntry::Kind::Value, shown, values[r], {}, {}};
    }
    return out;
}

} // namespace platform::ui
