#pragma once
// Lays a banded report out over its data rows: page header (and the title on
// the first page) and column header at the top of each page, detail bands
// flowing down and onto new pages, the summary after the last row, and the
// page footer at the bottom of every page.
#include <QDateTime>

#include "platform/report/LaidOutReport.h"
#include "platform/report/ReportDataSource.h"
#include "platform/report/ReportDefinition.h"

namespace report {

// Throws ReportError when a field item names a field the data source lacks.
LaidOutReport layoutReport(const ReportDefinition& definition, ReportDataSource& data, const QDateTime& printedAt);

} // namespace report
