// What each message kind shows, and which button has the focus.
#include "platform/ui/MessageBoxContent.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

// One message kind, with the caption, icon and button captions it should show and the modal result
// of each button in order.
struct KindCase {
    int kind;
    const char* caption;
    QStyle::StandardPixmap icon;
    QStringList buttons;
    std::vector<int> results;
};

class MessageKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(MessageKinds, CaptionIconAndButtons)
{
    const KindCase& c = GetParam();
    // Position 1 as the default button; focus is tested separately below.
    const MessageBoxContent content = messageBoxContent("metin", c.kind, 1);
    EXPECT_EQ(content.caption, QString(c.caption));
    EXPECT_EQ(content.icon, c.icon);
    EXPECT_EQ(content.buttonCaptions(), c.buttons);
    std::vector<int> results;
    for (const MessageButton& b : content.buttons)
        results.push_back(b.result);
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(content.text, "metin");
    EXPECT_EQ(content.kind, c.kind);
}

// The "&" marks the button's mnemonic letter in Qt button text.
const QStringList kOk{"&Tamam"};
const QStringList kYesNo{"&Evet", "&Hayır"};

// Kind 1 is a warning, 3 an error and 4 a question with Yes and No. Every other kind tried, 0, 2,
// 5, 7 and -1, shows as information with a single OK. Names go through nameOf because gtest names
// allow only letters, digits and underscores, and a kind can be -1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MessageKinds,
    ::testing::Values(KindCase{1, "Uyarı", QStyle::SP_MessageBoxWarning, kOk, {MrOk}},
                      KindCase{3, "Hata", QStyle::SP_MessageBoxCritical, kOk, {MrOk}},
                      KindCase{4, "Onay", QStyle::SP_MessageBoxQuestion, kYesNo, {MrYes, MrNo}},
                      KindCase{0, "Bilgi", QStyle::SP_MessageBoxInformation, kOk, {MrOk}},
                      KindCase{2, "Bilgi", QStyle::SP_MessageBoxInformation, kOk, {MrOk}},
                      KindCase{5, "Bilgi", QStyle::SP_MessageBoxInformation, kOk, {MrOk}},
                      KindCase{7, "Bilgi", QStyle::SP_MessageBoxInformation, kOk, {MrOk}},
                      KindCase{-1, "Bilgi", QStyle::SP_MessageBoxInformation, kOk, {MrOk}}),
    [](const auto& info) { return "Kind" + testsupport::nameOf(QString::number(info.param.kind)); });

// Enter answers Yes because it is the default button, and Escape answers No because it is the
// cancel button. The warning's single OK is the default but not a cancel button.
TEST(MessageButtons, YesAnswersEnterAndNoAnswersEscape)
{
    const MessageBoxContent question = messageBoxContent("?", MsgQuestion, 1);
    ASSERT_EQ(question.buttons.size(), 2u);
    EXPECT_TRUE(question.buttons[0].isDefault);
    EXPECT_FALSE(question.buttons[0].isCancel);
    EXPECT_FALSE(question.buttons[1].isDefault);
    EXPECT_TRUE(question.buttons[1].isCancel);
    const MessageBoxContent warning = messageBoxContent("!", MsgWarning, 1);
    EXPECT_TRUE(warning.buttons[0].isDefault);
    EXPECT_FALSE(warning.buttons[0].isCancel) << "an OK box has no cancel button";
}

// defaultPosition counts buttons from 1, while focused is a 0-based index into the buttons.
struct FocusCase {
    int kind;
    int defaultPosition;
    int focused; // index
};

class MessageFocus : public ::testing::TestWithParam<FocusCase> {};

TEST_P(MessageFocus, PositionOrTheLastButton)
{
    const FocusCase& c = GetParam();
    EXPECT_EQ(messageBoxContent("x", c.kind, c.defaultPosition).focusedButton, c.focused);
}

// For a question, position 1 focuses Yes and 2 focuses No. Any position outside 1..2, such as 0,
// 3, -1 or 100, focuses the last button. A one-button warning focuses its OK whatever the
// position.
INSTANTIATE_TEST_SUITE_P(Positions, MessageFocus,
                         ::testing::Values(FocusCase{MsgQuestion, 1, 0}, FocusCase{MsgQuestion, 2, 1},
                                           FocusCase{MsgQuestion, 0, 1}, FocusCase{MsgQuestion, 3, 1},
                                           FocusCase{MsgQuestion, -1, 1}, FocusCase{MsgQuestion, 100, 1},
                                           FocusCase{MsgWarning, 1, 0}, FocusCase{MsgWarning, 0, 0},
                                           FocusCase{MsgWarning, 2, 0}),
                         [](const auto& info) {
                             return "Kind" + std::to_string(info.param.kind) + "_Position"
                                    + testsupport::nameOf(QString::number(info.param.defaultPosition));
                         });

} // namespace
