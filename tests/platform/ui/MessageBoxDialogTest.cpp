// The real message box, shown through ShowMsg and MsgDlg with the modal runner
// replaced by one that presses keys or buttons on it.
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBoxDialog.h"
#include "platform/ui/ModalDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

// The result answer() gives when finished was never emitted, meaning the action left the box open.
constexpr int kStillOpen = -1;

enum class Act { Enter, Escape, CloseBox, ClickFirst, ClickLast };

// Performs one user action on the shown box.
void act(MessageBoxDialog& dialog, Act action)
{
    switch (action) {
    case Act::Enter:
    case Act::Escape: {
        const int key = action == Act::Enter ? Qt::Key_Return : Qt::Key_Escape;
        // Keys go to the widget with focus, as a real key press would, so Enter presses the
        // focused button; the dialog itself takes them when nothing has focus.
        QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        break;
    }
    case Act::CloseBox:
        // close() takes the path of the window's close box.
        dialog.close();
        break;
    case Act::ClickFirst:
        dialog.buttons().front()->click();
        break;
    case Act::ClickLast:
        dialog.buttons().back()->click();
        break;
    }
}

// Shows the message box, acts on it and gives the result it closed with, or
// kStillOpen when the action did not close it.
int answer(const std::function<int()>& showMessage, Act action)
{
    // The runner stands in for the modal loop. It shows the box, acts once, notes the result
    // finished reports, hides the box and returns that result as the modal result.
    ScopedModalRunner runner([action](QDialog& d) {
        // A reference dynamic_cast throws std::bad_cast if the dialog run is not a
        // MessageBoxDialog.
        auto& dialog = dynamic_cast<MessageBoxDialog&>(d);
        int closedWith = kStillOpen;
        QObject::connect(&dialog, &QDialog::finished, [&closedWith](int r) { closedWith = r; });
        dialog.show();
        act(dialog, action);
        dialog.hide();
        return closedWith;
    });
    // The message call runs while the runner is installed; the runner is removed when this scope
    // ends.
    return showMessage();
}

struct AnswerCase {
    const char* name;
    std::function<int()> show;
    Act action;
    int result;
};

// Lets gtest print a case by its name instead of the bytes of its std::function.
void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class MessageBoxAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(MessageBoxAnswers, GiveTheModalResult)
{
    EXPECT_EQ(answer(GetParam().show, GetParam().action), GetParam().result);
}

// Returns the call unmade, so it runs only inside answer(), once the runner is in place.
auto showMsg(int kind)
{
    return [kind] { return ShowMsg("Devam edilsin mi?", kind); };
}

auto msgDlg(int kind, int defaultButton)
{
    return [kind, defaultButton] { return MsgDlg("Silinsin mi?", kind, defaultButton); };
}

// Escape answers No on a question but leaves a warning open, since an OK box has no cancel button.
// The close box gives MrCancel for every kind. With MsgDlg, default 2 makes Enter answer No, and 0
// or 3 fall back to the last button.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxAnswers,
    ::testing::Values(AnswerCase{"QuestionEnterIsYes", showMsg(4), Act::Enter, MrYes},
                      AnswerCase{"QuestionYesButton", showMsg(4), Act::ClickFirst, MrYes},
                      AnswerCase{"QuestionNoButton", showMsg(4), Act::ClickLast, MrNo},
                      AnswerCase{"QuestionEscapeIsNo", showMsg(4), Act::Escape, MrNo},
                      AnswerCase{"QuestionCloseBox", showMsg(4), Act::CloseBox, MrCancel},
                      AnswerCase{"WarningEnter", showMsg(1), Act::Enter, MrOk},
                      AnswerCase{"WarningEscapeDoesNothing", showMsg(1), Act::Escape, kStillOpen},
                      AnswerCase{"WarningCloseBox", showMsg(1), Act::CloseBox, MrCancel},
                      AnswerCase{"ErrorButton", showMsg(3), Act::ClickFirst, MrOk},
                      AnswerCase{"InformationKind2", showMsg(2), Act::Enter, MrOk},
                      AnswerCase{"InformationKind0CloseBox", showMsg(0), Act::CloseBox, MrCancel},
                      AnswerCase{"DefaultSecondEnterIsNo", msgDlg(4, 2), Act::Enter, MrNo},
                      AnswerCase{"DefaultFirstEnterIsYes", msgDlg(4, 1), Act::Enter, MrYes},
                      AnswerCase{"DefaultZeroFocusesTheLast", msgDlg(4, 0), Act::Enter, MrNo},
                      AnswerCase{"DefaultBeyondFocusesTheLast", msgDlg(4, 3), Act::Enter, MrNo},
                      AnswerCase{"DefaultSecondCloseBox", msgDlg(4, 2), Act::CloseBox, MrCancel},
                      AnswerCase{"OkBoxAnyDefault", msgDlg(1, 0), Act::Enter, MrOk}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageBoxDialog, ShowsCaptionIconTextAndButtonsOfItsKind)
{
    // Position 2 puts focus on the second button, No, at index 1.
    MessageBoxDialog dialog(messageBoxContent("Bu kaydın silinmesini onaylıyor musunuz ?", MsgQuestion, 2));
    EXPECT_EQ(dialog.windowTitle(), "Onay");
    QStringList captions;
    for (QPushButton* b : dialog.buttons()) {
        captions << b->text();
        EXPECT_FALSE(b->icon().isNull()) << "button glyph";
    }
    EXPECT_EQ(captions, (QStringList{"&Evet", "&Hayır"}));
    EXPECT_EQ(dialog.focusWidget(), dialog.buttons().at(1));
    auto* message = dialog.findChild<QLabel*>("Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "Bu kaydın silinmesini onaylıyor musunuz ?");
    auto* image = dialog.findChild<QLabel*>("Image");
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->pixmap().isNull());
    // The icon label is sized to 32 × 32 pixels.
    EXPECT_EQ(image->size(), QSize(32, 32));
}

TEST(MessageBoxDialog, LongTextWrapsAtHalfTheScreenAndTheBoxIsCentred)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Forty copies of a sentence, far wider than the screen, so the text must wrap.
    const QString text = QString("Tur grubu kilitli olduğu için değiştirilemez. ").repeated(40);
    MessageBoxDialog dialog(messageBoxContent(text, MsgError, 1));
    auto* message = dialog.findChild<QLabel*>("Message");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->wordWrap());
    // The text wraps at no more than half the screen width yet stays wider than a third of it, and
    // it runs to more than three lines.
    EXPECT_LE(message->width(), screen.width() / 2);
    EXPECT_GT(message->width(), screen.width() / 3);
    EXPECT_GT(message->height(), 3 * message->fontMetrics().height());
    EXPECT_LE(dialog.width(), screen.width());
    // Centring is checked within one pixel to allow for halves rounding to whole pixels.
    EXPECT_LE(qAbs(dialog.geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(qAbs(dialog.geometry().center().y() - screen.center().y()), 1);
    // The button sits below the text.
    EXPECT_GT(dialog.buttons().front()->y(), message->geometry().bottom());
}

} // namespace
