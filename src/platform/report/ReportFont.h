#pragma once
// Font and alignment of a report text, independent of any output device.
#include <QString>

namespace report {

enum class Alignment { Left, Center, Right };

struct ReportFont {
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const ReportFont&) const = default;
};

inline ReportFont font(double pointSize, bool bold = false)
{
    ReportFont f;
    f.pointSize = pointSize;
    f.bold = bold;
    return f;
}

} // namespace report
