/*
 * Turns the rows of an error dataset into the laid-out HATA LİSTESİ report and shows it on screen.
 * hesapHataRaporu finds each of the report's fields in the dataset, copies the values row by row
 * with valueAt in the report's field order, and hands them to HataListesiReport::build.
 */
#include "tour/HesapErrListReport.h"

#include "platform/db/dataset/MemTable.h"
#include "platform/report/HataListesiReport.h"
#include "platform/report/ReportDevices.h"
#include "platform/report/ReportRows.h"
#include "tour/HesapErrList.h"

namespace tour {

report::LaidOutReport hesapHataRaporu(const db::DataSet& errors, const QDateTime& printedAt)
{
    const QStringList fields = report::HataListesiReport::fieldNames();
    // Each field's index is looked up once, so the row loop reads by position instead of by name.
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

// The report is stamped with the moment of the click.
void THesapErrListForm::YazdirClick()
{
    // The screen device opens the report in the program's previewer.
    report::sendToDevice(hesapHataRaporu(MemHataList(), QDateTime::currentDateTime()), report::DeviceType::Screen);
}

} // namespace tour
