#pragma once
// The previewer's e-mail action: the mail form collects the addresses and the attachment's type and name;
// the report is then written into that file beside the executable, handed to the mail program with the
// message, and the file deleted again, also when something fails.
#include "platform/report/LaidOutReport.h"

class QWidget;

namespace core {

class TMailAdrForm;

// Writes the report into the file the accepted mail form names: RTF or PDF by its attachment type, or HTML
// when the report is to be the message's content. Gives the path written.
QString writeMailAttachment(const report::LaidOutReport& report, const TMailAdrForm& form);

void sendPreviewedReportByMail(const report::LaidOutReport& report, QWidget* parent);

} // namespace core
