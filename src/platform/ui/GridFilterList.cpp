#include "platform/ui/GridFilterList.h"

#include "platform/ui/GridRows.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>

namespace platform::ui {

namespace {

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

FilterEntry days(const QString& text, const QDate& from, const QDate& to)
{
    return {FilterEntry::Kind::Days, text, from, to};
}

QDate monthStart(const QDate& day, int monthsAhead)
{
    return QDate(day.year(), day.month(), 1).addMonths(monthsAhead);
}

// The relative entries the set names, in the order the list shows them.
QVector<FilterEntry> relativeEntries(unsigned filters, const QDate& t)
{
    QVector<FilterEntry> out;
    if (filters & RelativeDays) {
        out << days(QStringLiteral("Dün"), t.addDays(-1), t.addDays(-1)) << days(QStringLiteral("Bugün"), t, t)
            << days(QStringLiteral("Yarın"), t.addDays(1), t.addDays(1));
    }
    if (filters & RelativeDayPeriods) {
        for (int n : {30, 14, 7})
            out << days(QStringLiteral("Son %1 gün").arg(n), t.addDays(-n), t.addDays(-1));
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

bool FilterEntry::matches(const QVariant& value, const QString& shownText) const
{
    if (kind == Kind::Text)
        return shownText == text;
    const QDate day = dayOf(value);
    return day.isValid() && (!from.isValid() || day >= from) && (!to.isValid() || day <= to);
}

QVector<FilterEntry> filterListEntries(const QVector<QVariant>& values, const QStringList& texts, bool dates,
                                       unsigned dateTimeFilters, bool ignoreTime, const QDate& today)
{
    QVector<FilterEntry> out;
    if (dates) {
        for (const FilterEntry& entry : relativeEntries(dateTimeFilters, today)) {
            if (std::any_of(values.begin(), values.end(), [&](const QVariant& v) { return entry.matches(v, {}); }))
                out << entry;
        }
    }
    if (dates && ignoreTime) {
        QVector<QDate> listed;
        for (const QVariant& v : values) {
            const QDate day = dayOf(v);
            if (day.isValid())
                listed << day;
        }
        std::sort(listed.begin(), listed.end());
        listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
        for (const QDate& day : listed)
            out << days(day.toString(QStringLiteral("dd/MM/yyyy")), day, day);
        return out;
    }
    // The texts in the order of their rows' values, each once.
    QVector<int> rows;
    for (int r = 0; r < texts.size(); ++r) {
        if (!texts[r].isEmpty())
            rows << r;
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return compareColumnValues(values.value(a), values.value(b)) < 0; });
    QSet<QString> listed;
    for (int r : rows) {
        if (!listed.contains(texts[r])) {
            listed.insert(texts[r]);
            out << FilterEntry{FilterEntry::Kind::Text, texts[r], {}, {}};
        }
    }
    return out;
}

} // namespace platform::ui
