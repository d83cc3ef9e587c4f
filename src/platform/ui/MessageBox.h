#pragma once
// The two entry points of the program's message box.
#include "platform/ui/MessageBoxContent.h"

#include <QString>

namespace platform::ui {

// Text and kind (MsgWarning, MsgError, MsgQuestion, anything else information);
// the first button has the focus. The third value has no effect. Gives the
// modal result: MrOk, MrYes, MrNo, or MrCancel when the close box was used.
int ShowMsg(const QString& text, int kind, int unused = 0);

// As ShowMsg, with the 1-based position of the button that has the focus;
// 0, a negative position or one beyond the last button focuses the last one.
int MsgDlg(const QString& text, int kind, int defaultButton);

} // namespace platform::ui
