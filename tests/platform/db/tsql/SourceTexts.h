#pragma once
// The SQL texts written in the program's C++ sources, as string literals: what the statement corpus must hold.
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tsqltest {

struct SourceLiteral {
    int line = 0;     // line of the literal's opening quote
    QString text;     // escapes resolved; adjacent literals joined as the compiler joins them
};

// The string literals of a C++ source (comments and character literals skipped, raw strings read as written).
QVector<SourceLiteral> stringLiterals(const QString& source);

// A literal that is (part of) an SQL text: more than one word, and it starts with an SQL clause word or
// compares with a ":Name" parameter.
bool looksLikeSql(const QString& literal);

// The parts of a literal around QString::arg() markers (%1..%99): what is fixed of the text it builds.
QStringList fixedParts(const QString& literal);

// A text as the corpus check compares it: without any white space.
QString withoutBlanks(const QString& text);

// The words (three letters or more) of an SQL text that none of `parts` writes: the text without blanks, less
// every place where a part (without blanks) stands and every quoted value ('...'), which the program fills in.
// A text the sources send leaves none; a statement they no longer send leaves the words that changed.
QStringList wordsNotFrom(const QString& sqlText, const QSet<QString>& parts);

}  // namespace tsqltest
