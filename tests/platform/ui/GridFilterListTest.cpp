// The filter list of a grid column: the texts it shows, each once and in the order of their values; for a
// date column the days it holds, times ignored, after the relative entries that some value falls in.
#include "platform/ui/GridFilterList.h"

#include "platform/db/dataset/MemTable.h"
#include "platform/ui/GridView.h"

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

// The days' texts as a column of date-times without a format writes them.
QString dayText(const QVariant& v)
{
    return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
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
    const QVector<FilterEntry> entries = filterListEntries(values, shown(values), dayText, true, kSet59, true, kToday);
    EXPECT_EQ(textsOf(entries),
              (QStringList{"Dün", "Bugün", "Son 30 gün", "Son 14 gün", "Son 7 gün", "Geçen ay", "Bu ay",
                           "Geçen yıl", "Bu yıl", "Daha önce", "31/12/2025", "20/05/2026", "01/06/2026",
                           "14/06/2026", "15/06/2026"}));

    // A value in the future brings the entries that look ahead; tomorrow is not among them.
    QVector<QVariant> withFuture = values;
    withFuture << at(2026, 7, 1, 10, 0);
    const QStringList ahead = textsOf(filterListEntries(withFuture, shown(withFuture), dayText, true, kSet59, true, kToday));
    for (const char* text : {"Gelecek 30 gün", "Gelecek ay", "Daha sonra", "01/07/2026"})
        EXPECT_TRUE(ahead.contains(QString::fromUtf8(text))) << text;
    for (const char* text : {"Yarın", "Gelecek 7 gün", "Gelecek 14 gün", "Gelecek yıl"})
        EXPECT_FALSE(ahead.contains(QString::fromUtf8(text))) << text;

    // Only the entries the set names: relative days alone.
    const auto daysOnly = filterListEntries(values, shown(values), dayText, true, platform::ui::RelativeDays, true, kToday);
    EXPECT_EQ(textsOf(daysOnly).mid(0, 3), (QStringList{"Dün", "Bugün", "31/12/2025"}));
    // Without ignoring the time, the list holds the texts the column shows, each time of day apart.
    const QStringList timed = textsOf(filterListEntries(values, shown(values), dayText, true, 0, false, kToday));
    EXPECT_EQ(timed, (QStringList{"31/12/2025 08:00", "20/05/2026 00:00", "01/06/2026 12:00", "14/06/2026 23:59",
                                  "15/06/2026 09:30", "15/06/2026 18:00"}));
}

TEST(GridFilterList, RelativeEntriesKeepTheDaysTheyNameWhateverTheTime)
{
    QVector<QVariant> all;
    for (int d = -400; d <= 400; ++d)
        all << QDateTime(kToday.addDays(d), QTime(23, 30));
    const QVector<FilterEntry> entries = filterListEntries(all, shown(all), dayText, true, kSet59, true, kToday);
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
        EXPECT_EQ(entry.matches(QDateTime(c.day, QTime(0, 1))), c.kept)
            << c.entry << " " << c.day.toString().toStdString();
        EXPECT_EQ(entry.matches(QDateTime(c.day, QTime(23, 59))), c.kept) << c.entry;
    }
    EXPECT_FALSE(entryNamed(entries, QStringLiteral("Daha önce")).matches(QVariant()));   // no date, no day
}

TEST(GridFilterList, OtherColumnsListTheirTextsOnceInTheOrderOfTheirValues)
{
    const QVector<QVariant> numbers = {12, 3, 7, 3, QVariant()};
    EXPECT_EQ(textsOf(filterListEntries(numbers, {"12", "3", "7", "3", ""}, dayText, false, kSet59, true, kToday)),
              (QStringList{"3", "7", "12"}));   // by value, not by text; an empty text is not listed
    const QVector<QVariant> names = {"İzmir", "Antalya", "ılgaz", "Bodrum", "Antalya"};
    const QStringList texts = {"İzmir", "Antalya", "ılgaz", "Bodrum", "Antalya"};
    const QVector<FilterEntry> entries = filterListEntries(names, texts, dayText, false, kSet59, true, kToday);
    EXPECT_EQ(textsOf(entries), (QStringList{"Antalya", "Bodrum", "ılgaz", "İzmir"}));   // the Turkish alphabet
    EXPECT_TRUE(entries[0].matches(QStringLiteral("Antalya")));
    EXPECT_FALSE(entries[0].matches(QStringLiteral("Antalya ")));
    EXPECT_FALSE(entries[0].matches(QStringLiteral("ANTALYA")));
}

// A view's list of a column: the texts in the column's display format, a zero the format leaves empty listed
// too, and each value its own entry, also where two values show the same rounded text.
TEST(GridFilterList, AViewListsEachValueInItsColumnsFormatAndKeepsTheRowsOfThatValue)
{
    db::MemTable t;
    t.addField("Tutar", db::FieldType::Float).setDisplayFormat("#,##0.00;;''");
    t.addField("Tarih", db::FieldType::DateTime).setDisplayFormat("dd/mm/yy");
    t.open();
    const struct {
        QVariant tutar;
        QDateTime tarih;
    } rows[] = {
        {-7.125, QDateTime(QDate(2026, 6, 20), QTime(10, 0))}, {-7.13, QDateTime(QDate(2026, 6, 20), QTime(12, 0))},
        {0.0, QDateTime(QDate(2026, 6, 21), QTime(0, 0))},     {12.5, QDateTime()},
        {-7.125, QDateTime()},                                 {QVariant(), QDateTime()},
    };
    for (const auto& r : rows) {
        t.append();
        t["Tutar"].setValue(r.tutar);
        t["Tarih"].setValue(r.tarih.isValid() ? QVariant(r.tarih) : QVariant());
        t.post();
    }
    db::GridModel model(t, {{"Tutar", "Tutar", 60}, {"Tarih", "Tarih", 60}});
    platform::ui::GridView view;
    view.setGridModel(&model);
    view.setDateTimeFilters(0, true);

    const QVector<FilterEntry> amounts = view.filterEntries(0);
    EXPECT_EQ(textsOf(amounts), (QStringList{"-7,13", "-7,13", "0,00", "12,50"}));
    EXPECT_EQ(textsOf(view.filterEntries(1)), (QStringList{"20/06/26", "21/06/26"}));
    const struct {
        int entry;
        QVector<int> kept;
    } cases[] = {{0, {1}}, {1, {0, 4}}, {2, {2}}, {3, {3}}};   // -7,13 before -7,125
    for (const auto& c : cases) {
        ASSERT_LT(c.entry, amounts.size());
        view.setFilterEntry(0, amounts[c.entry]);
        EXPECT_EQ(view.recordIndexes(), c.kept) << c.entry;
    }
}

} // namespace
