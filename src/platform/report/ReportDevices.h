#pragma once
// Output devices of the report engine by their names: "Screen" (the program's
// previewer), "Printer", "ArchiveFile", "RTFFile" and "PDFFile".
#include <functional>
#include <optional>

#include <QString>

#include "platform/report/LaidOutReport.h"

namespace report {

enum class DeviceType { Screen, Printer, ArchiveFile, RtfFile, PdfFile };

std::optional<DeviceType> deviceTypeFromName(const QString& name);
QString deviceTypeName(DeviceType type);

// The screen device shows pages in the previewer that the program registers
// (one at a time; registering again replaces it).
using ScreenPreviewer = std::function<void(const LaidOutReport&)>;
void registerScreenPreviewer(ScreenPreviewer previewer);
void unregisterScreenPreviewer();
bool hasScreenPreviewer();

// Sends the pages to a device: file devices write `fileName`, "Screen" opens
// the registered previewer, "Printer" prints on the default printer without a
// dialog. Throws ReportError when the device cannot take them.
void sendToDevice(const LaidOutReport& report, DeviceType device, const QString& fileName = QString());

} // namespace report
