/*
 * Checks and escapes text typed into fields. CheckFieldText either demands a non-blank value,
 * doubles quote and percent signs, or rejects them. The LIKE helpers build parameter values that
 * match the typed text literally.
 */
#include "core/LorLibText.h"

namespace core {

namespace {

// Trimmed of leading and trailing blanks and control characters (every character up to the blank).
bool isBlankText(const QString& text)
{
    // Any character at or below the blank, such as a tab or newline, counts as blank: "  \t" is
    // blank, while " a" is not.
    for (QChar c : text)
        if (c.unicode() > u' ')
            return false;
    return true;
}

QString quotedCaption(const QString& caption)
{
    QString shown = caption;
    // Only the first "&" is removed, so "&&Save" is shown as "&Save".
    const qsizetype mark = shown.indexOf(QLatin1Char('&'));
    if (mark >= 0)
        shown.remove(mark, 1);
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

} // namespace

QString CheckFieldText(const QString& text, const QString& caption, const QString& requiredMark, bool escape)
{
    // Required mode decides alone: when a mark is given, neither escaping nor the character check
    // runs.
    if (!requiredMark.isEmpty()) {
        if (isBlankText(text))
            return quotedCaption(caption) + QStringLiteral(" alanı boş olamaz.Kontrol ediniz.");
        return {};
    }
    if (escape) {
        QString escaped = text;
        // For example, "50% o'clock" becomes "50%% o''clock".
        escaped.replace(QLatin1Char('%'), QLatin1String("%%"));
        escaped.replace(QLatin1Char('\''), QLatin1String("''"));
        return escaped;
    }
    if (text.contains(QLatin1Char('%')) || text.contains(QLatin1Char('\'')))
        return quotedCaption(caption) + QStringLiteral(" alanında geçersiz karakter var.Kontrol ediniz.");
    return {};
}

QString escapeLikeText(const QString& text, QChar escape)
{
    QString escaped;
    escaped.reserve(text.size() * 2);
    for (QChar c : text) {
        // The escape character itself is escaped too: with the default "!", "a!_b" becomes
        // "a!!!_b".
        if (c == u'%' || c == u'_' || c == u'[' || c == escape)
            escaped += escape;
        escaped += c;
    }
    return escaped;
}

QString LikeContainsPattern(const QString& text, QChar escape)
{
    return QLatin1Char('%') + escapeLikeText(text, escape) + QLatin1Char('%');
}

} // namespace core
