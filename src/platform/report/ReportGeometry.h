#pragma once
// Report geometry is kept in hundredths of a millimetre (integers), so that
// laid-out pages compare exactly and render the same on every device.
#include <cmath>

namespace report {

constexpr int unitsPerMm = 100;

// Millimetres to report units, rounded to the nearest unit.
inline int mm(double millimetres) { return static_cast<int>(std::lround(millimetres * unitsPerMm)); }

// A rectangle in report units; right() and bottom() are exclusive.
struct UnitRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    UnitRect translated(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
    bool operator==(const UnitRect&) const = default;
};

struct PageSetup {
    int width = mm(210);   // A4 portrait
    int height = mm(297);
    int marginLeft = mm(6.35);
    int marginTop = mm(6.35);
    int marginRight = mm(6.35);
    int marginBottom = mm(6.35);

    int printableWidth() const { return width - marginLeft - marginRight; }
    bool operator==(const PageSetup&) const = default;
};

} // namespace report
