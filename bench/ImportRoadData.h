#pragma once
// The data of the import benchmark: an excursion report, a back-office batch and the cross-references that
// let code control find every code.
#include <QByteArray>
#include <QStringList>

namespace core { class TmDM; }

namespace importbench {

struct Sizes {
    int reportLines = 2000;   // R
    int operators = 8;
    int stores = 6;
    int groups = 100;         // G
    int visits = 8;           // V
    int iterations = 3;
};

// The eleven arguments of a batch run on the embedded engines, batch 1001.
QStringList batchArguments();

// A report of `reportLines` passenger lines over `operators` tour operators and `stores` stores.
QByteArray excursionReport(const Sizes& sizes);
void mapReportValues(core::TmDM& dm, const Sizes& sizes);

// The back-office batch 1001: `groups` headers of one tour group each, `visits` tour lines per group.
void writeBatch(core::TmDM& dm, const Sizes& sizes);
void mapBatchValues(core::TmDM& dm, const Sizes& sizes);

} // namespace importbench
