/*
 * Turns an error table into the HATA LİSTESİ report, one report row per table row.
 * previewErrorList stamps the report with the current time and sends it to the screen device.
 */
#include "core/ErrorListReport.h"

#include "platform/db/dataset/DataSet.h"
#include "platform/report/HataListesiReport.h"
#include "platform/report/ReportDevices.h"
#include "platform/report/ReportRows.h"

namespace core {

report::LaidOutReport errorListReport(const db::DataSet& errors, const QDateTime& printedAt)
{
    const QStringList fields = report::HataListesiReport::fieldNames();
    // Each field's index is looked up once, by name. Rows are then read by position with valueAt,
    // which leaves the current record where it is.
    QVector<int> fieldIndexes;
    for (const QString& name : fields)
        fieldIndexes << errors.field(name).index();

    report::ReportRows rows(fields);
    for (int row = 0; row < errors.recordCount(); ++row) {
        QVariantList values;
        for (int index : fieldIndexes)
            values << errors.valueAt(row, index);
        rows.append(values);
    }
    return report::HataListesiReport::build(rows, printedAt);
}

void previewErrorList(const db::DataSet& errors)
{
    // The screen device opens the report in the program's previewer.
    report::sendToDevice(errorListReport(errors, QDateTime::currentDateTime()), report::DeviceType::Screen);
}

} // namespace core
