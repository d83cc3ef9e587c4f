/*
 * Turns T-SQL text into a vector of tokens in one left-to-right pass. Before each token, trivia
 * gathers whitespace and comments into that token's lead; scan then picks the token kind from the
 * first characters and advances the cursor. A token's text is the raw source slice from pos to the
 * cursor, while value holds the decoded form. The vector always ends with one End token carrying
 * the trailing trivia, and any lexical error throws TranslateError with the offset reached.
 */
#include "platform/db/tsql/Lexer.h"

#include "platform/db/tsql/Tsql.h"

namespace tsql::detail {

namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'$' || c == u'#'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

class Lexer {
public:
    // Keeps a reference to the text. tokenize builds a temporary Lexer, so the text lives as long
    // as the run does.
    explicit Lexer(const QString& text) : m_s(text) {}

    QVector<Token> run()
    {
        QVector<Token> out;
        for (;;) {
            const QString lead = trivia();
            Token t;
            t.lead = lead;
            t.pos = m_i;
            // Reaching the end after trivia produces the End token, whose pos is the text length.
            if (m_i >= m_s.size()) {
                out.push_back(t);
                return out;
            }
            scan(t);
            t.text = m_s.mid(t.pos, m_i - t.pos);
            out.push_back(t);
        }
    }

private:
    [[noreturn]] void fail(const QString& why) const
    {
        throw TranslateError(why + QStringLiteral(" at offset %1").arg(m_i), m_s);
    }

    // Returns a null character past the end, so lookahead such as at(m_i + 1) needs no bounds
    // check.
    QChar at(int k) const { return k < m_s.size() ? m_s[k] : QChar(); }

    QString trivia()
    {
        const int start = m_i;
        for (;;) {
            if (m_i < m_s.size() && m_s[m_i].isSpace()) {
                ++m_i;
            } else if (at(m_i) == u'-' && at(m_i + 1) == u'-') {
                // The line break is not consumed here; the whitespace branch takes it on the next
                // pass, so it stays in the lead.
                while (m_i < m_s.size() && m_s[m_i] != u'\n' && m_s[m_i] != u'\r')
                    ++m_i;
            } else if (at(m_i) == u'/' && at(m_i + 1) == u'*') {
                // T-SQL block comments nest.
                int depth = 0;
                do {
                    if (m_i >= m_s.size())
                        fail(QStringLiteral("unterminated comment"));
                    if (at(m_i) == u'/' && at(m_i + 1) == u'*') {
                        ++depth;
                        m_i += 2;
                    } else if (at(m_i) == u'*' && at(m_i + 1) == u'/') {
                        --depth;
                        m_i += 2;
                    } else {
                        ++m_i;
                    }
                } while (depth > 0);
            } else {
                break;
            }
        }
        return m_s.mid(start, m_i - start);
    }

    // Reads a quoted run closed by `close`, where a doubled `close` stands for itself.
    QString quoted(QChar close, const char* what)
    {
        QString value;
        // Skips the opening character, and value collects only the content. Example: 'it''s' gives
        // it's, with m_i left just after the closing quote.
        ++m_i;
        for (;;) {
            if (m_i >= m_s.size())
                fail(QStringLiteral("unterminated %1").arg(QLatin1String(what)));
            if (m_s[m_i] == close) {
                if (at(m_i + 1) == close) {
                    value += close;
                    m_i += 2;
                    continue;
                }
                ++m_i;
                return value;
            }
            value += m_s[m_i++];
        }
    }

    void nameRun()
    {
        while (m_i < m_s.size() && isNameChar(m_s[m_i]))
            ++m_i;
    }

    void scan(Token& t)
    {
        const QChar c = m_s[m_i];
        static const struct {
            char16_t open;
            char16_t close;
            TokKind kind;
            const char* what;
        } quotes[] = {
            {u'\'', u'\'', TokKind::String, "string"},
            {u'[', u']', TokKind::QuotedName, "bracketed name"},
            {u'"', u'"', TokKind::QuotedName, "quoted name"},
        };
        // N'...' is a string as '...' is.
        const int open = (c == u'N' || c == u'n') && at(m_i + 1) == u'\'' ? m_i + 1 : m_i;
        // open is m_i + 1 only for an N directly followed by a quote, so m_s[open] is always in
        // range. A lone N, or N followed by letters, falls through to the name rules.
        for (const auto& q : quotes) {
            if (m_s[open] == q.open) {
                m_i = open;
                t.kind = q.kind;
                t.value = quoted(q.close, q.what);
                return;
            }
        }
        if (isDigit(c) || (c == u'.' && isDigit(at(m_i + 1)))) {
            // The server reads a number and a keyword glued to it apart ("12update"), so the number ends at
            // the first character that cannot continue it.
            t.kind = TokKind::Number;
            while (isDigit(at(m_i)))
                ++m_i;
            if (at(m_i) == u'.') {
                ++m_i;
                while (isDigit(at(m_i)))
                    ++m_i;
            }
            if ((at(m_i) == u'e' || at(m_i) == u'E')
                && (isDigit(at(m_i + 1)) || ((at(m_i + 1) == u'+' || at(m_i + 1) == u'-') && isDigit(at(m_i + 2))))) {
                // Skips the e together with the sign or the first digit. So 1.5e+3 is one Number,
                // while 2e or 2e+ stops after the 2 and the e starts a Word.
                m_i += 2;
                while (isDigit(at(m_i)))
                    ++m_i;
            }
            t.value = m_s.mid(t.pos, m_i - t.pos);
            return;
        }
        if (c == u'@') {
            // @@identity gives a SysVariable with value identity, and @prm gives a Variable with
            // value prm. A bare @ or @@ fails.
            const bool sys = at(m_i + 1) == u'@';
            m_i += sys ? 2 : 1;
            const int start = m_i;
            nameRun();
            if (m_i == start)
                fail(QStringLiteral("'@' without a name"));
            t.kind = sys ? TokKind::SysVariable : TokKind::Variable;
            t.value = m_s.mid(start, m_i - start);
            return;
        }
        if (c == u'#') {
            ++m_i;
            if (at(m_i) == u'#')
                ++m_i;
            const int start = m_i;
            nameRun();
            if (m_i == start)
                fail(QStringLiteral("'#' without a name"));
            t.kind = TokKind::TempName;
            // Unlike variables, the value keeps the leading # or ##.
            t.value = m_s.mid(t.pos, m_i - t.pos);
            return;
        }
        // A colon is a Param only when a letter or underscore follows. Any other colon reaches the
        // unexpected-character error, since it is not in the single-character list.
        if (c == u':' && isNameStart(at(m_i + 1))) {
            ++m_i;
            const int start = m_i;
            nameRun();
            t.kind = TokKind::Param;
            t.value = m_s.mid(start, m_i - start);
            return;
        }
        if (isNameStart(c)) {
            nameRun();
            t.kind = TokKind::Word;
            t.value = m_s.mid(t.pos, m_i - t.pos);
            return;
        }
        static const char* const twoChar[] = {"<>", "!=", ">=", "<=", "!<", "!>", "+=", "-=", "*=", "/=", "%=",
                                              "&=", "|=", "^="};
        // Pairs are tried before single characters, so <> is one Op and not < then >. A lone ! has
        // no single-character form and fails.
        for (const char* op : twoChar) {
            if (c == QLatin1Char(op[0]) && at(m_i + 1) == QLatin1Char(op[1])) {
                m_i += 2;
                t.kind = TokKind::Op;
                t.value = QLatin1String(op);
                return;
            }
        }
        if (QStringLiteral("=<>+-*/%&|^~(),.;").contains(c)) {
            ++m_i;
            t.kind = TokKind::Op;
            t.value = c;
            return;
        }
        fail(QStringLiteral("unexpected character '%1'").arg(c));
    }

    const QString& m_s;
    int m_i = 0;
};

}  // namespace

bool Token::isWord(const char* word) const
{
    // The comparison on the value ignores case, so Select, SELECT and select all match. A
    // QuotedName such as [select] never does.
    return kind == TokKind::Word && value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool Token::isOp(const char* op) const
{
    // Exact comparison, and only Op tokens qualify, so a String holding = does not match.
    return kind == TokKind::Op && value == QLatin1String(op);
}

QVector<Token> tokenize(const QString& text)
{
    return Lexer(text).run();
}

}  // namespace tsql::detail
