#pragma once
// A hand-off for tests: installed for its lifetime, it records every message handed to it together with
// the contents of its attachment files as they were at that moment (the caller may delete them right
// after). It can be told to fail, as a missing mail program would.
#include "platform/mail/MailHandOff.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace platform::mail {

struct HandedOffMessage {
    MailMessage message;
    // One entry per attachment path: its bytes, or nothing when there was no such file.
    std::vector<std::optional<QByteArray>> attachmentContents;
};

class RecordingMailHandOff : public MailHandOff {
public:
    RecordingMailHandOff();
    ~RecordingMailHandOff() override;
    RecordingMailHandOff(const RecordingMailHandOff&) = delete;
    RecordingMailHandOff& operator=(const RecordingMailHandOff&) = delete;

    void handOff(const MailMessage& message) override;

    // Every later hand-off throws MailHandOffError with this text (empty: none fails).
    void failWith(const QString& text) { failure_ = text; }

    const std::vector<HandedOffMessage>& messages() const { return messages_; }

private:
    MailHandOff* previous_;
    QString failure_;
    std::vector<HandedOffMessage> messages_;
};

} // namespace platform::mail
