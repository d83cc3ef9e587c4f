#include "ImportRoadData.h"

#include "SaveRoadData.h"
#include "core/MainDM.h"

#include <stdexcept>

namespace importbench {

// An excursion report in the layout the report import reads: region in the page line, date, guide, the
// tour two lines below the column headings, passenger lines with the operator at 54 and the counts at 93,
// 98 and 103, and the stores on the line after "Observations:".
QByteArray excursionReport(const Sizes& sizes)
{
    QList<QByteArray> lines = {
        "SUNWAVE DMC ANTALYA - DAILY EXCURSION REPORT                       page 1 of 1 (KEM)",
        "Printed: 09/05/2026 18:40",
        "Exc Date:  10-MAY-26                   Vehicle: 07 ABC 123",
        "Guide: RH1",
        "Driver: DRIVER",
        "",
        " No Client                        Room  Hotel         Operator   Voucher         Pick-up     Adl  Chd  Inf",
        QByteArray(108, '-'),
        "PAMUKKALE / PICK UP POINT: HOTEL LOBBY 07:15",
        QByteArray(108, '-'),
    };
    for (int i = 0; i < sizes.reportLines; ++i) {
        QByteArray line = QByteArray::number(i % 90 + 10) + "A MR CLIENT " + QByteArray::number(i);
        line = line.leftJustified(53, ' ') + ("OP" + QByteArray::number(i % sizes.operators)).leftJustified(11, ' ');
        line = line.leftJustified(92, ' ') + QByteArray::number(i % 3 + 1).rightJustified(3, ' ') + "  "
               + QByteArray::number(i % 2).rightJustified(3, ' ');
        lines << line;
    }
    QByteArray shops = "Shops visited:";
    for (int s = 0; s < sizes.stores; ++s)
        shops += " + STORE " + QByteArray::number(s);
    lines << QByteArray(108, '-') << "Observations:" << shops + ".";
    return lines.join("\r\n") + "\r\n";
}

namespace {

// The demo's tour operators, one for each operator of the report: a tour group is one operator's.
const char* const kDemoOperators[] = {"SUNW", "NORD", "BRIT", "VOLGA", "YERLI"};
constexpr int kDemoOperatorCount = 5;

} // namespace

void mapReportValues(core::TmDM& dm, const Sizes& sizes)
{
    if (sizes.operators > kDemoOperatorCount)
        throw std::runtime_error("more tour operators in the report than in the demo");
    savebench::addCrossReference(dm, QStringLiteral("Bolge"), QStringLiteral("KEM"), QStringLiteral("KEM"));
    savebench::addCrossReference(dm, QStringLiteral("Rehber"), QStringLiteral("RH1"), QStringLiteral("R001"));
    savebench::addCrossReference(dm, QStringLiteral("TurAdi"), QStringLiteral("PAMUKKALE"), QStringLiteral("PAM"));
    for (int o = 0; o < sizes.operators; ++o)
        savebench::addCrossReference(dm, QStringLiteral("TurOp"), QStringLiteral("OP%1").arg(o),
                                     QString::fromLatin1(kDemoOperators[o]));
    for (int s = 0; s < sizes.stores; ++s)
        savebench::addCrossReference(dm, QStringLiteral("Magaza"), QStringLiteral("STORE %1").arg(s),
                                     savebench::contractStoreCode(s + 1));
}

} // namespace importbench
