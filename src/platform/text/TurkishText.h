#pragma once
// Text rules of the shop database's collation, kept the same on the embedded engine: comparisons ignore
// letter case by Turkish rules (i/İ and ı/I are pairs) and trailing blanks, and order by the Turkish alphabet.
#include <QByteArrayView>
#include <QString>

namespace text {

QChar turkishUpper(QChar c);
QString turkishUpper(const QString& s);
QString turkishLower(const QString& s);

// <0, 0, >0 as a and b order under the collation.
int collateCompare(QStringView a, QStringView b);
// The same on UTF-8 text, as the embedded engine stores it, without building a QString: ASCII texts are
// compared on their bytes, others decoded into buffers on the stack.
int collateCompareUtf8(QByteArrayView a, QByteArrayView b);
bool collateEqual(QStringView a, QStringView b);

// SQL Server's LIKE under the collation: % and _ wildcards, [abc], [a-z] and [^abc] sets, an optional escape
// character. Trailing blanks of the value are ignored, those of the pattern are not.
bool collateLike(QStringView value, QStringView pattern, QChar escape = QChar());

} // namespace text
