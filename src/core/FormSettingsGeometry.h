#pragma once
// The arithmetic of a form's stored window position and size (settings key "FormSet", value
// "top:left:width:height"), kept apart from any window so that it can be checked on its own.
// A form rectangle has x = left and y = top; only the work area's width and height take part, as the
// settings have always measured positions from the screen's top left corner.
#include <QRect>
#include <QString>
#include <optional>

namespace core {

// The value stored for a form at `form`: top and left each raised to 0 when negative, width and height each
// lowered to the work area's when larger.
QString formSetText(const QRect& form, const QRect& workArea);

// The rectangle a form of size `formSize` takes from the stored value `stored` (empty when there is none).
// Defaults: centred on the work area (each half truncated toward zero), or at 0,0 with `originDefault`,
// with the form's own size. The value is read at its ":" signs from the left: the parts followed by a ":"
// give, in turn, the top, the left and the width, and the rest after the third ":" the height; a last part
// without a ":" after it in a value of fewer than three ":" is not used. Top and left are always taken; the
// height and the width only when they fit in the work area, and never for a dialog-bordered form.
// Empty when a part is not an integer (also a value of more than four parts): then nothing applies.
std::optional<QRect> formSetPlacement(const QString& stored, const QSize& formSize, const QRect& workArea,
                                      bool dialogBorder, bool originDefault = false);

} // namespace core
