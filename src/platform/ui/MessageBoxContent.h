#pragma once
// What a message box shows for a message kind: caption, icon and buttons, and
// which button has the focus when it opens.
#include <QString>
#include <QStringList>
#include <QStyle>
#include <vector>

namespace platform::ui {

// Message kinds as the callers pass them; any value other than these three is
// an information message.
enum MessageKind : int {
    MsgInformation = 0,
    MsgWarning = 1,
    MsgError = 3,
    MsgQuestion = 4,
};

// Modal results of the buttons; MrCancel is also what the close box gives.
enum MessageResult : int {
    MrOk = 1,
    MrCancel = 2,
    MrYes = 6,
    MrNo = 7,
};

struct MessageButton {
    QString caption;
    int result;
    bool isDefault; // answers Enter when no button has the focus
    bool isCancel;  // answers Esc
    QStyle::StandardPixmap glyph;
};

struct MessageBoxContent {
    QString text;
    int kind = MsgInformation;
    QString caption;
    QStyle::StandardPixmap icon = QStyle::SP_MessageBoxInformation;
    std::vector<MessageButton> buttons;
    int focusedButton = 0; // index into buttons

    QStringList buttonCaptions() const;
};

// defaultPosition is 1-based; 0, a negative position or one beyond the last
// button focuses the last button.
MessageBoxContent messageBoxContent(const QString& text, int kind, int defaultPosition);

} // namespace platform::ui
