/*
 * Scans C++ source text for string literals and offers checks on their text. stringLiterals walks
 * the source, skipping comments and character literals, and reads plain literals with their simple
 * escapes as well as raw literals. It joins literals separated only by blanks or an encoding
 * prefix into one, keeping the line of the first. looksLikeSql decides whether a literal reads as
 * SQL, fixedParts splits it at %N markers, and wordsNotFrom finds words of three or more letters
 * that lie outside quotes and outside given parts of the text.
 */
#include "SourceTexts.h"

#include <QRegularExpression>

namespace tsqltest {

namespace {

// Maps the character after a backslash: n, t, r and 0 become control characters, and any other
// character is returned unchanged.
QChar escaped(QChar c)
{
    switch (c.unicode()) {
    case 'n': return u'\n';
    case 't': return u'\t';
    case 'r': return u'\r';
    case '0': return QChar(0);
    default: return c;   // \" \\ \' \?
    }
}

bool isIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

}  // namespace

QVector<SourceLiteral> stringLiterals(const QString& s)
{
    QVector<SourceLiteral> out;
    qsizetype afterLast = -1;   // where the last literal ended, to join the next one when only blanks lie between
    int line = 1;
    qsizetype lineCountedTo = 0;
    // Counts newlines only from the last counted position, so the total work stays linear; this
    // relies on positions never moving backward, which holds because i only grows.
    const auto lineAt = [&](qsizetype pos) {
        line += int(QStringView(s).mid(lineCountedTo, pos - lineCountedTo).count(u'\n'));
        lineCountedTo = pos;
        return line;
    };
    // \G anchors the match at i; the capture is the raw delimiter, for example "x" in R"x(...)x",
    // which forms the closing ")x\"".
    static const QRegularExpression rawStart(QStringLiteral("\\G(?:u8|u|U|L)?R\"([^(\\s]*)\\("));
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (s.mid(i, 2) == QLatin1String("//")) {
            const qsizetype e = s.indexOf(u'\n', i);
            i = e < 0 ? n : e;
            continue;
        }
        if (s.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype e = s.indexOf(QLatin1String("*/"), i + 2);
            i = e < 0 ? n : e + 2;
            continue;
        }
        // In 1'000 the quote follows a digit and is a digit separator; otherwise the character
        // literal is skipped, with each backslash skipping the character after it.
        if (c == u'\'' && !(i > 0 && s[i - 1].isDigit())) {   // a character literal, not a digit separator
            qsizetype j = i + 1;
            while (j < n && s[j] != u'\'')
                j += s[j] == u'\\' ? 2 : 1;
            i = j + 1;
            continue;
        }
        QString text;
        qsizetype end = -1;
        // An R or prefix preceded by an identifier character belongs to a name, so the text is not
        // taken as the start of a raw literal.
        const bool identBefore = i > 0 && isIdentChar(s[i - 1]);
        if (const auto raw = rawStart.match(s, i); raw.hasMatch() && !identBefore) {
            const QString close = QLatin1Char(')') + raw.captured(1) + QLatin1Char('"');
            const qsizetype from = raw.capturedEnd();
            const qsizetype to = s.indexOf(close, from);
            // A raw literal with no closing delimiter ends the scan.
            if (to < 0)
                break;
            text = s.mid(from, to - from);
            end = to + close.size();
        } else if (c == u'"') {
            qsizetype j = i + 1;
            while (j < n && s[j] != u'"') {
                if (s[j] == u'\\' && j + 1 < n) {
                    text += escaped(s[j + 1]);
                    j += 2;
                } else {
                    text += s[j++];
                }
            }
            // end is one past the closing quote, or n+1 if the literal is never closed.
            end = j + 1;
        } else {
            ++i;
            continue;
        }
        const QString between = afterLast < 0 ? QString() : s.mid(afterLast, i - afterLast);
        // Joins "a" "b" or "a" u8"b" into "ab", but a comment between the two keeps them separate.
        static const QRegularExpression joins(QStringLiteral("^\\s*(?:u8|u|U|L)?$"));
        if (!out.isEmpty() && afterLast >= 0 && joins.match(between).hasMatch())
            out.last().text += text;
        else
            out.append({lineAt(i), text});
        afterLast = end;
        i = end;
    }
    return out;
}

bool looksLikeSql(const QString& literal)
{
    const QString t = literal.trimmed();
    if (!t.contains(QRegularExpression(QStringLiteral("\\s"))))
        return false;   // a single word: a keyword the code looks for, not a text it sends
    static const QRegularExpression clauseStart(
        QStringLiteral("^(select|insert|update|delete|create|alter|drop|truncate|if|declare|exec|with|from|where|"
                       "and|or|order\\s+by|group\\s+by|having|union|set)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // Matches a :name after =, <, >, in, like or between, or a :name followed by =, <, > or
    // between; the lookbehind rules out "::" and a colon inside a word.
    static const QRegularExpression comparedParameter(
        QStringLiteral("(=|<|>|\\bin\\b|\\blike\\b|\\bbetween\\b)\\s*\\(?\\s*:[A-Za-z_%]|(?<![\\w:]):[A-Za-z_]\\w*\\s*"
                       "(=|<|>|\\bbetween\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return clauseStart.match(t).hasMatch() || comparedParameter.match(t).hasMatch();
}

QStringList fixedParts(const QString& literal)
{
    // For example, "a = %1 and b" splits into "a = " and " and b"; empty pieces are dropped.
    static const QRegularExpression marker(QStringLiteral("%\\d{1,2}"));
    return literal.split(marker, Qt::SkipEmptyParts);
}

QString withoutBlanks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            out += c;
    }
    return out;
}

QStringList wordsNotFrom(const QString& sqlText, const QSet<QString>& parts)
{
    // Matching is done on the blank-free text; rest keeps the same length, so positions found in
    // text are valid in rest.
    QString rest = withoutBlanks(sqlText);
    const QString text = rest;
    const auto blankOut = [&rest](qsizetype from, qsizetype length) {
        for (qsizetype k = from; k < from + length; ++k)
            rest[k] = u' ';
    };
    // Quoted strings are blanked first, so words inside them are never reported.
    static const QRegularExpression quoted(QStringLiteral("'[^']*'"));
    for (auto it = quoted.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        blankOut(m.capturedStart(), m.capturedLength());
    }
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        // Searching text rather than rest, and stepping by one, finds overlapping and repeated
        // occurrences of a part.
        for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1))
            blankOut(at, part.size());
    }
    // Only runs of at least three letters left over in rest are returned.
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    QStringList out;
    for (auto it = word.globalMatch(rest); it.hasNext();)
        out << it.next().captured();
    return out;
}

}  // namespace tsqltest
