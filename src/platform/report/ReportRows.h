#pragma once
// Rows held in memory, in the order appended, with declared field names.
#include <QList>
#include <QStringList>
#include <QVariant>

#include "platform/report/ReportDataSource.h"

namespace report {

class ReportRows : public ReportDataSource {
public:
    explicit ReportRows(QStringList fieldNames);

    // Values in the order of the field names; missing trailing values are null.
    void append(const QVariantList& values);
    qsizetype rowCount() const { return rows_.size(); }

    bool hasField(const QString& name) const override;
    bool first() override;
    bool next() override;
    QVariant value(const QString& name) const override;

private:
    qsizetype fieldIndex(const QString& name) const;

    QStringList fieldNames_;
    QList<QVariantList> rows_;
    qsizetype current_ = 0;
};

} // namespace report
