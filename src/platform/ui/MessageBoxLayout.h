#pragma once
// Geometry of the message box, in pixels, from the size of its text and the
// average character size of its font (dialog units: horizontal values × width / 4,
// vertical values × height / 8).
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <vector>

namespace platform::ui {

struct MessageBoxGeometry {
    QSize client;
    QRect icon;
    QRect text;
    std::vector<QRect> buttons;
};

inline constexpr int kMessageIconSize = 32;

// Average width (of the 52 letters A-Z, a-z, integer division) and height of a character.
QSize averageCharSize(const QFontMetrics& metrics);
// The text wrapped at widthLimit (wider only when one word is wider), tabs expanded.
QSize measureMessageText(const QFontMetrics& metrics, const QString& text, int widthLimit);
MessageBoxGeometry layoutMessageBox(QSize textSize, int buttonCount, QSize averageChar);

} // namespace platform::ui
