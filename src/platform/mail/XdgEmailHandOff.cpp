#include "platform/mail/XdgEmailHandOff.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <utility>

namespace platform::mail {

namespace {

QString generatedHtmlName() { return QStringLiteral("Mesaj.htm"); }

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

    // The mail program may run for as long as the user writes the message: it is not waited for.
    if (!QProcess::startDetached(program_, xdgEmailArguments(message, attachments)))
        throw MailHandOffError("Posta programı başlatılamadı: " + program_.toStdString());
}

} // namespace platform::mail
