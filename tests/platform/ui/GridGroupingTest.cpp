// A grid view's rows arranged: grouped by a column from the header menu (group rows with the value and the
// count, closing and opening), sorted by a caption click, the filters inside the groups, the footer over
// the rows the filters let through; a date column's filter list with today fixed; a band resized.
#include "platform/db/Today.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/ui/GridHeader.h"
#include "platform/ui/GridView.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <memory>

using platform::ui::GridView;

namespace {

// Five store visits of three regions, each with an amount (summed in the footer) and a date-time.
struct Visits {
    enum Column { Bolge, Tutar, Tarih };

    Visits()
    {
        table.addField("Bolge", db::FieldType::String, 20);
        table.addField("Tutar", db::FieldType::Float);
        table.addField("Tarih", db::FieldType::DateTime);
        table.open();
        add("Antalya", 100, QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
        add("İzmir", 50, QDateTime(QDate(2026, 6, 14), QTime(22, 10)));
        add("Antalya", 300, QDateTime(QDate(2026, 6, 15), QTime(17, 45)));
        add("Bodrum", 20, QDateTime(QDate(2026, 5, 2), QTime(11, 0)));
        add("İzmir", 70, QDateTime(QDate(2026, 7, 1), QTime(8, 0)));
        table.first();
        QVector<db::GridColumn> columns(3);
        columns[Bolge] = {"Bolge", "Bölge", 80};
        columns[Tutar] = {"Tutar", "Tutar", 60};
        columns[Tutar].summary = db::FooterSummary::Sum;
        columns[Tarih] = {"Tarih", "Tarih", 110};
        model = std::make_unique<db::GridModel>(table, columns);
        view.resize(500, 400);
        view.setGridModel(model.get());
    }

    void add(const QString& bolge, double tutar, const QDateTime& tarih)
    {
        table.append();
        table["Bolge"].setValue(bolge);
        table["Tutar"].setValue(tutar);
        table["Tarih"].setValue(tarih);
        table.post();
    }

    // The rows top to bottom as the table places and shows them: a group row's text, or a row's region
    // and amount.
    QStringList rowsOnScreen() const
    {
        QStringList out;
        const QHeaderView* rows = view.table()->verticalHeader();
        for (int visual = 0; visual < rows->count(); ++visual) {
            const int row = rows->logicalIndex(visual);
            if (view.table()->isRowHidden(row))
                continue;
            if (model->isGroupRow(row))
                out << model->index(row, 0).data(db::GridModel::GroupTextRole).toString();
            else
                out << model->shownText(row, Bolge) + " " + model->shownText(row, Tutar);
        }
        return out;
    }

    QAction* headerItem(int column, const char* name)
    {
        return view.prepareHeaderMenu(column)->findChild<QAction*>(QString::fromLatin1(name));
    }

    db::MemTable table;
    std::unique_ptr<db::GridModel> model;
    GridView view;
};

struct GridGrouping : ::testing::Test, Visits {};

TEST_F(GridGrouping, HeaderMenuGroupsByItsColumnAndUngroups)
{
    EXPECT_EQ(headerItem(Bolge, "stdGroupByColumn"), nullptr);   // only where grouping is offered
    view.setColumnGrouping(true);
    ASSERT_NE(headerItem(Bolge, "stdGroupByColumn"), nullptr);
    EXPECT_EQ(headerItem(Bolge, "stdGroupByColumn")->text(), "Bu Alana Göre Grupla");
    headerItem(Bolge, "stdGroupByColumn")->trigger();
    EXPECT_EQ(view.groupColumn(), Bolge);
    EXPECT_EQ(rowsOnScreen(), (QStringList{"Bölge : Antalya (2)", "Antalya 100", "Antalya 300", "Bölge : Bodrum (1)",
                                           "Bodrum 20", "Bölge : İzmir (2)", "İzmir 50", "İzmir 70"}));
    ASSERT_EQ(view.groups().size(), 3);
    EXPECT_EQ(view.groups()[2].text, "İzmir");
    EXPECT_EQ(view.groups()[2].count, 2);
    EXPECT_EQ(view.recordIndexes(), (QVector<int>{0, 2, 3, 1, 4}));
    EXPECT_EQ(view.shownRows().first(), (GridView::ShownRow{0, -1}));

    // Grouping by another column's menu moves the grouping there; the grouped column's menu ungroups.
    EXPECT_EQ(headerItem(Bolge, "stdGroupByColumn"), nullptr);
    ASSERT_NE(headerItem(Bolge, "stdUngroup"), nullptr);
    EXPECT_EQ(headerItem(Bolge, "stdUngroup")->text(), "Gruplamayı Kaldır");
    headerItem(Tutar, "stdGroupByColumn")->trigger();
    EXPECT_EQ(view.groups().size(), 5);
    headerItem(Tutar, "stdUngroup")->trigger();
    EXPECT_EQ(view.groupColumn(), -1);
    EXPECT_EQ(rowsOnScreen(), (QStringList{"Antalya 100", "İzmir 50", "Antalya 300", "Bodrum 20", "İzmir 70"}));
    EXPECT_EQ(model->rowCount(), 5);   // no group rows left
}

TEST_F(GridGrouping, GroupRowsCloseAndOpenByClickAndKeysWhileTheFooterKeepsEveryGroup)
{
    view.show();
    view.groupBy(Bolge);
    view.setGroupExpanded(0, false);
    EXPECT_EQ(rowsOnScreen(), (QStringList{"Bölge : Antalya (2)", "Bölge : Bodrum (1)", "Bodrum 20",
                                           "Bölge : İzmir (2)", "İzmir 50", "İzmir 70"}));
    EXPECT_FALSE(view.groups()[0].expanded);
    EXPECT_EQ(view.recordIndexes(), (QVector<int>{3, 1, 4}));
    EXPECT_DOUBLE_EQ(view.footerValue(Tutar).toDouble(), 540);   // a closed group still counts

    // A click on the Bodrum group row closes it; Right on it opens it again, Left closes it, Enter opens.
    QTableView* grid = view.table();
    const int bodrumRow = model->recordRowCount() + 1;
    const QPoint onBodrum(20, grid->rowViewportPosition(bodrumRow) + 2);
    QMouseEvent press(QEvent::MouseButtonPress, onBodrum, grid->viewport()->mapToGlobal(onBodrum), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    EXPECT_FALSE(view.groups()[1].expanded);
    EXPECT_EQ(grid->currentIndex().row(), bodrumRow);
    EXPECT_EQ(table.currentRow(), 0);   // the dataset stays on its row
    const struct {
        Qt::Key key;
        bool expanded;
    } keys[] = {{Qt::Key_Right, true}, {Qt::Key_Left, false}, {Qt::Key_Return, true}};
    for (const auto& k : keys) {
        QKeyEvent event(QEvent::KeyPress, k.key, Qt::NoModifier);
        QApplication::sendEvent(grid, &event);
        EXPECT_EQ(view.groups()[1].expanded, k.expanded) << k.key;
    }
    EXPECT_FALSE(model->flags(model->index(bodrumRow, Bolge)) & Qt::ItemIsEditable);

    // Closing the group of the current row puts the focus on its group row.
    view.setGroupExpanded(0, true);
    grid->setCurrentIndex(model->index(2, Tutar));
    EXPECT_EQ(table.currentRow(), 2);
    view.setGroupExpanded(0, false);
    EXPECT_EQ(grid->currentIndex().row(), model->recordRowCount());
}

// A group row stands for no record: the view has no current record there, and a double click on it opens or
// closes the group once without being a double click of the table (a list that chooses its row on one would
// choose the row that was current before).
TEST_F(GridGrouping, AGroupRowNeverStandsForARecord)
{
    view.show();
    view.groupBy(Bolge);
    QTableView* grid = view.table();
    int doubleClicks = 0;
    QObject::connect(grid, &QTableView::doubleClicked, grid, [&] { ++doubleClicks; });
    const auto at = [&](int row) { return QPoint(20, grid->rowViewportPosition(row) + 2); };
    const auto send = [&](QEvent::Type type, int row, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at(row), grid->viewport()->mapToGlobal(at(row)), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &event);
    };
    const auto doubleClick = [&](int row) {
        send(QEvent::MouseButtonPress, row, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, row, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, row, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, row, Qt::NoButton);
    };

    grid->setCurrentIndex(model->index(2, Tutar));   // Antalya 300
    EXPECT_EQ(view.currentRecord(), 2);
    const int bodrumRow = model->recordRowCount() + 1;
    doubleClick(bodrumRow);
    EXPECT_EQ(doubleClicks, 0);
    EXPECT_EQ(grid->currentIndex().row(), bodrumRow);
    EXPECT_EQ(view.currentRecord(), -1);
    EXPECT_FALSE(view.groups()[1].expanded) << "closed once, not closed and opened again";
    EXPECT_EQ(table.currentRow(), 2);   // the dataset stays where it was, and nothing reads it as chosen

    // On a record's row (İzmir 50) a double click is the table's, and the record is current.
    doubleClick(1);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(view.currentRecord(), 1);
}

TEST_F(GridGrouping, SortAndFiltersWorkInsideTheGroups)
{
    view.setSortingEnabled(true);
    view.groupBy(Bolge);
    // A click on the amount's caption sorts ascending, a second one descending; the groups stay in order.
    auto* header = static_cast<platform::ui::GridHeader*>(view.table()->horizontalHeader());
    view.show();
    const QPoint onTutar(header->sectionViewportPosition(Tutar) + 10, header->height() / 2);
    for (int click = 0; click < 2; ++click) {
        QMouseEvent press(QEvent::MouseButtonPress, onTutar, header->viewport()->mapToGlobal(onTutar), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, onTutar, header->viewport()->mapToGlobal(onTutar),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &press);
        QApplication::sendEvent(header->viewport(), &release);
    }
    EXPECT_EQ(view.sortColumn(), Tutar);
    EXPECT_EQ(view.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(rowsOnScreen(), (QStringList{"Bölge : Antalya (2)", "Antalya 300", "Antalya 100", "Bölge : Bodrum (1)",
                                           "Bodrum 20", "Bölge : İzmir (2)", "İzmir 70", "İzmir 50"}));
    // Sorting by the grouped column turns the groups round.
    view.sortBy(Bolge, Qt::DescendingOrder);
    EXPECT_EQ(view.groups()[0].text, "İzmir");

    // A filter leaves each group its own rows, and a group without rows goes away; the footer follows.
    view.sortBy(Tutar, Qt::AscendingOrder);
    view.setFilterText(Tutar, QStringLiteral("1"));
    EXPECT_EQ(rowsOnScreen(), (QStringList{"Bölge : Antalya (1)", "Antalya 100"}));
    EXPECT_DOUBLE_EQ(view.footerValue(Tutar).toDouble(), 100);
    view.setFilterText(Tutar, QString());
    EXPECT_DOUBLE_EQ(view.footerValue(Tutar).toDouble(), 540);

    // An edit that changes a row's group moves the row there; a new row finds its group.
    table.moveToRow(3);
    table.edit();
    table["Bolge"].setValue(QStringLiteral("izmir"));   // the same group by the Turkish collation
    table.post();
    add("Bodrum", 5, QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
    EXPECT_EQ(rowsOnScreen(), (QStringList{"Bölge : Antalya (2)", "Antalya 100", "Antalya 300", "Bölge : Bodrum (1)",
                                           "Bodrum 5", "Bölge : İzmir (3)", "izmir 20", "İzmir 50", "İzmir 70"}));
    // (a group shows the text of its first row in the dataset, whatever the sort)
}

TEST_F(GridGrouping, DateFilterListOffersDaysOnceAndTheRelativeEntriesOfToday)
{
    const db::FixedToday today(QDate(2026, 6, 15));
    view.setDateTimeFilters(platform::ui::RelativeDays | platform::ui::RelativeDayPeriods | platform::ui::RelativeMonths
                                | platform::ui::RelativeYears | platform::ui::PastFuture,
                            true);
    view.setColumnFiltering(true);
    view.setSortingEnabled(true);
    view.setFilterBoxVisible(true);
    view.show();

    // The button at the right of the caption opens the list; the click does not sort.
    auto* header = static_cast<platform::ui::GridHeader*>(view.table()->horizontalHeader());
    const QPoint onButton = header->filterButtonRect(Tarih).center();
    ASSERT_GT(onButton.x(), header->sectionViewportPosition(Tarih) + header->sectionSize(Tarih) / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, onButton, header->viewport()->mapToGlobal(onButton), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &event);
    }
    QMenu* menu = view.findChild<QMenu*>(QStringLiteral("filterMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
    EXPECT_EQ(view.sortColumn(), -1);
    QStringList offered;
    for (QAction* a : menu->actions())
        offered << a->text();
    EXPECT_EQ(offered, (QStringList{"(Tümü)", "Dün", "Bugün", "Son 30 gün", "Son 14 gün", "Son 7 gün",
                                    "Gelecek 30 gün", "Geçen ay", "Bu ay", "Gelecek ay", "Bu yıl", "Daha önce",
                                    "Daha sonra", "02/05/2026", "14/06/2026", "15/06/2026", "01/07/2026"}));

    const auto choose = [&](const QString& text) {
        for (QAction* a : view.prepareFilterMenu(Tarih)->actions()) {
            if (a->text() == text) {
                a->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
    };
    choose(QStringLiteral("Bugün"));
    EXPECT_EQ(view.recordIndexes(), (QVector<int>{0, 2}));   // 09:30 and 17:45 today
    EXPECT_EQ(view.filterDescription(), "Tarih = 'Bugün'");
    EXPECT_TRUE(view.prepareFilterMenu(Tarih)->actions()[2]->isChecked());
    choose(QStringLiteral("14/06/2026"));
    EXPECT_EQ(view.recordIndexes(), (QVector<int>{1}));
    choose(QStringLiteral("Son 30 gün"));   // 16/05 to 14/06
    EXPECT_EQ(view.recordIndexes(), (QVector<int>{1}));
    choose(QStringLiteral("Daha önce"));
    EXPECT_EQ(view.recordIndexes(), (QVector<int>{1, 3}));
    view.groupBy(Bolge);   // the list's filter holds inside the groups
    EXPECT_EQ(rowsOnScreen(), (QStringList{"Bölge : Bodrum (1)", "Bodrum 20", "Bölge : İzmir (1)", "İzmir 50"}));
    choose(QStringLiteral("(Tümü)"));
    EXPECT_EQ(view.recordIndexes().size(), 5);
    EXPECT_TRUE(view.filterDescription().isEmpty());

    // Another day, another list: what was today is now yesterday.
    const db::FixedToday tomorrow(QDate(2026, 6, 16));
    EXPECT_EQ(view.filterEntries(Tarih).first().text, "Dün");
    EXPECT_EQ(view.filterEntries(Tarih).first().from, QDate(2026, 6, 15));
}

TEST_F(GridGrouping, DraggingABandsEdgeResizesTheBandAndItsColumnsInProportion)
{
    QVector<db::GridColumn> columns = model->columns();
    columns[Bolge].band = 0;   // 80
    columns[Tutar].band = 0;   // 60
    columns[Tarih].band = 1;   // 110
    db::GridModel banded(table, columns);
    GridView bandedView;
    bandedView.resize(600, 300);
    bandedView.setBands({QStringLiteral("Ziyaret"), QStringLiteral("Zaman")});
    bandedView.setGridModel(&banded);
    QTableView* grid = bandedView.table();
    EXPECT_EQ(bandedView.bandWidth(0), 140);

    bandedView.resizeBand(0, 210);
    EXPECT_EQ(grid->columnWidth(Bolge), 120);
    EXPECT_EQ(grid->columnWidth(Tutar), 90);
    EXPECT_EQ(grid->columnWidth(Tarih), 110);   // the other band keeps its width
    bandedView.resizeBand(0, 1);   // no column narrower than the header allows
    const int minimum = grid->horizontalHeader()->minimumSectionSize();
    EXPECT_EQ(grid->columnWidth(Bolge), minimum);
    EXPECT_EQ(grid->columnWidth(Tutar), minimum);
    grid->setColumnWidth(Bolge, 80);
    grid->setColumnWidth(Tutar, 60);

    // The drag: pressing on the band caption's right edge and moving 70 pixels to the right.
    auto* header = static_cast<platform::ui::GridHeader*>(grid->horizontalHeader());
    bandedView.show();
    const int edge = header->sectionViewportPosition(Tutar) + header->sectionSize(Tutar);
    const int y = header->bandHeight() / 2;
    const auto send = [&](QEvent::Type type, int x, Qt::MouseButtons buttons) {
        const QPoint pos(x, y);
        QMouseEvent event(type, pos, header->viewport()->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &event);
    };
    bandedView.setBandSizing(true);
    send(QEvent::MouseMove, edge, Qt::NoButton);
    EXPECT_EQ(header->viewport()->cursor().shape(), Qt::SplitHCursor);
    send(QEvent::MouseButtonPress, edge - 1, Qt::LeftButton);
    send(QEvent::MouseMove, edge + 69, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, edge + 69, Qt::NoButton);
    EXPECT_EQ(bandedView.bandWidth(0), 210);
    EXPECT_EQ(grid->columnWidth(Bolge), 120);
    EXPECT_EQ(grid->columnWidth(Tutar), 90);
    EXPECT_EQ(grid->columnWidth(Tarih), 110);
}

} // namespace
