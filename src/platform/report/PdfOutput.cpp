#include "platform/report/PdfOutput.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/report/PagePainter.h"
#include "platform/report/ReportError.h"

namespace report {

namespace {
constexpr int pdfResolution = 600;
}

void writePdf(const LaidOutReport& report, const QString& path)
{
    {
        QPdfWriter writer(path);
        writer.setResolution(pdfResolution);
        writer.setTitle(report.documentName);
        writer.setCreator(QStringLiteral("Tezmar"));
        const QPageSize size(QSizeF(report.page.width / qreal(unitsPerMm), report.page.height / qreal(unitsPerMm)),
                             QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));

        QPainter painter;
        if (!painter.begin(&writer))
            throw ReportError(QStringLiteral("PDF dosyası yazılamadı: %1").arg(path));
        const qreal scale = deviceScale(writer.resolution());
        for (qsizetype i = 0; i < report.pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            paintPage(painter, report.pages[i], scale);
        }
        painter.end();
    }
    if (!QFile::exists(path))
        throw ReportError(QStringLiteral("PDF dosyası yazılamadı: %1").arg(path));
}

} // namespace report
