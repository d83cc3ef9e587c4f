#include "platform/mail/XdgEmailHandOff.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <utility>

namespace platform::mail {

namespace {

QString generatedHtmlName() { return QStringLiteral("Mesaj.htm"); }

// How long the hand-off waits for xdg-email to fail before it takes the mail program as started.
constexpr int kFailureWaitMs = 2000;

// The last line a program wrote to its error output (xdg-email's reason comes last), cut to a readable length.
QString lastLineOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    const QString line = QString::fromLocal8Bit(lines.isEmpty() ? QByteArray() : lines.last()).trimmed();
    return line.size() > 300 ? line.left(300) + QStringLiteral("...") : line;
}

// A fresh folder that outlives the hand-off, holding the message's files under their own names.
QString makeSpoolFolder(const QString& root)
{
    const QString base = root.isEmpty() ? QDir::tempPath() : root;
    QTemporaryDir dir(QDir(base).filePath(QStringLiteral("tezmar-mail-XXXXXX")));
    if (!dir.isValid())
        throw MailHandOffError("Geçici klasör oluşturulamadı: " + base.toStdString());
    dir.setAutoRemove(false);
    return dir.path();
}

QString copyInto(const QString& folder, const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile())
        throw MailHandOffError("Ek dosya bulunamadı: " + file.toStdString());
    QString target = QDir(folder).filePath(info.fileName());
    // Two attachments of the same name go into folders of their own, so each keeps its name.
    if (QFileInfo::exists(target))
        target = QDir(makeSpoolFolder(folder)).filePath(info.fileName());
    if (!QFile::copy(file, target))
        throw MailHandOffError("Ek dosya kopyalanamadı: " + file.toStdString());
    return target;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        throw MailHandOffError("Dosya yazılamadı: " + path.toStdString());
}

} // namespace

QStringList xdgEmailArguments(const MailMessage& message, const QStringList& attachments)
{
    QStringList args{QStringLiteral("--utf8")};
    for (const QString& cc : message.cc)
        args << QStringLiteral("--cc") << cc;
    for (const QString& bcc : message.bcc)
        args << QStringLiteral("--bcc") << bcc;
    if (!message.subject.isEmpty())
        args << QStringLiteral("--subject") << message.subject;
    if (!message.htmlBody && !message.body.isEmpty())
        args << QStringLiteral("--body") << message.body;
    for (const QString& file : attachments)
        args << QStringLiteral("--attach") << file;
    args << message.to;
    return args;
}

XdgEmailHandOff::XdgEmailHandOff(QString program, QString spoolRoot)
    : program_(std::move(program)), spoolRoot_(std::move(spoolRoot))
{
}

void XdgEmailHandOff::handOff(const MailMessage& message)
{
    const QString folder = makeSpoolFolder(spoolRoot_);
    QStringList attachments;
    if (message.htmlBody) {
        const QString html = QDir(folder).filePath(generatedHtmlName());
        writeFile(html, message.body.toUtf8());
        attachments << html;
    }
    for (const QString& file : message.attachments)
        attachments << copyInto(folder, file);

    // xdg-email ends at once with a failure when the desktop has no mail program, while a mail program it
    // starts may run for as long as the user writes. So it runs detached under a shell that writes its exit
    // status beside the message's files; the hand-off waits a moment for a failure and leaves a program still
    // running to itself. The values reach the shell as positional arguments only, never as shell text.
    const QString status = QDir(folder).filePath(QStringLiteral("xdg-email.status"));
    QStringList shellArguments{
        QStringLiteral("-c"),
        QStringLiteral("s=\"$1\"; shift; \"$@\" 2>\"$s.err\"; echo $? >\"$s.tmp\" && mv \"$s.tmp\" \"$s\""),
        QStringLiteral("sh"), status, program_};
    shellArguments << xdgEmailArguments(message, attachments);
    if (!QProcess::startDetached(QStringLiteral("/bin/sh"), shellArguments))
        throw MailHandOffError("Posta programı başlatılamadı: " + program_.toStdString());
    const QDeadlineTimer deadline(kFailureWaitMs);
    while (!QFileInfo::exists(status) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile statusFile(status);
    if (!statusFile.open(QIODevice::ReadOnly))
        return;   // still running: the mail program has the message
    const QByteArray code = statusFile.readAll().trimmed();
    if (code == "0")
        return;
    throw MailHandOffError(("Posta programı açılamadı: " + program_ + QStringLiteral(" (") + QString::fromLatin1(code)
                            + QStringLiteral(") ") + lastLineOf(status + QStringLiteral(".err")))
                               .toStdString());
}

} // namespace platform::mail
