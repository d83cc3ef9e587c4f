/*
 * Records per-token edits against a token vector and writes a range of tokens back out. Edits only
 * mark state, and nothing is written until render reads the marks as they stand. render walks the
 * tokens in order and writes each kept token's lead, any inserted text, and either its replacement
 * or defaultText. The local Writer adds a single space wherever dropping tokens or their leads
 * would otherwise glue two tokens together.
 */
#include "platform/db/tsql/Edits.h"

#include "platform/db/tsql/Mappings.h"

namespace tsql::detail {

namespace {

// Characters that would merge with a neighbouring character into one token; for example, Number 12
// followed by Word update must not come out as 12update.
bool gluesTo(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'"' || c == u'\'' || c == u'@' || c == u'$' || c == u'#'
        || c == u':';
}

// Collects output and keeps two tokens from running together where the rewriter removed what stood between.
class Writer {
public:
    void lead(const QString& s)
    {
        m_out += s;
        if (!s.isEmpty())
            m_gap = false;
    }
    void text(const QString& s)
    {
        if (s.isEmpty())
            return;
        // A space goes in when a dropped lead is pending, unless the next text starts with a
        // comma, closing parenthesis or semicolon, or when two gluing characters meet. Example:
        // removing + from 1 +(2) sets the gap from its lead, so writing ( gives 1 (2).
        if (!m_out.isEmpty() && !m_out.back().isSpace() && !s.front().isSpace()
            && ((m_gap && !QStringLiteral(",);").contains(s.front()))
                || (gluesTo(m_out.back()) && gluesTo(s.front()))))
            m_out += u' ';
        m_out += s;
        m_gap = false;
    }
    void gap() { m_gap = true; }
    QString result() const { return m_out; }

private:
    QString m_out;
    bool m_gap = false;
};

}  // namespace

// The token vector is held by reference, so it has to outlive this object. There is one Edit per
// token, and each starts unchanged.
Edits::Edits(const QVector<Token>& tokens) : m_t(tokens), m_e(tokens.size()) {}

void Edits::replace(int i, const QString& text)
{
    m_e[i].replacement = text;
    m_e[i].replaced = true;
}

void Edits::remove(int i)
{
    m_e[i].removed = true;
}

void Edits::removeRange(int first, int last)
{
    for (int i = first; i <= last; ++i)
        remove(i);
}

void Edits::before(int i, const QString& text)
{
    m_e[i].before += text;
}

void Edits::after(int i, const QString& text)
{
    m_e[i].after += text;
}

void Edits::replaceRange(int first, int last, const QString& text)
{
    for (int i = first; i <= last; ++i)
        m_e[i] = Edit{QString(), false, true, QString(), QString()};
    m_e[first].removed = false;
    m_e[first].replaced = true;
    m_e[first].replacement = text;
}

QString Edits::defaultText(int i) const
{
    const Token& t = m_t[i];
    switch (t.kind) {
    case TokKind::QuotedName:
    case TokKind::TempName:
        // The value has its brackets or quotes stripped. For a TempName it still holds the #, so
        // #tmp comes out quoted as "#tmp".
        return quoteIdent(t.value);
    case TokKind::String: {
        // The value has its doubled quotes undone and no N prefix, so the quotes are doubled again
        // here: N'it''s' becomes 'it''s'.
        QString v = t.value;
        v.replace(u'\'', QStringLiteral("''"));
        return u'\'' + v + u'\'';
    }
    case TokKind::Op:
        if (t.value == QLatin1String("!<"))
            return QStringLiteral(">=");
        if (t.value == QLatin1String("!>"))
            return QStringLiteral("<=");
        return t.text;
    default:
        return t.text;
    }
}

QString Edits::render(int first, int last) const
{
    Writer w;
    for (int i = first; i <= last && i < m_t.size(); ++i) {
        const Edit& e = m_e[i];
        // A removed token drops its lead. A nonempty lead becomes a pending gap, so the next text
        // is not glued to what came before it.
        if (e.removed) {
            if (!m_t[i].lead.isEmpty())
                w.gap();
            w.text(e.before);
        } else {
            w.lead(m_t[i].lead);
            w.text(e.before);
            w.text(e.replaced ? e.replacement : defaultText(i));
        }
        w.text(e.after);
    }
    return w.result();
}

}  // namespace tsql::detail
