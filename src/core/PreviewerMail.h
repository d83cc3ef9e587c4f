#pragma once
// The previewer's e-mail action. Sending a report by e-mail needs the mail
// form, which this version does not have yet: the action tells the user so.
#include <QString>

#include "platform/report/LaidOutReport.h"

namespace core {

QString previewerMailUnavailableText(); // "E-posta gönderimi bu sürümde kullanılamıyor."

void sendPreviewedReportByMail(const report::LaidOutReport& report);

} // namespace core
