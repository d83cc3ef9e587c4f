#pragma once
// Cells and areas of a sheet addressed 1-based (row 1, column 1 is A1), and their A1 texts.
#include <QString>
#include <optional>

namespace platform::xlsx {

struct CellArea {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;

    bool contains(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
    bool overlaps(const CellArea& other) const
    {
        return top <= other.bottom && other.top <= bottom && left <= other.right && other.left <= right;
    }
    bool isSingleCell() const { return top == bottom && left == right; }
    friend bool operator==(const CellArea&, const CellArea&) = default;
};

// The area of an A1 text: "B3" (one cell) or "A1:C2" (either corner first); letters in any case. Empty when
// the text is no such area.
std::optional<CellArea> parseCellArea(const QString& text);

// "A", "Z", "AA"... for column 1, 26, 27...
QString columnLetters(int col);

// "B3", or "A1:C2" for an area of more than one cell.
QString areaText(const CellArea& area);

} // namespace platform::xlsx
