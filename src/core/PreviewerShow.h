#pragma once
// Showing a report on the screen. Once registerReportPreviewer() has run, every
// report sent to the report engine's "Screen" device opens in the program's
// preview window (TmyPrintPreview):
//
//   report::sendToDevice(report::HataListesiReport::build(rows, QDateTime::currentDateTime()),
//                        report::DeviceType::Screen);
#include "platform/report/LaidOutReport.h"

namespace core {

// Opens a preview window with the report, modally (through the modal-dialog
// seam), and frees it when it is closed.
void showReportPreview(const report::LaidOutReport& report);

// Makes the preview window the "Screen" device's previewer, or removes it.
void registerReportPreviewer();
void unregisterReportPreviewer();

} // namespace core
