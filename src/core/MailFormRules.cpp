#include "core/MailFormRules.h"

#include <algorithm>

namespace core {

namespace {

const QString kToMessage = QStringLiteral("Gönderilecek e-mail adresi geçersiz veya belirtilmemiş. Kontrol ediniz.");
const QString kCopyMessage = QStringLiteral("Bilgi e-mail adresi geçersiz. Kontrol ediniz.");
const QString kNoFileMessage = QStringLiteral("Ek dosya adı belirtilmemiş. Kontrol ediniz.");
const QString kBadFileMessage = QStringLiteral("Ek dosya adı geçersiz. Kontrol ediniz.");

// The characters of an address: letters and digits of any script (an international domain name), and
// the punctuation an address may hold, but for "?", "&" and "%": the mail program gets the address inside a
// mail link, where they would start or escape the link's fields ("a@b.com?attach=notes.txt").
bool isAddressChar(QChar c)
{
    return c.isLetterOrNumber() || QStringLiteral("@.!#$'*+/=^_`{|}~-").contains(c);
}

bool looksLikeAddress(const QString& text)
{
    if (!text.contains(QLatin1Char('@')) || !text.contains(QLatin1Char('.')))
        return false;
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        return false;
    return std::all_of(text.begin(), text.end(), isAddressChar);
}

// One recipient as offices type it: an address, or a name followed by the address in "<>", blanks around.
// Gives the address alone, or an empty text when the recipient is no address.
QString recipientAddress(QString recipient)
{
    recipient = recipient.trimmed();
    if (recipient.endsWith(QLatin1Char('>'))) {
        const int open = recipient.lastIndexOf(QLatin1Char('<'));
        if (open < 0)
            return {};
        const QString name = recipient.left(open);
        const bool plainName = std::none_of(name.begin(), name.end(), [](QChar c) {
            return c == QLatin1Char('<') || c == QLatin1Char('>') || c.unicode() < 0x20;
        });
        if (!plainName || name.trimmed().startsWith(QLatin1Char('-')))
            return {};
        recipient = recipient.mid(open + 1, recipient.size() - open - 2).trimmed();
    }
    return looksLikeAddress(recipient) ? recipient : QString();
}

bool isPlainFileName(const QString& name)
{
    if (name.contains(QStringLiteral("..")))
        return false;
    for (QChar c : name) {
        if (isRefusedFileNameChar(c) || c.unicode() < 0x20)
            return false;
    }
    return true;
}

} // namespace

QStringList mailRecipients(const QString& text)
{
    // The pieces between separators outside double quotes (a quoted name may hold a comma).
    QStringList pieces(QString{});
    bool quoted = false;
    for (QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (!quoted && (c == QLatin1Char(';') || c == QLatin1Char(',')))
            pieces << QString();
        else
            pieces.last() += c;
    }
    QStringList addresses;
    for (const QString& piece : std::as_const(pieces)) {
        if (piece.trimmed().isEmpty())
            continue; // "a@b.com;" or "a@b.com, ,c@d.com"
        const QString address = recipientAddress(piece);
        if (address.isEmpty())
            return {};
        addresses << address;
    }
    return addresses;
}

MailCheck checkMailForm(const MailFormInput& input)
{
    if (mailRecipients(input.to).isEmpty())
        return {MailField::To, kToMessage};
    if (input.showCc && !input.cc.trimmed().isEmpty() && mailRecipients(input.cc).isEmpty())
        return {MailField::Cc, kCopyMessage};
    if (input.showBcc && !input.bcc.trimmed().isEmpty() && mailRecipients(input.bcc).isEmpty())
        return {MailField::Bcc, kCopyMessage};
    if (input.fileName.isEmpty())
        return {MailField::FileName, kNoFileMessage};
    if (!isPlainFileName(input.fileName))
        return {MailField::FileName, kBadFileMessage};
    return {};
}

QString mailAddressText(const QString& typed)
{
    QString out = typed;
    // The general mapping ("I" -> "i"); the dotted capital, which has no one-letter general lower case,
    // becomes the plain "i" as well.
    for (QChar& c : out)
        c = c == QChar(0x130) ? QLatin1Char('i') : c.toLower();
    return out;
}

bool isRefusedFileNameChar(QChar c)
{
    return QStringLiteral("\"*/:<>?\\|").contains(c);
}

QString format2Marker() { return QStringLiteral("_UseFormat2_"); }

QString withoutFormat2Marker(QString text)
{
    const int at = text.indexOf(format2Marker());
    if (at >= 0)
        text.remove(at, format2Marker().size());
    return text;
}

QString htmlMailBody(const QString& message, const QString& html, const QString& companyShortName)
{
    const int tag = html.indexOf(QStringLiteral("<IMG"));
    if (tag < 0)
        return message + html;
    // The tag's end; a tag that never closes is commented out to the end of the text.
    const int close = html.indexOf(QLatin1Char('>'), tag);
    const int after = close < 0 ? int(html.size()) : close + 1;
    const QString company = QStringLiteral("--><b>") + companyShortName.toHtmlEscaped() + QStringLiteral("</b>");
    return message + html.left(tag) + QStringLiteral("<!--") + html.mid(tag, after - tag) + company + html.mid(after);
}

} // namespace core
