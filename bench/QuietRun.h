#pragma once
// What a benchmark's run may not do: open a dialog or show a question or an error. Messages are scripted and
// dialogs refused while it lives; require() fails the run when either happened.
#include "platform/ui/ModalDialog.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QDialog>
#include <stdexcept>
#include <string>

struct QuietRun {
    int dialogs = 0;
    platform::ui::ScriptedMessageService messages;
    platform::ui::ScopedModalRunner noDialogs{[this](QDialog&) {
        ++dialogs;
        return int(QDialog::Rejected);
    }};

    void require(const char* step) const
    {
        for (const auto& m : messages.shown())
            if (m.kind != platform::ui::MsgInformation)
                throw std::runtime_error(std::string(step) + ": " + m.text.toStdString());
        if (dialogs > 0)
            throw std::runtime_error(std::string(step) + ": a dialog was opened");
    }
};
