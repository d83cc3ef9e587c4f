#pragma once
// The SQL texts written in the program's C++ sources, as string literals: what the statement corpus must hold.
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

}  // namespace tsqltest
