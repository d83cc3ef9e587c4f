/*
 * Builds the program's grid style and applies the common grid set-up to a GridView.
 * SetupBandedView runs SetupTableView and then replaces the style it set. SetupTableView ends by
 * hooking AddHeaderMenuItems into the header-menu signal, so the extra menu items exist only after
 * a set-up has run.
 */
#include "core/GridSetup.h"

#include "core/GridToExcel.h"
#include "platform/ui/UserActionGuard.h"

#include <QAction>
#include <QMenu>

namespace core {

namespace {

// One background shared by the header, footer and filter areas.
const QColor kInfoBack(255, 255, 225);

QFont font(const QString& family, int points, bool bold = false)
{
    QFont f(family, points);
    f.setBold(bold);
    return f;
}

} // namespace

platform::ui::GridStyle cxGridStyle()
{
    platform::ui::GridStyle s;
    s.headerText = Qt::red;
    s.headerBack = kInfoBack;
    s.headerFont = font(QStringLiteral("MS Sans Serif"), 8);
    s.footerText = QColor(0, 0, 128);   // navy
    s.footerBack = kInfoBack;
    s.footerFont = font(QStringLiteral("MS Sans Serif"), 8, true);
    s.filterText = Qt::black;
    s.filterBack = kInfoBack;
    s.filterFont = font(QStringLiteral("Tahoma"), 8);
    s.searchText = Qt::black;
    s.searchBack = QColor(254, 213, 71);
    return s;
}

platform::ui::GridStyle cxGridBandedStyle()
{
    return cxGridStyle();   // the band headers take the column headers' style
}

void SetupTableView(platform::ui::GridView& view)
{
    // Every record of a grid view is in memory: its filter row, filter lists, grouping and footer always
    // apply. The date-time filter set 59: relative days, day periods, months and years, past and future.
    using namespace platform::ui;
    view.setDateTimeFilters(RelativeDays | RelativeDayPeriods | RelativeMonths | RelativeYears | PastFuture, true);
    view.setColumnFiltering(true);
    view.setColumnGrouping(true);
    view.setSortingEnabled(true);
    view.setFilterRowVisible(true);
    view.setFilterRowInfoText(QStringLiteral("Filtre tanımlamak için buraya tıklayın"));
    view.setFilterBoxVisible(true);
    view.setAlwaysShowEditor(true);
    view.setCellNavigationKeys(true);
    view.setIndicatorVisible(true);
    view.setNavigatorVisible(true);
    view.setFooterVisible(true);
    view.setGridStyle(cxGridStyle());
    // Each call adds another connection; the name check in the handler keeps the items from being
    // added twice to the same menu.
    AddHeaderMenuItems(view);
}

void SetupBandedView(platform::ui::GridView& view)
{
    SetupTableView(view);
    // Must follow SetupTableView, which sets the table style; run first, its style would be
    // overwritten.
    view.setGridStyle(cxGridBandedStyle());
    view.setBandSizing(true);
}

void AddHeaderMenuItems(platform::ui::GridView& view)
{
    QObject::connect(&view, &platform::ui::GridView::headerMenuPopup, &view, [&view](QMenu* menu, int) {
        // If stdExcelExport is already present, this menu has the items from an earlier handler or
        // popup.
        if (menu->findChild<QAction*>(QStringLiteral("stdExcelExport")))
            return;
        menu->addSeparator();
        QAction* restore = menu->addAction(QStringLiteral("Varsayılan Ayarlar"));
        restore->setObjectName(QStringLiteral("stdRestoreDefaults"));
        // The lambdas capture the view by reference; with the view as context object, Qt drops
        // these connections when the view is destroyed.
        QObject::connect(restore, &QAction::triggered, &view, [&view] { view.restoreDefaults(); });
        QAction* excel = menu->addAction(QStringLiteral("Excel Export"));
        excel->setObjectName(QStringLiteral("stdExcelExport"));
        QObject::connect(excel, &QAction::triggered, &view,
                         [&view] { platform::ui::runUserAction([&view] { GridToExcel(QString(), view); }); });
    });
}

} // namespace core
