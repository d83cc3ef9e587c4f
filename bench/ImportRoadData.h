#pragma once
// The data of the import benchmark: an excursion report, and the cross-references that let code control find
// each of its values among the save benchmark's data (the demo's master data with its contract stores), on
// which the roads save, so that every saved tour group is recalculated on stores with contracts. The batch
// road's batch is the save benchmark's.
#include <QByteArray>

namespace core { class TmDM; }

namespace importbench {

struct Sizes {
    int reportLines = 2000;   // R
    int operators = 5;        // at most the demo's five tour operators
    int stores = 6;
    int groups = 100;         // G
    int visits = 8;           // V
    int iterations = 3;
};

// A report of `reportLines` passenger lines over `operators` tour operators and `stores` stores.
QByteArray excursionReport(const Sizes& sizes);
// The report's region, guide, tour, operators and stores as the demo's codes and the contract stores
// K001...
void mapReportValues(core::TmDM& dm, const Sizes& sizes);

} // namespace importbench
