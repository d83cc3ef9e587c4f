// The filter list of a grid column: the texts it shows, each once and in the order of their values; for a
// date column the days it holds, times ignored, after the relative entries that some value falls in.
#include "platform/ui/GridFilterList.h"

#include <QDateTime>
#include <gtest/gtest.h>

using platform::ui::FilterEntry;
using platform::ui::filterListEntries;

namespace {

const QDate kToday(2026, 6, 15);
constexpr unsigned kSet59 = platform::ui::RelativeDays | platform::ui::RelativeDayPeriods
                            | platform::ui::RelativeMonths | platform::ui::RelativeYears | platform::ui::PastFuture;

QVariant at(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

QStringList textsOf(const QVector<FilterEntry>& entries)
{
    QStringList out;
    for (const FilterEntry& e : entries)
        out << e.text;
    return out;
}

QStringList shown(const QVector<QVariant>& values)
{
    QStringList out;
    for (const QVariant& v : values)
        out << (v.isNull() ? QString() : v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    return out;
}

FilterEntry entryNamed(const QVector<FilterEntry>& entries, const QString& text)
{
    for (const FilterEntry& e : entries) {
        if (e.text == text)
            return e;
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
    return {};
}

TEST(GridFilterList, DateColumnListsEachDayOnceAfterTheRelativeEntriesItsValuesFallIn)
{
    const QVector<QVariant> values = {
        at(2026, 6, 15, 9, 30), at(2026, 6, 15, 18, 0),   // today, twice, at different times
        at(2026, 6, 14, 23, 59),                         // yesterday
        at(2026, 6, 1, 12, 0),                           // 14 days ago
        at(2026, 5, 20),                                 // last month, 26 days ago
        at(2025, 12, 31, 8, 0),                          // last year
        QVariant(QMetaType(QMetaType::QDateTime)),       // no date
    };
    const QVector<FilterEntry> entries = filterListEntries(values, shown(values), true, kSet59, true, kToday);
    EXPECT_EQ(textsOf(entries),
              (QStringList{"Dün", "Bugün", "Son 30 gün", "Son 14 gün", "Son 7 gün", "Geçen ay", "Bu ay",
                           "Geçen yıl", "Bu yıl", "Daha önce", "31/12/2025", "20/05/2026", "01/06/2026",
                           "14/06/2026", "15/06/2026"}));

    // A value in the future brings the entries that look ahead; tomorrow is not among them.
    QVector<QVariant> withFuture = values;
    withFuture << at(2026, 7, 1, 10, 0);
    const QStringList ahead = textsOf(filterListEntries(withFuture, shown(withFuture), true, kSet59, true, kToday));
    for (const char* text : {"Gelecek 30 gün", "Gelecek ay", "Daha sonra", "01/07/2026"})
        EXPECT_TRUE(ahead.contains(QString::fromUtf8(text))) << text;
    for (const char* text : {"Yarın", "Gelecek 7 gün", "Gelecek 14 gün", "Gelecek yıl"})
        EXPECT_FALSE(ahead.contains(QString::fromUtf8(text))) << text;

    // Only the entries the set names: relative days alone.
    const auto daysOnly = filterListEntries(values, shown(values), true, platform::ui::RelativeDays, true, kToday);
    EXPECT_EQ(textsOf(daysOnly).mid(0, 3), (QStringList{"Dün", "Bugün", "31/12/2025"}));
    // Without ignoring the time, the list holds the texts the column shows, each time of day apart.
    const QStringList timed = textsOf(filterListEntries(values, shown(values), true, 0, false, kToday));
    EXPECT_EQ(timed, (QStringList{"31/12/2025 08:00", "20/05/2026 00:00", "01/06/2026 12:00", "14/06/2026 23:59",
                                  "15/06/2026 09:30", "15/06/2026 18:00"}));
}

TEST(GridFilterList, RelativeEntriesKeepTheDaysTheyNameWhateverTheTime)
{
    QVector<QVariant> all;
    for (int d = -400; d <= 400; ++d)
        all << QDateTime(kToday.addDays(d), QTime(23, 30));
    const QVector<FilterEntry> entries = filterListEntries(all, shown(all), true, kSet59, true, kToday);
    const struct {
        const char* entry;
        QDate day;
        bool kept;
    } cases[] = {
        {"Bugün", kToday, true},
        {"Bugün", kToday.addDays(1), false},
        {"Dün", QDate(2026, 6, 14), true},
        {"Yarın", QDate(2026, 6, 16), true},
        {"Son 7 gün", QDate(2026, 6, 8), true},
        {"Son 7 gün", QDate(2026, 6, 14), true},
        {"Son 7 gün", QDate(2026, 6, 7), false},
        {"Son 7 gün", kToday, false},
        {"Son 30 gün", QDate(2026, 5, 16), true},
        {"Son 30 gün", QDate(2026, 5, 15), false},
        {"Gelecek 14 gün", QDate(2026, 6, 29), true},
        {"Gelecek 14 gün", QDate(2026, 6, 30), false},
        {"Gelecek 7 gün", kToday, false},
        {"Geçen ay", QDate(2026, 5, 1), true},
        {"Geçen ay", QDate(2026, 5, 31), true},
        {"Geçen ay", QDate(2026, 6, 1), false},
        {"Bu ay", QDate(2026, 6, 30), true},
        {"Gelecek ay", QDate(2026, 7, 31), true},
        {"Gelecek ay", QDate(2026, 8, 1), false},
        {"Geçen yıl", QDate(2025, 1, 1), true},
        {"Bu yıl", QDate(2026, 12, 31), true},
        {"Gelecek yıl", QDate(2027, 1, 1), true},
        {"Daha önce", QDate(2020, 1, 1), true},
        {"Daha önce", kToday, false},
        {"Daha sonra", QDate(2026, 6, 16), true},
        {"Daha sonra", kToday, false},
        {"15/06/2026", kToday, true},
        {"15/06/2026", QDate(2026, 6, 16), false},
    };
    ASSERT_EQ(entries.size(), 17 + 801);   // every relative entry, then each day once
    for (const auto& c : cases) {
        const FilterEntry entry = entryNamed(entries, QString::fromUtf8(c.entry));
        EXPECT_EQ(entry.matches(QDateTime(c.day, QTime(0, 1)), {}), c.kept)
            << c.entry << " " << c.day.toString().toStdString();
        EXPECT_EQ(entry.matches(QDateTime(c.day, QTime(23, 59)), {}), c.kept) << c.entry;
    }
    EXPECT_FALSE(entryNamed(entries, QStringLiteral("Daha önce")).matches(QVariant(), {}));   // no date, no day
}

TEST(GridFilterList, OtherColumnsListTheirTextsOnceInTheOrderOfTheirValues)
{
    const QVector<QVariant> numbers = {12, 3, 7, 3, QVariant()};
    EXPECT_EQ(textsOf(filterListEntries(numbers, {"12", "3", "7", "3", ""}, false, kSet59, true, kToday)),
              (QStringList{"3", "7", "12"}));   // by value, not by text; an empty text is not listed
    const QVector<QVariant> names = {"İzmir", "Antalya", "ılgaz", "Bodrum", "Antalya"};
    const QStringList texts = {"İzmir", "Antalya", "ılgaz", "Bodrum", "Antalya"};
    const QVector<FilterEntry> entries = filterListEntries(names, texts, false, kSet59, true, kToday);
    EXPECT_EQ(textsOf(entries), (QStringList{"Antalya", "Bodrum", "ılgaz", "İzmir"}));   // the Turkish alphabet
    EXPECT_TRUE(entries[0].matches(QStringLiteral("x"), QStringLiteral("Antalya")));
    EXPECT_FALSE(entries[0].matches(QStringLiteral("Antalya"), QStringLiteral("Antalya ")));
}

} // namespace
