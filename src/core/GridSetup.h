#pragma once
// The common set-up of the program's grid views, run on each grid view of a form when it loads its
// component settings: filter row, filter lists (dates by day, with the relative periods) and filter box,
// sorting, grouping from the header menu, editing and moving keys, indicator, navigator, footer, the grid
// style, and the column-header menu items "Varsayılan Ayarlar" and "Excel Export".
#include "platform/ui/GridView.h"

namespace core {

// The grid styles of the main data module: one set of styles for table views and for banded views.
platform::ui::GridStyle cxGridStyle();
platform::ui::GridStyle cxGridBandedStyle();

void SetupTableView(platform::ui::GridView& view);
// SetupTableView, then the banded style and the resizing of bands.
void SetupBandedView(platform::ui::GridView& view);

// Adds to the view's header menu, once, a separator and the items "Varsayılan Ayarlar" (stdRestoreDefaults:
// the view's designed column layout) and "Excel Export" (stdExcelExport: GridToExcel of the view).
void AddHeaderMenuItems(platform::ui::GridView& view);

} // namespace core
