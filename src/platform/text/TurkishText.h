#pragma once
// Text rules of the shop database's collation, kept the same on the embedded engine: comparisons ignore
// letter case by Turkish rules (i/İ and ı/I are pairs) and trailing blanks, and order by the Turkish alphabet.
#include <QString>

namespace text {

QChar turkishUpper(QChar c);
QString turkishUpper(const QString& s);
QString turkishLower(const QString& s);

// <0, 0, >0 as a and b order under the collation.
int collateCompare(QStringView a, QStringView b);
bool collateEqual(QStringView a, QStringView b);

// SQL Server's LIKE under the collation: % and _ wildcards, [abc], [a-z] and [^abc] sets, an optional escape
// character. Trailing blanks of the value are ignored, those of the pattern are not.
bool collateLike(QStringView value, QStringView pattern, QChar escape = QChar());

} // namespace text
