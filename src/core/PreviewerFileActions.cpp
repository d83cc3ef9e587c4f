/*
 * Describes the previewer's file targets: save dialogs for exporting a report as an archive, RTF
 * or PDF file, each paired with its device type, and an open dialog for archive files.
 * exportPreviewedReport asks for a path and writes the report to the target device.
 * openPreviewArchive reads a chosen archive and sends it to the screen. Cancelling either dialog
 * writes and shows nothing.
 */
#include "core/PreviewerFileActions.h"

#include "platform/report/ReportArchive.h"
#include "platform/ui/HourglassCursor.h"

namespace core {

namespace {

using platform::ui::FileDialogOptions;

FileDialogOptions saveDialog(const QString& extension, const QString& filter)
{
    // The fields are save mode, the filter, the default extension and an empty fourth field.
    return {FileDialogOptions::Mode::Save, filter, extension, QString()};
}

} // namespace

PreviewerFileExport previewerArchiveExport()
{
    return {saveDialog(QStringLiteral("RAF"), QStringLiteral("Rapor Arşiv Dosyası") + QStringLiteral(" (*.raf)|*.RAF")),
            report::DeviceType::ArchiveFile};
}

PreviewerFileExport previewerRtfExport()
{
    return {saveDialog(QStringLiteral("RTF"), QStringLiteral("Rich Text Dosyası") + QStringLiteral(" (*.rtf)|*.RTF")),
            report::DeviceType::RtfFile};
}

PreviewerFileExport previewerPdfExport()
{
    return {saveDialog(QStringLiteral("PDF"),
                       QStringLiteral("Acrobat Reader Dosyası") + QStringLiteral(" (*.pdf)|*.PDF")),
            report::DeviceType::PdfFile};
}

FileDialogOptions previewerArchiveOpenDialog()
{
    return {FileDialogOptions::Mode::Open, QStringLiteral("Rapor Arşiv File (*.raf)|*.RAF"), QStringLiteral("RAF"),
            QString()};
}

// This returns the chosen path, or an empty one when the dialog was cancelled and nothing was
// written.
QString exportPreviewedReport(const report::LaidOutReport& report, const PreviewerFileExport& target, QWidget* parent)
{
    const QString path = platform::ui::chooseFile(target.dialog, parent);
    if (path.isEmpty())
        return path;
    // The hourglass shows only while the report is written to the device.
    platform::ui::HourglassCursor hourglass;
    report::sendToDevice(report, target.device, path);
    return path;
}

bool openPreviewArchive(QWidget* parent)
{
    const QString path = platform::ui::chooseFile(previewerArchiveOpenDialog(), parent);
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
