#include "core/PreviewerFileActions.h"

#include "platform/report/ReportArchive.h"
#include "platform/ui/HourglassCursor.h"

namespace core {

PreviewerFileExport previewerArchiveExport()
{
    return {{PreviewerFileRequest::Mode::Save, QStringLiteral("RAF"),
             QStringLiteral("Rapor Arşiv Dosyası") + QStringLiteral(" (*.raf)|*.RAF")},
            report::DeviceType::ArchiveFile};
}

PreviewerFileExport previewerRtfExport()
{
    return {{PreviewerFileRequest::Mode::Save, QStringLiteral("RTF"),
             QStringLiteral("Rich Text Dosyası") + QStringLiteral(" (*.rtf)|*.RTF")},
            report::DeviceType::RtfFile};
}

PreviewerFileExport previewerPdfExport()
{
    return {{PreviewerFileRequest::Mode::Save, QStringLiteral("PDF"),
             QStringLiteral("Acrobat Reader Dosyası") + QStringLiteral(" (*.pdf)|*.PDF")},
            report::DeviceType::PdfFile};
}

PreviewerFileRequest previewerArchiveOpenRequest()
{
    return {PreviewerFileRequest::Mode::Open, QStringLiteral("RAF"), QStringLiteral("Rapor Arşiv File (*.raf)|*.RAF")};
}

QString exportPreviewedReport(const report::LaidOutReport& report, const PreviewerFileExport& target, QWidget* parent)
{
    const QString path = choosePreviewerFile(target.request, parent);
    if (path.isEmpty())
        return path;
    platform::ui::HourglassCursor hourglass;
    report::sendToDevice(report, target.device, path);
    return path;
}

bool openPreviewArchive(QWidget* parent)
{
    const QString path = choosePreviewerFile(previewerArchiveOpenRequest(), parent);
    if (path.isEmpty())
        return false;
    report::LaidOutReport archived;
    {
        platform::ui::HourglassCursor hourglass;
        archived = report::readArchive(path);
    }
    report::sendToDevice(archived, report::DeviceType::Screen);
    return true;
}

} // namespace core
