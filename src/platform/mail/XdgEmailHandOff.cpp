#include "platform/mail/XdgEmailHandOff.h"

#include "platform/files/WholeFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <utility>

namespace platform::mail {

namespace {

QString generatedHtmlName() { return QStringLiteral("Mesaj.htm"); }

// How often a program still running after the hand-off is looked at for its end.
constexpr int kLateCheckMs = 500;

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

// A file the mail program reads, written whole (a full temporary disk is told, never handed on as a cut file).
void writeFile(const QString& path, const QByteArray& bytes)
{
    QString reason;
    if (!files::writeWholeFile(path, bytes, reason))
        throw MailHandOffError(QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(path, reason).toStdString());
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
    QFile source(file);
    const QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    if (source.error() != QFileDevice::NoError)
        throw MailHandOffError(QStringLiteral("Ek dosya okunamadı: %1 (%2)").arg(file, source.errorString()).toStdString());
    writeFile(target, bytes);
    return target;
}

// The failure of a program that ended: empty when it ended well (status "0").
QString failureOf(const QString& program, const QString& status)
{
    QFile statusFile(status);
    if (!statusFile.open(QIODevice::ReadOnly))
        return QStringLiteral("Posta programının sonucu okunamadı: ") + program;
    const QByteArray code = statusFile.readAll().trimmed();
    if (code == "0")
        return {};
    return QStringLiteral("Posta programı açılamadı: ") + program + QStringLiteral(" (") + QString::fromLatin1(code)
        + QStringLiteral(") ") + lastLineOf(status + QStringLiteral(".err"));
}

// Looks at the status file of a program left running until it appears, then reports a failure.
void watchForLateFailure(const QString& program, const QString& status)
{
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, program, status] {
        if (!QFileInfo::exists(status))
            return;
        timer->stop();
        timer->deleteLater();
        const QString failure = failureOf(program, status);
        if (!failure.isEmpty())
            reportLateFailure(failure);
    });
    timer->start(kLateCheckMs);
}

// An address that xdg-email would take as a mail link of its own, as an option, or as an address followed by
// the fields of a link ("?attach=...", "&bcc=...", and their "%"-escaped forms).
void refuseUnsafeAddresses(const MailMessage& message)
{
    for (const QStringList* list : {&message.to, &message.cc, &message.bcc}) {
        for (const QString& address : *list) {
            if (address.startsWith(QLatin1Char('-')) || address.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)
                || address.contains(QLatin1Char('?')) || address.contains(QLatin1Char('&'))
                || address.contains(QLatin1Char('%')))
                throw MailHandOffError("Geçersiz e-posta adresi: " + address.toStdString());
        }
    }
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

XdgEmailHandOff::XdgEmailHandOff(QString program, QString spoolRoot, int endWaitMs)
    : program_(std::move(program)), spoolRoot_(std::move(spoolRoot)), endWaitMs_(endWaitMs)
{
}

void XdgEmailHandOff::handOff(const MailMessage& message)
{
    refuseUnsafeAddresses(message);
    const QString folder = makeSpoolFolder(spoolRoot_);
    QStringList attachments;
    if (message.htmlBody) {
        const QString html = QDir(folder).filePath(generatedHtmlName());
        writeFile(html, message.body.toUtf8());
        attachments << html;
    }
    for (const QString& file : message.attachments)
        attachments << copyInto(folder, file);

    // xdg-email ends as soon as the mail program has the message, or with a failure; some mail programs keep
    // it running until they close. So it runs detached (the mail program outlives this program) under a
    // shell that writes its exit status beside the message's files, and the hand-off waits for that status.
    // The values reach the shell as positional arguments only, never as shell text.
    const QString status = QDir(folder).filePath(QStringLiteral("xdg-email.status"));
    QStringList shellArguments{
        QStringLiteral("-c"),
        QStringLiteral("s=\"$1\"; shift; \"$@\" 2>\"$s.err\"; echo $? >\"$s.tmp\" && mv \"$s.tmp\" \"$s\""),
        QStringLiteral("sh"), status, program_};
    shellArguments << xdgEmailArguments(message, attachments);
    if (!QProcess::startDetached(QStringLiteral("/bin/sh"), shellArguments))
        throw MailHandOffError("Posta programı başlatılamadı: " + program_.toStdString());
    // The window is repainted while the hand-off waits; what the user does waits for it.
    const QDeadlineTimer deadline(endWaitMs_);
    while (!QFileInfo::exists(status) && !deadline.hasExpired()) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(20);
    }
    if (!QFileInfo::exists(status)) {
        // Still running: the mail program has the message; a failure that comes later is reported then.
        watchForLateFailure(program_, status);
        return;
    }
    const QString failure = failureOf(program_, status);
    if (!failure.isEmpty())
        throw MailHandOffError(failure.toStdString());
}

} // namespace platform::mail
