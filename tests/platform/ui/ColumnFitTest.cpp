#include "platform/ui/ColumnFit.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(ColumnFit, SpreadsTheWidthByWeightsOrCurrentWidthsSkippingHiddenColumns)
{
    QStandardItemModel model(1, 4);
    QTableView view;
    view.setModel(&model);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(400, 200);
    view.show();
    const int available = view.viewport()->width();
    QHeaderView* header = view.horizontalHeader();

    view.setColumnHidden(2, true);
    platform::ui::fitColumnsToWidth(view, {1, 1, 50, 2});
    EXPECT_EQ(header->sectionSize(0), available / 4);
    EXPECT_EQ(header->sectionSize(1), available / 4);
    EXPECT_EQ(header->sectionSize(3), available - 2 * (available / 4));   // the last takes the rest

    // Without weights the current widths are the proportions: fitting again keeps them.
    platform::ui::fitColumnsToWidth(view);
    EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(3), available);
    EXPECT_NEAR(header->sectionSize(3), available / 2, 2);
}

// A narrow weight under a long title: the column keeps its title readable and the others share the rest.
TEST(ColumnFit, NoColumnIsNarrowerThanItsTitle)
{
    QStandardItemModel model(1, 4);
    model.setHorizontalHeaderLabels({QStringLiteral("Tarih"), QStringLiteral("Mağaza SHP."),
                                     QStringLiteral("Tur Tipi"), QStringLiteral("Bölge")});
    QTableView view;
    view.setModel(&model);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(600, 200);
    view.show();
    const int available = view.viewport()->width();
    QHeaderView* header = view.horizontalHeader();

    platform::ui::fitColumnsToWidth(view, {100, 2, 100, 100});
    int sum = 0;
    for (int c = 0; c < 4; ++c) {
        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << c;
        sum += header->sectionSize(c);
    }
    EXPECT_EQ(sum, available);
    EXPECT_EQ(header->sectionSize(0), header->sectionSize(2));   // the others keep their proportions

    // Asked for, a value wider than its column's share widens the column as well.
    model.setItem(0, 3, new QStandardItem(QStringLiteral("Yabancı Grup Yabancı Grup")));
    platform::ui::fitColumnsToWidth(view, {100, 2, 100, 10}, platform::ui::ColumnMinimum::TitleAndValues);
    EXPECT_GE(header->sectionSize(3), static_cast<const QAbstractItemView&>(view).sizeHintForColumn(3));
    EXPECT_GE(header->sectionSize(1), header->sectionSizeHint(1));
}

// A list kept fitted: a narrow share under a wide value ("21/02/2006" in a date column) widens to the value where
// the width allows, also for rows that come later; where the values do not fit, the titles alone are the least.
TEST(ColumnFit, AKeptFittedListShowsItsValuesWholeWhereTheWidthAllows)
{
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("Adı"), QStringLiteral("Tarih"), QStringLiteral("Pax")});
    QTableView view;
    view.setModel(&model);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(300, 200);
    view.show();
    platform::ui::keepColumnsFitted(view, {200, 10, 10});
    QHeaderView* header = view.horizontalHeader();
    const auto& table = static_cast<const QAbstractItemView&>(view);

    model.appendRow({new QStandardItem(QStringLiteral("Kapadokya")), new QStandardItem(QStringLiteral("21/02/2006")),
                     new QStandardItem(QStringLiteral("12"))});
    EXPECT_GE(header->sectionSize(1), table.sizeHintForColumn(1)) << "the date whole";
    EXPECT_GE(header->sectionSize(2), header->sectionSizeHint(2));
    EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2), view.viewport()->width());
    EXPECT_GT(header->sectionSize(0), header->sectionSize(1)) << "the rest by the weights";

    // A name wider than the list: the name column, the widest designed, counts its title alone; the date stays
    // whole, and the list keeps its width.
    model.appendRow({new QStandardItem(QString(80, QLatin1Char('W'))), new QStandardItem(QStringLiteral("22/02/2006")),
                     new QStandardItem(QStringLiteral("3"))});
    ASSERT_GT(table.sizeHintForColumn(0), view.viewport()->width());
    EXPECT_GE(header->sectionSize(0), header->sectionSizeHint(0));
    EXPECT_GE(header->sectionSize(1), table.sizeHintForColumn(1)) << "the date whole";
    EXPECT_GE(header->sectionSize(2), table.sizeHintForColumn(2));
    EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2), view.viewport()->width());
}

// A customer list whose name is cut: the name column takes all the room the others leave, each of them keeping
// just its title and values (an empty column its title), instead of the name falling to its title while an
// empty column keeps its share.
TEST(ColumnFit, WhileANameIsCutTheOtherColumnsKeepOnlyWhatTheyNeed)
{
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("Adı, Soyadı"), QStringLiteral("Otel"),
                                     QStringLiteral("Sub Voucher")});
    QTableView view;
    view.setModel(&model);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(400, 200);
    view.show();
    platform::ui::keepColumnsFitted(view, {184, 61, 64});
    model.appendRow({new QStandardItem(QStringLiteral("MR.") + QString(60, QLatin1Char('W'))),
                     new QStandardItem(QStringLiteral("ANT01")), new QStandardItem()});
    QHeaderView* header = view.horizontalHeader();
    const auto& table = static_cast<const QAbstractItemView&>(view);
    ASSERT_GT(table.sizeHintForColumn(0), view.viewport()->width()) << "the name is cut";
    const int otel = std::max(header->sectionSizeHint(1), table.sizeHintForColumn(1));
    EXPECT_EQ(header->sectionSize(1), otel);
    EXPECT_EQ(header->sectionSize(2), header->sectionSizeHint(2)) << "the empty column keeps its title only";
    EXPECT_EQ(header->sectionSize(0), view.viewport()->width() - otel - header->sectionSizeHint(2));
    EXPECT_GT(header->sectionSize(0), header->sectionSizeHint(0));
}

} // namespace
