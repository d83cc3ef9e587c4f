/*
 * Converts between A1 texts and CellArea rectangles. parseCellArea checks the whole text with one
 * pattern, turns each corner into a row and column with parseCell and orders the corners.
 * columnLetters and areaText turn an area back into text.
 */
#include "platform/xlsx/CellArea.h"

#include <QRegularExpression>

#include <algorithm>

namespace platform::xlsx {

namespace {

// Excel's limits: 16384 columns (XFD), 1048576 rows.
constexpr int kMaxColumns = 16384;
constexpr int kMaxRows = 1048576;

std::optional<std::pair<int, int>> parseCell(const QString& letters, const QString& digits)
{
    int col = 0;
    for (const QChar c : letters) {
        // Letters are base-26 digits with A as 1: "AB" is 1*26+2 = 28, and "XFD" is 16384. "XFE"
        // still fits the three-letter pattern, but it is 16385 and is rejected.
        col = col * 26 + (c.toUpper().unicode() - u'A' + 1);
        if (col > kMaxColumns)
            return std::nullopt;
    }
    bool ok = false;
    const int row = digits.toInt(&ok);
    if (!ok || row < 1 || row > kMaxRows)
        return std::nullopt;
    return std::pair{row, col};
}

} // namespace

std::optional<CellArea> parseCellArea(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*\\$?([A-Za-z]{1,3})\\$?(\\d{1,7})(?::\\$?([A-Za-z]{1,3})\\$?(\\d{1,7}))?\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const auto first = parseCell(m.captured(1), m.captured(2));
    // Without a second corner the area is one cell; min and max make "C2:A1" the same area as
    // "A1:C2".
    const auto second = m.captured(3).isEmpty() ? first : parseCell(m.captured(3), m.captured(4));
    if (!first || !second)
        return std::nullopt;
    return CellArea{std::min(first->first, second->first), std::min(first->second, second->second),
                    std::max(first->first, second->first), std::max(first->second, second->second)};
}

QString columnLetters(int col)
{
    QString out;
    // Base 26 has no zero digit here, hence n-1. For 28, (27%26)=1 gives "B", then n=27/26=1 gives
    // "A", so "AB"; a column of 0 or less gives an empty text.
    for (int n = col; n > 0; n = (n - 1) / 26)
        out.prepend(QChar(u'A' + (n - 1) % 26));
    return out;
}

QString areaText(const CellArea& area)
{
    const QString first = columnLetters(area.left) + QString::number(area.top);
    if (area.isSingleCell())
        return first;
    return first + QLatin1Char(':') + columnLetters(area.right) + QString::number(area.bottom);
}

} // namespace platform::xlsx
