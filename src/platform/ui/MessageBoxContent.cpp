/*
 * Maps a message kind to the caption, icon and buttons a box shows, and turns a 1-based focus
 * position into an index into those buttons; the button factories fix each button's caption,
 * result, Enter and Esc roles and glyph.
 */
#include "platform/ui/MessageBoxContent.h"

namespace platform::ui {

namespace {

MessageButton yesButton()
{
    return {QStringLiteral("&Evet"), MrYes, true, false, QStyle::SP_DialogYesButton};
}

MessageButton noButton()
{
    // The only button with the cancel role, so Esc answers a question with MrNo; the Ok button has
    // no cancel role.
    return {QStringLiteral("&Hayır"), MrNo, false, true, QStyle::SP_DialogNoButton};
}

MessageButton okButton()
{
    return {QStringLiteral("&Tamam"), MrOk, true, false, QStyle::SP_DialogOkButton};
}

} // namespace

QStringList MessageBoxContent::buttonCaptions() const
{
    QStringList captions;
    for (const MessageButton& b : buttons)
        captions << b.caption;
    return captions;
}

MessageBoxContent messageBoxContent(const QString& text, int kind, int defaultPosition)
{
    MessageBoxContent c;
    c.text = text;
    c.kind = kind;
    switch (kind) {
    case MsgWarning:
        c.caption = QStringLiteral("Uyarı");
        c.icon = QStyle::SP_MessageBoxWarning;
        c.buttons = {okButton()};
        break;
    case MsgError:
        c.caption = QStringLiteral("Hata");
        c.icon = QStyle::SP_MessageBoxCritical;
        c.buttons = {okButton()};
        break;
    case MsgQuestion:
        c.caption = QStringLiteral("Onay");
        c.icon = QStyle::SP_MessageBoxQuestion;
        c.buttons = {yesButton(), noButton()};
        break;
    default:
        c.caption = QStringLiteral("Bilgi");
        c.icon = QStyle::SP_MessageBoxInformation;
        c.buttons = {okButton()};
        break;
    }
    const int count = static_cast<int>(c.buttons.size());
    // Out-of-range positions fall back to the last button: for a question (two buttons) 1 gives
    // index 0, while 0 or 3 give index 1, the No button.
    c.focusedButton = (defaultPosition >= 1 && defaultPosition <= count) ? defaultPosition - 1 : count - 1;
    return c;
}

} // namespace platform::ui
