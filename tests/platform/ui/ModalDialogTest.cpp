// The modal-dialog seam: a test acts on the dialog in place of a user.
#include "platform/ui/ModalDialog.h"

#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

// A caller as a form would write it: opens the dialog and uses what was entered.
QString askName(QDialog& dialog, QLineEdit& edit)
{
    // Gives the text entered when the modal result is Accepted, and otherwise a fixed marker.
    return execModal(dialog) == QDialog::Accepted ? edit.text() : QStringLiteral("<vazgeçildi>");
}

TEST(ModalDialogSeam, RunnerActsOnTheDialogAndTheCallerSeesTheResult)
{
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName("Bul");
    QDialog* seen = nullptr;
    // The runner is handed the very dialog execModal was given; it fills in the edit and accepts,
    // so the caller reads ANTALYA.
    ScopedModalRunner runner([&](QDialog& d) {
        seen = &d;
        d.findChild<QLineEdit*>("Bul")->setText("ANTALYA");
        d.accept();
        return d.result();
    });
    EXPECT_EQ(askName(dialog, *edit), "ANTALYA");
    EXPECT_EQ(seen, &dialog);
}

TEST(ModalDialogSeam, ReturnedResultBecomesTheDialogsResult)
{
    QDialog dialog;
    QLineEdit edit(&dialog);
    // A runner's return value becomes the result of execModal and the dialog's result(), even 5,
    // which is not a QDialog code. A runner created later is used in place of one still alive.
    ScopedModalRunner runner([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_EQ(askName(dialog, edit), "<vazgeçildi>");
    ScopedModalRunner okRunner([](QDialog&) { return 5; });
    EXPECT_EQ(execModal(dialog), 5);
    EXPECT_EQ(dialog.result(), 5);
}

// Runners stack: the inner one is used while it lives, and the outer one is used again once it
// ends.
TEST(ModalDialogSeam, InnerRunnerGivesBackTheOuterOne)
{
    QDialog dialog;
    ScopedModalRunner outer([](QDialog&) { return 1; });
    {
        ScopedModalRunner inner([](QDialog&) { return 2; });
        EXPECT_EQ(execModal(dialog), 2);
    }
    EXPECT_EQ(execModal(dialog), 1);
}

TEST(ModalDialogSeam, ADialogOpenedFromADialogGoesThroughTheSeamToo)
{
    QDialog outerDialog;
    QDialog innerDialog;
    std::vector<QDialog*> order;
    // execModal called from inside the runner goes through the same runner. The inner dialog
    // returns 3, the outer adds 10 and gives 13, and the runner sees the outer dialog first.
    ScopedModalRunner runner([&](QDialog& d) {
        order.push_back(&d);
        if (&d == &outerDialog)
            return execModal(innerDialog) + 10;
        return 3;
    });
    EXPECT_EQ(execModal(outerDialog), 13);
    EXPECT_EQ(order, (std::vector<QDialog*>{&outerDialog, &innerDialog}));
}

} // namespace
