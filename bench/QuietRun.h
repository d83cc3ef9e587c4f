#pragma once
// What a benchmark's run may not do: open a dialog, show a question or an error, or write to the program's
// log (where the save's recalculation writes the calculation errors it finds, a missing store, guide or
// contract among them: a run that logs one did not compute what it is meant to measure). Messages are
// scripted and dialogs refused while it lives; require() fails the run when any of these happened.
#include "core/LogFile.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <string>

struct QuietRun {
    int dialogs = 0;
    platform::ui::ScriptedMessageService messages;
    platform::ui::ScopedModalRunner noDialogs{[this](QDialog&) {
        ++dialogs;
        return int(QDialog::Rejected);
    }};
    const qint64 logSizeBefore = QFileInfo(core::programLogPath()).size();

    void require(const char* step) const
    {
        for (const auto& m : messages.shown())
            if (m.kind != platform::ui::MsgInformation)
                throw std::runtime_error(std::string(step) + ": " + m.text.toStdString());
        if (dialogs > 0)
            throw std::runtime_error(std::string(step) + ": a dialog was opened");
        QFile log(core::programLogPath());
        if (log.size() > logSizeBefore && log.open(QIODevice::ReadOnly) && log.seek(logSizeBefore))
            throw std::runtime_error(std::string(step) + ": logged "
                                     + QString::fromUtf8(log.readLine()).trimmed().toStdString());
    }
};
