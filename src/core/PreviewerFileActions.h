#pragma once
// The previewer's file actions: saving the report as an archive, an RTF or a
// PDF file, and opening an archive saved earlier. Each asks for the file name
// through the program's file dialog; a cancelled dialog does nothing. Every
// action names its own device and file, so nothing of one action stays behind
// for a later print. Errors of the report engine propagate (ReportError).
#include <QString>

#include "platform/report/LaidOutReport.h"
#include "platform/report/ReportDevices.h"
#include "platform/ui/FileDialogs.h"

class QWidget;

namespace core {

struct PreviewerFileExport {
    platform::ui::FileDialogOptions dialog;
    report::DeviceType device;
};

// "Rapor Arşiv Dosyası", "Rich Text Dosyası" and "Acrobat Reader Dosyası".
PreviewerFileExport previewerArchiveExport();
PreviewerFileExport previewerRtfExport();
PreviewerFileExport previewerPdfExport();
// The open dialog of an archive file ("Rapor Arşiv File").
platform::ui::FileDialogOptions previewerArchiveOpenDialog();

// Writes the report into the chosen file; gives the path written, or an empty
// text when the dialog was cancelled.
QString exportPreviewedReport(const report::LaidOutReport& report, const PreviewerFileExport& target, QWidget* parent);

// Reads a chosen archive file and shows its pages on the "Screen" device, which
// opens a further preview window. False when the dialog was cancelled.
bool openPreviewArchive(QWidget* parent);

} // namespace core
