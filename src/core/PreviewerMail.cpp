#include "core/PreviewerMail.h"

#include "platform/ui/MessageBox.h"

namespace core {

QString previewerMailUnavailableText() { return QStringLiteral("E-posta gönderimi bu sürümde kullanılamıyor."); }

void sendPreviewedReportByMail(const report::LaidOutReport& /*report*/)
{
    platform::ui::ShowMsg(previewerMailUnavailableText(), platform::ui::MsgInformation);
}

} // namespace core
