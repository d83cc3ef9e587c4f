#pragma once
// The mail form's rules that need no widget: the checks of an accepted "&Gönder", the lower-casing of
// addresses, the attachment name's characters, the "_UseFormat2_" marker and the HTML body.
#include <QString>
#include <QStringList>

namespace core {

enum class MailField { None, To, Cc, Bcc, FileName };

struct MailFormInput {
    QString to;
    QString cc;
    QString bcc;
    QString fileName; // the attachment's name without extension
    bool showCc = true;
    bool showBcc = true;
};

struct MailCheck {
    MailField field = MailField::None; // None: the input passes
    QString message;
};

// The checks in the form's order: the address (non-empty, with "@" and "." anywhere), a Cc and a Bcc that
// are given (the same rule), the attachment's name (given, and a plain file name: no folder separator, no
// character a file name cannot hold, no "..").
// An address field may hold several recipients (see mailRecipients); each is checked alone.
MailCheck checkMailForm(const MailFormInput& input);

// The addresses of an address field, each to be handed to the mail program as a recipient of its own:
// recipients separated by ";" or ",", each an address or a name with the address in "<>" ("Ali Veli
// <ali@firma.com>" gives "ali@firma.com"), blanks around. Empty when any recipient is no address, or none is
// given. An address is refused also when it begins with "mailto:" or "-", holds "?", "&" or "%", or holds a
// character that no address holds (a blank among them): the mail program would take it as a whole mail link or
// as one with fields of its own (hidden recipients, local files attached), or as an option. A display name before
// "<>" may hold any of them.
QStringList mailRecipients(const QString& text);

// An address as the lower-case address edits keep it: lower case by the general rule, never Turkish ("I"
// gives "i", "İ" gives "i").
QString mailAddressText(const QString& typed);

// A character typed into the attachment's name that is dropped: " * / : < > ? \ |
bool isRefusedFileNameChar(QChar c);

// The marker the two "Format 2" attachment types append to the attachment's name.
QString format2Marker();
// The text without its first marker.
QString withoutFormat2Marker(QString text);

// The body of a report sent as the message's content: the message, then the report's HTML in which the
// first "<IMG" tag is put into a comment followed by the company's short name in bold (HTML-escaped). An
// HTML text without "<IMG" follows the message unchanged.
QString htmlMailBody(const QString& message, const QString& html, const QString& companyShortName);

} // namespace core
