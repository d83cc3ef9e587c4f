#include "core/MailFormRules.h"

#include <algorithm>

namespace core {

namespace {

const QString kToMessage = QStringLiteral("Gönderilecek e-mail adresi geçersiz veya belirtilmemiş. Kontrol ediniz.");
const QString kCopyMessage = QStringLiteral("Bilgi e-mail adresi geçersiz. Kontrol ediniz.");
const QString kNoFileMessage = QStringLiteral("Ek dosya adı belirtilmemiş. Kontrol ediniz.");
const QString kBadFileMessage = QStringLiteral("Ek dosya adı geçersiz. Kontrol ediniz.");

// The characters of an address: letters and digits of any script (an international domain name), and
// the punctuation an address may hold.
bool isAddressChar(QChar c)
{
    return c.isLetterOrNumber() || QStringLiteral("@.!#$%&'*+/=?^_`{|}~-").contains(c);
}

bool looksLikeAddress(const QString& text)
{
    if (!text.contains(QLatin1Char('@')) || !text.contains(QLatin1Char('.')))
        return false;
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        return false;
    return std::all_of(text.begin(), text.end(), isAddressChar);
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

MailCheck checkMailForm(const MailFormInput& input)
{
    if (input.to.isEmpty() || !looksLikeAddress(input.to))
        return {MailField::To, kToMessage};
    if (input.showCc && !input.cc.isEmpty() && !looksLikeAddress(input.cc))
        return {MailField::Cc, kCopyMessage};
    if (input.showBcc && !input.bcc.isEmpty() && !looksLikeAddress(input.bcc))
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
