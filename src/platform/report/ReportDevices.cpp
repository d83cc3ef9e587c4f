/*
 * Maps device names to DeviceType values and sends laid-out reports to each device. One table of
 * type–name pairs serves lookups in both directions. The Screen device calls a single process-wide
 * previewer kept in a function-local static, which register and unregister replace or clear.
 * sendToDevice dispatches on the type: the screen needs a registered previewer, the printer needs
 * a default printer, and the file devices need a non-empty name before they hand over to their
 * writers.
 */
#include "platform/report/ReportDevices.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/report/PdfOutput.h"
#include "platform/report/ReportArchive.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportPrinter.h"
#include "platform/report/RtfOutput.h"

namespace report {

namespace {

ScreenPreviewer& screenPreviewer()
{
    // A function-local static is built on first use, so registering works regardless of static
    // initialisation order.
    static ScreenPreviewer previewer;
    return previewer;
}

// Lookup by name ignores case, so "pdffile" gives PdfFile; the reverse lookup returns the spelling
// stored here.
const struct {
    DeviceType type;
    const char* name;
} deviceNames[] = {
    {DeviceType::Screen, "Screen"},         {DeviceType::Printer, "Printer"}, {DeviceType::ArchiveFile, "ArchiveFile"},
    {DeviceType::RtfFile, "RTFFile"},       {DeviceType::PdfFile, "PDFFile"},
};

void requireFileName(DeviceType device, const QString& fileName)
{
    if (fileName.isEmpty())
        throw ReportError(QStringLiteral("%1 aygıtı için dosya adı verilmedi.").arg(deviceTypeName(device)));
}

} // namespace

std::optional<DeviceType> deviceTypeFromName(const QString& name)
{
    for (const auto& d : deviceNames)
        if (name.compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0)
            return d.type;
    return std::nullopt;
}

QString deviceTypeName(DeviceType type)
{
    for (const auto& d : deviceNames)
        if (d.type == type)
            return QString::fromLatin1(d.name);
    // A type missing from the table gives an empty name.
    return {};
}

void registerScreenPreviewer(ScreenPreviewer previewer) { screenPreviewer() = std::move(previewer); }

void unregisterScreenPreviewer() { screenPreviewer() = nullptr; }

bool hasScreenPreviewer() { return bool(screenPreviewer()); }

void sendToDevice(const LaidOutReport& report, DeviceType device, const QString& fileName)
{
    switch (device) {
    case DeviceType::Screen: {
        // A copy: the previewer may register another one while it runs.
        const ScreenPreviewer show = screenPreviewer();
        if (!show)
            throw ReportError(QStringLiteral("Rapor ön izleme penceresi tanımlı değil."));
        show(report);
        return;
    }
    case DeviceType::Printer: {
        if (QPrinterInfo::defaultPrinter().isNull())
            throw ReportError(QStringLiteral("Tanımlı bir yazıcı yok."));
        // The default printer is looked up again here; the printer runs in high-resolution mode.
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        ReportPrinter().print(report, printer);
        return;
    }
    case DeviceType::ArchiveFile:
        // Only an empty name is refused; the writer reports every other failure.
        requireFileName(device, fileName);
        writeArchive(report, fileName);
        return;
    case DeviceType::RtfFile:
        requireFileName(device, fileName);
        writeRtf(report, fileName);
        return;
    case DeviceType::PdfFile:
        requireFileName(device, fileName);
        writePdf(report, fileName);
        return;
    }
}

} // namespace report
