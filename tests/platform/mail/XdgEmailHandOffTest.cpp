// The desktop's hand-off: the arguments xdg-email gets, and what reaches a stand-in program run in its
// place (values that a shell would interpret arrive as they were, attachments survive their originals).
#include "platform/mail/XdgEmailHandOff.h"

#include "platform/mail/MailHandOff.h"

#include "support/SmallDisk.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using platform::mail::MailHandOffError;
using platform::mail::MailMessage;
using platform::mail::XdgEmailHandOff;
using platform::mail::xdgEmailArguments;

// Builds a QStringList from UTF-8 literals, so the table rows can hold non-ASCII text directly.
QStringList args(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out << QString::fromUtf8(item);
    return out;
}

TEST(XdgEmailArguments, EachPartOfTheMessageBecomesItsOwnArguments)
{
    struct Case {
        const char* what;
        MailMessage message;
        QStringList attachments;
        QStringList expected;
    };
    MailMessage full;
    full.to = args({"a@b.com", "c@d.com"});
    full.cc = args({"cc1@x.com", "cc2@x.com"});
    full.bcc = args({"gizli@x.com"});
    full.subject = QStringLiteral("Hata Listesi");
    full.body = QStringLiteral("Ekte rapor var.\nİyi çalışmalar");
    MailMessage bare;
    bare.to = args({"a@b.com"});
    MailMessage html = bare;
    html.body = QStringLiteral("<html><b>x</b></html>");
    html.htmlBody = true;
    // The expected lists fix the order: --utf8 first, then each cc, bcc, subject, body and
    // attachment, with the to-addresses last; an empty subject or body adds no option, and an HTML
    // body never becomes --body, only the attachment path the caller passes.
    const Case cases[] = {
        {"everything, addresses last",
         full,
         args({"/tmp/r.pdf", "/tmp/ek.txt"}),
         args({"--utf8", "--cc", "cc1@x.com", "--cc", "cc2@x.com", "--bcc", "gizli@x.com", "--subject", "Hata Listesi",
               "--body", "Ekte rapor var.\nİyi çalışmalar", "--attach", "/tmp/r.pdf", "--attach", "/tmp/ek.txt",
               "a@b.com", "c@d.com"})},
        {"empty subject and body are left out", bare, {}, args({"--utf8", "a@b.com"})},
        {"an HTML body is never a --body", html, args({"/s/Mesaj.htm"}),
         args({"--utf8", "--attach", "/s/Mesaj.htm", "a@b.com"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xdgEmailArguments(c.message, c.attachments), c.expected) << c.what;
}

// Fixture whose program() is a bash script standing in for xdg-email; dir holds the script and its
// output, while spool is given to XdgEmailHandOff as the place for attachment copies.
class XdgEmailStandIn : public ::testing::Test {
protected:
    XdgEmailStandIn()
    {
        // Writes its arguments, each ended by a NUL byte, to args.out beside itself.
        QFile script(program());
        script.open(QIODevice::WriteOnly);
        // NUL separators let arguments holding newlines or spaces be split back exactly; writing a
        // .tmp name and renaming makes args.out appear only when complete, which receivedArguments
        // relies on when it polls for the file's existence.
        script.write("#!/bin/bash\n"
                     "out=\"$(dirname \"$0\")/args.out\"\n"
                     "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // The script writes args.out beside itself, so it must live in dir for receivedArguments to
    // find its output.
    QString program() const { return dir.file(QStringLiteral("xdg-email-standin")); }

    // A shell script named `name` running `text`, in place of xdg-email.
    QString standIn(const char* name, const QByteArray& text) const
    {
        const QString path = dir.file(QString::fromLatin1(name));
        QFile script(path);
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\n" + text);
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

    // The arguments the stand-in received (it runs detached: waits for its file).
    QStringList receivedArguments() const
    {
        // Polls every 20 ms for up to 10 seconds; if the file never appears, the open fails and an
        // empty list comes back, which callers treat as nothing received.
        const QString path = dir.file(QStringLiteral("args.out"));
        QDeadlineTimer deadline(10000);
        while (!QFileInfo::exists(path) && !deadline.hasExpired())
            QThread::msleep(20);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList out;
        for (const QByteArray& part : file.readAll().split('\0'))
            out << QString::fromUtf8(part);
        // Splitting "a\0b\0" yields "a", "b" and an empty trailing entry; that last entry is the
        // one dropped.
        out.removeLast(); // after the last NUL
        return out;
    }

    // Returns the argument after the nth occurrence of option, counting from zero, or an empty
    // string if there is none.
    static QString valueAfter(const QStringList& arguments, const QString& option, int nth = 0)
    {
        // Stopping at i + 1 < size keeps arguments[i + 1] in range, so an option given as the very
        // last argument is never matched.
        for (int i = 0; i + 1 < arguments.size(); ++i) {
            // Short-circuiting means nth drops only on a match. Example: for --attach, x,
            // --attach, y with nth 1, the match at 0 takes nth to 0 without returning, and the
            // match at 2 returns y.
            if (arguments[i] == option && nth-- == 0)
                return arguments[i + 1];
        }
        return {};
    }

    testsupport::TempDir dir;
    testsupport::TempDir spool;
};

TEST_F(XdgEmailStandIn, ValuesReachTheProgramUnchangedAndAttachmentsOutliveTheirOriginals)
{
    const QString report = dir.file(QStringLiteral("RPT_1.PDF"));
    {
        QFile f(report);
        f.open(QIODevice::WriteOnly);
        f.write("%PDF-1.4 rapor");
    }
    MailMessage m;
    m.to = args({"a@b.com"});
    // The subject mixes command substitution, backticks and quotes and names a file in dir; if any
    // shell interpreted it, that file would exist, which the later existence check catches.
    m.subject = QStringLiteral("$(touch %1) `id` \"'; rm -rf x").arg(dir.file(QStringLiteral("pwned")));
    m.body = QStringLiteral("satır 1\nsatır 2 & <x> | ;");
    m.attachments << report;

    XdgEmailHandOff(program(), spool.path()).handOff(m);
    QFile::remove(report); // as the previewer does right after the hand-off

    const QStringList received = receivedArguments();
    ASSERT_FALSE(received.isEmpty());
    EXPECT_EQ(valueAfter(received, QStringLiteral("--subject")), m.subject);
    EXPECT_EQ(valueAfter(received, QStringLiteral("--body")), m.body);
    EXPECT_EQ(received.last(), QStringLiteral("a@b.com"));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("pwned"))));

    // The attached path must lie inside spool, keep the original name and still read the original
    // bytes after the original was deleted, so the program receives a copy.
    const QString attached = valueAfter(received, QStringLiteral("--attach"));
    EXPECT_EQ(QFileInfo(attached).fileName(), QStringLiteral("RPT_1.PDF"));
    EXPECT_TRUE(attached.startsWith(spool.path()));
    QFile copy(attached);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("%PDF-1.4 rapor"));
}

TEST_F(XdgEmailStandIn, AnHtmlBodyGoesAsAGeneratedFileAndSameNamedAttachmentsKeepTheirNames)
{
    // Both folders hold ek.txt with its own folder path as content, so a copy that overwrote the
    // other would show up as wrong content.
    testsupport::TempDir other;
    for (const QString& folder : {dir.path(), other.path()}) {
        QFile f(folder + QStringLiteral("/ek.txt"));
        f.open(QIODevice::WriteOnly);
        f.write(folder.toUtf8());
    }
    MailMessage m;
    m.to = args({"a@b.com"});
    m.body = QStringLiteral("<html><body>Şirket</body></html>");
    m.htmlBody = true;
    m.attachments << dir.file(QStringLiteral("ek.txt")) << other.file(QStringLiteral("ek.txt"));

    XdgEmailHandOff(program(), spool.path()).handOff(m);

    const QStringList received = receivedArguments();
    EXPECT_FALSE(received.contains(QStringLiteral("--body")));
    // The generated HTML file is the first --attach, ahead of the message's own attachments, and
    // holds the body as UTF-8.
    QFile html(valueAfter(received, QStringLiteral("--attach"), 0));
    EXPECT_EQ(QFileInfo(html).fileName(), QStringLiteral("Mesaj.htm"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(html.readAll()), m.body);
    // Copies 1 and 2 keep the order in which the message lists its attachments.
    for (int i = 1; i <= 2; ++i) {
        QFile copy(valueAfter(received, QStringLiteral("--attach"), i));
        EXPECT_EQ(QFileInfo(copy).fileName(), QStringLiteral("ek.txt"));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), (i == 1 ? dir.path() : other.path()).toUtf8());
    }
}

TEST_F(XdgEmailStandIn, AMissingProgramOrAttachmentFails)
{
    MailMessage m;
    m.to = args({"a@b.com"});
    // The first hand-off names a program that does not exist; the second names a real program but
    // an attachment that was never created.
    EXPECT_THROW(XdgEmailHandOff(dir.file(QStringLiteral("yok")), spool.path()).handOff(m), MailHandOffError);
    m.attachments << dir.file(QStringLiteral("yok.pdf"));
    EXPECT_THROW(XdgEmailHandOff(program(), spool.path()).handOff(m), MailHandOffError);
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("args.out"))));
}

// A program that fails fails the hand-off with its reason, however long it takes to fail within the wait (on
// a loaded machine xdg-email took seconds to find no mail program); one that ends well hands the message on.
TEST_F(XdgEmailStandIn, AProgramThatFailsWithinTheWaitFailsTheHandOff)
{
    MailMessage m;
    m.to = args({"a@b.com"});
    const struct {
        const char* what;
        QByteArray script;
        bool fails;
    } cases[] = {
        {"fails at once", "echo \"xdg-email: no method available for opening 'mailto:a@b.com'\" >&2\nexit 3\n", true},
        {"fails after three seconds",
         "sleep 3\necho 'firefox: not found' >&2\necho 'xdg-email: no method available for x' >&2\nexit 3\n", true},
        {"ends well after a second", "sleep 1\nexit 0\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case rewrites the same script path, so the cases run strictly one after another.
        const QString program = standIn("xdg-email-case", c.script);
        try {
            XdgEmailHandOff(program, spool.path()).handOff(m);
            EXPECT_FALSE(c.fails) << "a failing program was taken as started";
        } catch (const MailHandOffError& e) {
            EXPECT_TRUE(c.fails) << e.what();
            // The error text carries the program's own error output, here the line the script
            // wrote to stderr.
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("no method available"))) << e.what();
        }
    }
}

// A program still running after the wait is taken as the mail program with the message; when it fails later,
// its failure reaches the late-failure handler then.
TEST_F(XdgEmailStandIn, AFailureAfterTheWaitIsReportedWhenItComes)
{
    QStringList late;
    // The handler captures late by reference, so it is removed before the assertions, one of which
    // could end the test while it still pointed at this local.
    platform::mail::setLateFailureHandler([&late](const QString& reason) { late << reason; });
    MailMessage m;
    m.to = args({"a@b.com"});
    const QString failsLate = standIn("fails-late", "sleep 1\necho 'xdg-email: mail program crashed' >&2\nexit 4\n");
    const QString endsWell = standIn("ends-well", "sleep 1\nexit 0\n");
    // With 200 as the third argument, both scripts, each sleeping a second, are still running when
    // handOff returns, so neither call may throw.
    EXPECT_NO_THROW(XdgEmailHandOff(failsLate, spool.path(), 200).handOff(m));
    EXPECT_NO_THROW(XdgEmailHandOff(endsWell, spool.path(), 200).handOff(m));
    EXPECT_TRUE(late.isEmpty()) << "nothing is reported before the program ends";
    QDeadlineTimer deadline(15000);
    // The late report arrives only while events are processed, so events are pumped in 50 ms
    // slices for up to 15 seconds until one comes.
    while (late.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The one that ended well reports nothing: wait for its end too.
    QThread::msleep(1200);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    platform::mail::setLateFailureHandler(nullptr);
    // Exactly one report: the failing script's, and none from the script that exited with 0.
    ASSERT_EQ(late.size(), 1);
    EXPECT_TRUE(late.front().contains(QStringLiteral("mail program crashed"))) << late.front().toStdString();
    // 4 is the exit status the failing script ends with.
    EXPECT_TRUE(late.front().contains(QStringLiteral("(4)"))) << late.front().toStdString();
}

// The message's files on a full temporary disk, full from the start or filled part-way by the file itself: the
// hand-off fails naming the file and the disk being full, and the mail program never gets a cut file.
TEST_F(XdgEmailStandIn, AFullTemporaryDiskFailsTheHandOffNamingTheFullDisk)
{
    // The line repeats to 64 KiB, four times the 16 KiB left in the part-way cases, so those runs
    // fill the disk during the copy itself.
    QByteArray large;
    while (large.size() < 64 * 1024)
        large += "<p>Kemer Tur — mağaza bulunamadı</p>\n";
    const QString attachment = dir.file(QStringLiteral("RPT_1.PDF"));
    {
        QFile f(attachment);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(large);
    }
    const struct {
        const char* what;
        bool htmlBody;
        qint64 roomLeft;
        const char* fileNamed;
    } cases[] = {
        {"HTML body, disk full", true, 0, "Mesaj.htm"},
        {"HTML body filling the disk part-way", true, 16 * 1024, "Mesaj.htm"},
        {"attachment, disk full", false, 0, "RPT_1.PDF"},
        {"attachment filling the disk part-way", false, 16 * 1024, "RPT_1.PDF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh 1 MiB tmpfs used as the spool; fill leaves roomLeft bytes free,
        // with zero meaning full before any copy starts.
        testsupport::SmallDisk disk(1024 * 1024);
        if (!disk.mounted())
            GTEST_SKIP() << "no tmpfs could be mounted (it takes the super-user)";
        disk.fill(c.roomLeft);
        MailMessage m;
        m.to = args({"a@b.com"});
        if (c.htmlBody) {
            m.body = QString::fromUtf8(large);
            m.htmlBody = true;
        } else {
            m.attachments << attachment;
        }
        try {
            XdgEmailHandOff(program(), disk.path()).handOff(m);
            ADD_FAILURE() << "handed on from a full disk";
        } catch (const MailHandOffError& e) {
            const QString message = QString::fromUtf8(e.what());
            // The error must name the file that was being written and use the program's full-disk
            // wording.
            EXPECT_TRUE(message.contains(QString::fromLatin1(c.fileNamed))) << e.what();
            EXPECT_TRUE(message.contains(QStringLiteral("(disk dolu)"))) << e.what();
        }
        // No args.out means the mail program was never started with a truncated file.
        EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("args.out"))));
    }
}

// An address that xdg-email would read as a whole mail link (hidden recipients, local files attached) or as an
// option never reaches it.
TEST_F(XdgEmailStandIn, AddressesTakenAsALinkOrAnOptionAreRefused)
{
    // The strings cover a mailto link in any letter case, an option, and query separators, raw or
    // percent-encoded; each is refused both as a to-address and as a cc-address.
    for (const char* address : {"mailto:a@b.com?bcc=x@y.z&attach=/etc/passwd", "MailTo:a@b.com", "--attach=/etc/passwd",
                                "a@b.com?attach=notes.txt", "a@b.com&bcc=x@y.z", "a@b.com%3Fattach=notes.txt"}) {
        SCOPED_TRACE(address);
        MailMessage m;
        m.to = args({address});
        EXPECT_THROW(XdgEmailHandOff(program(), spool.path()).handOff(m), MailHandOffError);
        // The to-address is reset first, so the next throw can come only from the cc entry.
        m.to = args({"a@b.com"});
        m.cc = args({address});
        EXPECT_THROW(XdgEmailHandOff(program(), spool.path()).handOff(m), MailHandOffError);
    }
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("args.out"))));
}

} // namespace
