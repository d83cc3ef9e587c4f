#pragma once
// The room a control needs to show a text whole, measured as the control measures itself: with its font,
// its margins and its style's frame.
#include <QString>

class QLineEdit;
class QTableView;

namespace platform::ui {

// The width of a column of `view` whose cells show `text` whole: the text, the cell's margins and the grid line.
int cellWidthFor(const QTableView& view, const QString& text);

// The width of `edit` that shows `text` whole, its frame and margins included.
int editWidthFor(const QLineEdit& edit, const QString& text);

} // namespace platform::ui
