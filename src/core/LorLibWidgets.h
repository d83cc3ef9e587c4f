#pragma once
// Routines on a form's widgets: button glyphs chosen by help context, and whether the focus is in a grid.
#include <QIcon>

class QWidget;

namespace core {

// The int property that names a button's glyph in the button image list; 0 or absent keeps the glyph that
// the form gave the button.
inline constexpr char kHelpContextProperty[] = "helpContext";

// Edge length of the images of the button image list.
inline constexpr int kButtonImageSize = 16;

// Image `index` of the program's button image list: 2 print, 6 exit. Any other number gives an empty icon.
QIcon ButtonImage(int index);

// For every button under `form` whose class is exactly QPushButton or QToolButton (not a subclass) and whose
// help context is not 0: its icon becomes image number help context of the button image list (empty where
// the list has no such image), at the list's image size.
void SetButtonGlyphs(QWidget* form);

// True when `control` is a data grid (a QTableView) or its viewport, or an in-place cell editor: a widget
// whose parent is such a viewport, or a part of such a widget (its child).
bool IsControlInGrid(const QWidget* control);

// IsControlInGrid of the widget that has the focus; False when no widget has it.
bool ActiveControlInGrid();

} // namespace core
