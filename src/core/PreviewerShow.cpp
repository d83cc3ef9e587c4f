/*
 * Links the report engine's Screen device to the preview window: registration hands
 * showReportPreview to the engine, which builds a form over the active window, runs it modally and
 * destroys it when it returns.
 */
#include "core/PreviewerShow.h"

#include <QApplication>
#include <memory>

#include "core/PreviewerForm.h"
#include "platform/report/ReportDevices.h"
#include "platform/ui/ModalDialog.h"

namespace core {

void showReportPreview(const report::LaidOutReport& report)
{
    const auto form = std::make_unique<TmyPrintPreview>(QApplication::activeWindow());
    form->setReport(report);
    platform::ui::execModal(*form);
}

void registerReportPreviewer() { report::registerScreenPreviewer(showReportPreview); }

void unregisterReportPreviewer() { report::unregisterScreenPreviewer(); }

} // namespace core
