#pragma once
// A modal dialog that no test expected: the test fails and the dialog is rejected at once.
#include "platform/ui/ModalDialog.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace testsupport {

class UnexpectedDialogs {
    platform::ui::ScopedModalRunner runner_{[](QDialog& dialog) {
        ADD_FAILURE() << "unexpected modal dialog " << dialog.metaObject()->className() << " '"
                      << dialog.windowTitle().toStdString() << "'";
        return int(QDialog::Rejected);
    }};
};

} // namespace testsupport
