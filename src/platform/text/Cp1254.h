#pragma once
// Turkish Windows code page (1254). Report files and the text sent to SQL Server are 8-bit text in this
// code page. The mapping is lossless: the bytes the code page leaves undefined map to the code points of
// the same number, so decode followed by encode gives back the original bytes.
#include <QByteArray>
#include <QString>

namespace text {

QString decodeCp1254(const QByteArray& bytes);
QString decodeCp1254(const char* data, qsizetype size);
QByteArray encodeCp1254(const QString& text);   // characters outside the code page become '?'

} // namespace text
