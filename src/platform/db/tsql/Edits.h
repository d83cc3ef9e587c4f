#pragma once
// Changes to a token stream and the writer that applies them: a statement is written out token by token with
// its own whitespace and comments, and only the tokens that the rewriter changed, removed or inserted differ.
#include "platform/db/tsql/Lexer.h"

#include <QString>
#include <QVector>

namespace tsql::detail {

class Edits {
public:
    explicit Edits(const QVector<Token>& tokens);

    void replace(int i, const QString& text);        // the token's text; its lead stays
    void remove(int i);                              // the token and its lead
    void removeRange(int first, int last);
    void before(int i, const QString& text);         // inserted between the token's lead and the token
    void after(int i, const QString& text);          // inserted right after the token
    // The whole range becomes text (composed by the caller, usually from renders of parts of the range).
    void replaceRange(int first, int last, const QString& text);

    // The tokens first..last as SQLite text, with the lead of the first token.
    QString render(int first, int last) const;
    // The plain lexical form of a token: [x] and "x" as SQLite names, N'x' as 'x', !< as >=.
    QString defaultText(int i) const;

private:
    struct Edit {
        QString replacement;
        bool replaced = false;
        bool removed = false;
        QString before, after;
    };
    const QVector<Token>& m_t;
    QVector<Edit> m_e;
};

}  // namespace tsql::detail
