/*
 * Installs itself in its constructor and puts back the previous hand-off in its destructor, so
 * nested instances must end in reverse order of creation. handOff records each message with its
 * attachment bytes read at that moment.
 */
#include "platform/mail/RecordingMailHandOff.h"

#include <QFile>

namespace platform::mail {

RecordingMailHandOff::RecordingMailHandOff() : previous_(installMailHandOff(this)) {}

RecordingMailHandOff::~RecordingMailHandOff() { installMailHandOff(previous_); }

void RecordingMailHandOff::handOff(const MailMessage& message)
{
    // The failure is checked before anything is recorded, so a failed hand-off leaves messages()
    // unchanged.
    if (!failure_.isEmpty())
        throw MailHandOffError(failure_.toStdString());
    HandedOffMessage recorded{message, {}};
    for (const QString& path : message.attachments) {
        QFile file(path);
        // A file that cannot be opened gets std::nullopt, so attachmentContents stays
        // index-aligned with message.attachments.
        if (file.open(QIODevice::ReadOnly))
            recorded.attachmentContents.emplace_back(file.readAll());
        else
            recorded.attachmentContents.emplace_back(std::nullopt);
    }
    messages_.push_back(std::move(recorded));
}

} // namespace platform::mail
