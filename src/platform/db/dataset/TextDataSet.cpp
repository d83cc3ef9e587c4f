/*
 * Reads a whole file and splits it into one row per line, with the bytes kept as they are.
 * nextLineEnd scans eight bytes at a time for a line end, then byte by byte. Any write fails
 * because the dataset is read-only.
 */
#include "platform/db/dataset/TextDataSet.h"

#include "platform/db/OpenDatabaseFiles.h"
#include "platform/db/dataset/DataSetEvents.h"
#include "platform/text/ByteWords.h"

#include <QFile>

namespace db {

namespace {

// The place of the first CR or LF at or after `from`, or `n` when there is none.
qsizetype nextLineEnd(const char* bytes, qsizetype from, qsizetype n)
{
    qsizetype i = from;
    // Stops at the first eight-byte word holding CR or LF. The byte loop below then finds the
    // exact place, and it also covers a tail shorter than eight bytes.
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t word = text::wordAt(bytes + i);
        if (text::wordHasByte(word, '\r') || text::wordHasByte(word, '\n'))
            break;
    }
    while (i < n && bytes[i] != '\r' && bytes[i] != '\n')
        ++i;
    return i;
}

} // namespace

QVector<QByteArray> splitTextLines(const QByteArray& text)
{
    QVector<QByteArray> lines;
    const char* const bytes = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = nextLineEnd(bytes, 0, n); i < n; i = nextLineEnd(bytes, start, n)) {
        lines.push_back(text.mid(start, i - start));
        // CR LF counts as one line end. Example: "a\r\nb\n" gives "a" and "b", and "a\n\nb" keeps
        // the empty middle line.
        if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A last line without a line end is still kept, as "b" in "a\nb".
    if (start < n)
        lines.push_back(text.mid(start));
    return lines;
}

TextDataSet::TextDataSet(int lineWidth)
{
    addField(QStringLiteral("Line"), FieldType::Bytes, lineWidth);
}

void TextDataSet::setFileName(const QString& fileName)
{
    close();
    fileName_ = fileName;
}

void TextDataSet::openStorage()
{
    refuseOpenDatabaseFile(fileName_);
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly))
        throw usageError(QStringLiteral("Cannot open file \"%1\": %2").arg(fileName_, file.errorString()));
    QVector<QVector<QVariant>> rows;
    for (const QByteArray& l : splitTextLines(file.readAll()))
        rows.push_back({QVariant(l)});
    // The one column is named after the field, so it maps onto "Line".
    loadResult({line().name()}, std::move(rows));
}

void TextDataSet::checkCanModify() const
{
    throw usageError(QStringLiteral("Cannot modify a read-only dataset"));
}

// Every write fails through checkCanModify().
void TextDataSet::insertStored(Row&) { checkCanModify(); }
void TextDataSet::updateStored(const Row&, Row&) { checkCanModify(); }
void TextDataSet::deleteStored(const Row&) { checkCanModify(); }

} // namespace db
