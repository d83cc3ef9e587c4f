#include "platform/ui/ColumnFit.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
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

} // namespace
