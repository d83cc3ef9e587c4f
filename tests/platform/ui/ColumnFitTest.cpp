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

} // namespace
