#pragma once
// Tokens of T-SQL text. Whitespace and comments are kept as the "lead" of the token that follows them, so that
// a statement can be written out again with its layout and comments.
#include <QString>
#include <QVector>

namespace tsql::detail {

enum class TokKind {
    Word,         // identifier or keyword as written: Select, ShpBas
    QuotedName,   // [Type] or "Type"; value is the name
    String,       // 'text' or N'text'; value is the text with doubled quotes undone
    Number,       // 12, 1.5, 2e3
    Variable,     // @prm; value is "prm"
    SysVariable,  // @@identity; value is "identity"
    TempName,     // #tmp or ##tmp; value is the whole name
    Param,        // :Name, the program's own named parameter; value is "Name"
    Op,           // operators and punctuation
    End           // end of text; its lead holds the trailing whitespace and comments
};

struct Token {
    TokKind kind = TokKind::End;
    QString text;    // as in the source
    QString value;   // see TokKind
    QString lead;    // whitespace and comments before the token
    int pos = 0;     // offset in the source

    bool isWord(const char* word) const;   // a Word equal to word, ASCII case ignored
    bool isOp(const char* op) const;
    bool isName() const { return kind == TokKind::Word || kind == TokKind::QuotedName; }
};

// Throws TranslateError on an unterminated string, name or comment and on characters T-SQL does not have.
QVector<Token> tokenize(const QString& text);

}  // namespace tsql::detail
