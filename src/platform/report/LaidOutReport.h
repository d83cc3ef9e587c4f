#pragma once
// The result of laying a report out: pages of positioned draw items, in report
// units from the page's top-left corner. Every output device renders these.
#include <QList>
#include <QString>

#include "platform/report/ReportFont.h"
#include "platform/report/ReportGeometry.h"

namespace report {

struct DrawItem {
    enum class Kind { Text, Line, Box };

    Kind kind = Kind::Text;
    UnitRect rect;
    QString text;
    ReportFont font;
    Alignment alignment = Alignment::Left;
    int penWidth = 0;

    bool operator==(const DrawItem&) const = default;
};

struct ReportPage {
    QList<DrawItem> items;

    bool operator==(const ReportPage&) const = default;
};

struct LaidOutReport {
    QString documentName;
    PageSetup page;
    QList<ReportPage> pages;

    bool operator==(const LaidOutReport&) const = default;
};

} // namespace report
