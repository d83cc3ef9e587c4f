#include "platform/report/PdfOutput.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/report/PagePainter.h"
#include "platform/db/OpenDatabaseFiles.h"
#include "platform/files/WholeFileWrite.h"
#include "platform/report/ReportError.h"

namespace report {

namespace {
constexpr int pdfResolution = 600;
}

void writePdf(const LaidOutReport& report, const QString& path)
{
    // The document is made in memory and then saved as a whole, so that a file that cannot be written to its
    // end (a full disk) is reported and leaves an earlier file of that name as it was.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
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
    const QByteArray& bytes = document.data();
    db::refuseOpenDatabaseFile(path);
    QString reason = QStringLiteral("no document");
    if (bytes.isEmpty() || !platform::files::writeWholeFile(path, bytes, reason))
        throw ReportError(QStringLiteral("PDF dosyası yazılamadı: %1 (%2)").arg(path, reason));
}

} // namespace report
