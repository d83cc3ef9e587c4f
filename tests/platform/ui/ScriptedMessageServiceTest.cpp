// The scripted message service that tests of every module use in place of the
// real message box.
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScriptedMessageService.h"

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

TEST(ScriptedMessageService, AnswersInOrderAndRecordsEveryMessage)
{
    // While it lives, this service is the one that ShowMsg and MsgDlg reach. Answers are queued in
    // the order given, whether as a list or as a single value.
    ScriptedMessageService messages;
    messages.answer({MrNo, MrCancel});
    messages.answer(MrOk);

    // The three calls take the queued answers in turn: MrNo, then MrCancel, then MrOk.
    EXPECT_EQ(ShowMsg("Dosya daha önce aktarılmış. Devam edilsin mi?", MsgQuestion), MrNo);
    EXPECT_EQ(MsgDlg("Bu kaydın silinmesini onaylıyor musunuz ?", MsgQuestion, 2), MrCancel);
    EXPECT_EQ(ShowMsg("Tur tipini seçiniz.", MsgError), MrOk);

    ASSERT_EQ(messages.shown().size(), 3u);
    const ShownMessage& first = messages.shown()[0];
    EXPECT_EQ(first.text, "Dosya daha önce aktarılmış. Devam edilsin mi?");
    EXPECT_EQ(first.kind, MsgQuestion);
    // ShowMsg picks the question's caption, Evet/Hayır buttons and default button 1 by itself; the
    // caller names none of them.
    EXPECT_EQ(first.caption, "Onay");
    EXPECT_EQ(first.buttons, (QStringList{"&Evet", "&Hayır"}));
    EXPECT_EQ(first.defaultButton, 1);
    EXPECT_EQ(first.result, MrNo);

    // The third argument of MsgDlg is recorded as the default button.
    EXPECT_EQ(messages.shown()[1].defaultButton, 2);
    EXPECT_EQ(messages.shown()[1].result, MrCancel);

    const ShownMessage& third = messages.shown()[2];
    EXPECT_EQ(third.caption, "Hata");
    EXPECT_EQ(third.buttons, QStringList{"&Tamam"});
    // Every queued answer was used and no call fell back to the unscripted answer.
    EXPECT_EQ(messages.remainingAnswers(), 0);
    EXPECT_EQ(messages.unscriptedCount(), 0);
}

TEST(ScriptedMessageService, WithoutAScriptAnswersAsEnterWouldAndCountsIt)
{
    ScriptedMessageService messages;
    // With nothing queued, the answer follows the kind and the default button: kind 2 gives MrOk,
    // a question from ShowMsg gives MrYes, and MsgDlg with default 2 or 0 gives MrNo.
    EXPECT_EQ(ShowMsg("Kayıt tamamlandı.", 2), MrOk);
    EXPECT_EQ(ShowMsg("Devam?", MsgQuestion), MrYes);
    EXPECT_EQ(MsgDlg("Silinsin mi?", MsgQuestion, 2), MrNo);
    EXPECT_EQ(MsgDlg("Silinsin mi?", MsgQuestion, 0), MrNo);
    // All four calls are counted, and texts() keeps them in order, repeats included.
    EXPECT_EQ(messages.unscriptedCount(), 4);
    EXPECT_EQ(messages.texts(), (QStringList{"Kayıt tamamlandı.", "Devam?", "Silinsin mi?", "Silinsin mi?"}));
}

TEST(ScriptedMessageService, LeftoverAnswersAreVisibleAndClearForgetsAll)
{
    ScriptedMessageService messages;
    messages.answer({MrYes, MrNo});
    // Only one of the two answers is used; clear() drops the other one along with the record of
    // shown messages.
    ShowMsg("Soru", MsgQuestion);
    EXPECT_EQ(messages.remainingAnswers(), 1);
    messages.clear();
    EXPECT_EQ(messages.remainingAnswers(), 0);
    EXPECT_TRUE(messages.shown().empty());
}

TEST(ScriptedMessageService, InnerServiceGivesBackTheOuterOne)
{
    ScriptedMessageService outer;
    {
        // The inner service takes every message while it exists; once it is destroyed the outer
        // one is reached again, and it never sees "iç".
        ScriptedMessageService inner;
        ShowMsg("iç", MsgWarning);
        EXPECT_EQ(inner.texts(), QStringList{"iç"});
    }
    ShowMsg("dış", MsgWarning);
    EXPECT_EQ(outer.texts(), QStringList{"dış"});
    EXPECT_EQ(&messageService(), &outer);
}

} // namespace
