// The recording hand-off of the tests: installed for its lifetime, keeps attachment contents as they were
// at the hand-off, fails on request.
#include "platform/mail/RecordingMailHandOff.h"

#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace platform::mail;

// Checks, in order, that the recorder installs itself as the global hand-off, keeps attachment
// bytes read at hand-off time, and restores the earlier hand-off when destroyed.
TEST(RecordingMailHandOff, RecordsAttachmentsAsTheyWereAndRestoresThePreviousHandOff)
{
    // Taken before the recorder exists so the last check can compare against it.
    MailHandOff& desktop = mailHandOff();
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("r.rtf"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("{\\rtf1 x}");
    }
    {
        RecordingMailHandOff recording;
        EXPECT_EQ(&mailHandOff(), &recording);
        MailMessage m;
        m.to << QStringLiteral("a@b.com");
        m.attachments << path << dir.file(QStringLiteral("yok.pdf"));
        mailHandOff().handOff(m);
        // Deleting the file only after handing off shows its bytes were read then; the second
        // attachment never existed, so its slot holds no value.
        QFile::remove(path);

        ASSERT_EQ(recording.messages().size(), 1u);
        const HandedOffMessage& got = recording.messages().front();
        EXPECT_EQ(got.message.to, m.to);
        ASSERT_EQ(got.attachmentContents.size(), 2u);
        EXPECT_EQ(got.attachmentContents[0], std::optional<QByteArray>("{\\rtf1 x}"));
        EXPECT_FALSE(got.attachmentContents[1].has_value());

        // After failWith, a hand-off throws and nothing is recorded, so the count stays one.
        recording.failWith(QStringLiteral("yok"));
        EXPECT_THROW(mailHandOff().handOff(m), MailHandOffError);
        EXPECT_EQ(recording.messages().size(), 1u);
    }
    EXPECT_EQ(&mailHandOff(), &desktop);
}

} // namespace
