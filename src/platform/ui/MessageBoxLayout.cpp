/*
 * Turns the text size and the font's average character size into pixel rectangles for the icon,
 * the text and a centred row of buttons, and widens the box when the buttons would not fit under
 * the text.
 */
#include "platform/ui/MessageBoxLayout.h"

#include <QtMath>

namespace platform::ui {

namespace {

int dialogUnits(int value, int charExtent, int divisor)
{
    // Rounds to the nearest pixel: with a character width of 6, 55 horizontal units give 55*6/4 =
    // 82.5, which rounds to 83.
    return qRound(double(value) * charExtent / divisor);
}

} // namespace

QSize averageCharSize(const QFontMetrics& metrics)
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {metrics.horizontalAdvance(letters) / 52, metrics.height()};
}

QSize measureMessageText(const QFontMetrics& metrics, const QString& text, int widthLimit)
{
    const QRect r = metrics.boundingRect(QRect(0, 0, widthLimit, 0), Qt::TextWordWrap | Qt::TextExpandTabs, text);
    return r.size();
}

MessageBoxGeometry layoutMessageBox(QSize textSize, int buttonCount, QSize averageChar)
{
    const int x = averageChar.width();
    const int y = averageChar.height();
    const int horzMargin = dialogUnits(8, x, 4);
    const int vertMargin = dialogUnits(6, y, 8);
    const int horzSpacing = dialogUnits(8, x, 4);
    const int vertSpacing = dialogUnits(8, y, 8);
    const int buttonWidth = dialogUnits(55, x, 4);
    const int buttonHeight = dialogUnits(16, y, 8);
    const int buttonSpacing = dialogUnits(8, x, 4);

    MessageBoxGeometry g;
    const int textLeft = horzMargin + kMessageIconSize + horzSpacing;
    // The text block is at least as tall as the icon, so a one-line text still leaves the buttons
    // below the icon.
    const int textBlockHeight = qMax(textSize.height(), kMessageIconSize);
    int clientWidth = textSize.width() + kMessageIconSize + horzSpacing + 2 * horzMargin;
    const int clientHeight = textBlockHeight + buttonHeight + vertSpacing + 2 * vertMargin;

    g.icon = QRect(horzMargin, vertMargin, kMessageIconSize, kMessageIconSize);
    g.text = QRect(QPoint(textLeft, vertMargin), textSize);

    const int groupWidth = buttonCount * buttonWidth + (buttonCount - 1) * buttonSpacing;
    // Example with a 6x13 character and a 100-pixel text: margins are 12, so the client width is
    // 100+32+12+24 = 168; two buttons need 2*83+12 = 178, more than 144, so the width grows to 202
    // and the row starts at 12.
    if (clientWidth - 2 * horzMargin < groupWidth)
        clientWidth = groupWidth + 2 * horzMargin;
    int left = (clientWidth - groupWidth) / 2;
    const int top = vertMargin + textBlockHeight + vertSpacing;
    for (int i = 0; i < buttonCount; ++i) {
        g.buttons.emplace_back(left, top, buttonWidth, buttonHeight);
        left += buttonWidth + buttonSpacing;
    }
    g.client = QSize(clientWidth, clientHeight);
    return g;
}

} // namespace platform::ui
