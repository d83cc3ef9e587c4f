#include "platform/db/dataset/TextDataSet.h"

#include "platform/db/OpenDatabaseFiles.h"
#include "platform/db/dataset/DataSetEvents.h"

#include <QFile>

namespace db {

QVector<QByteArray> splitTextLines(const QByteArray& text)
{
    QVector<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.push_back(text.mid(start, i - start));
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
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
    loadResult({line().name()}, rows);
}

void TextDataSet::checkCanModify() const
{
    throw usageError(QStringLiteral("Cannot modify a read-only dataset"));
}

void TextDataSet::insertStored(Row&) { checkCanModify(); }
void TextDataSet::updateStored(const Row&, Row&) { checkCanModify(); }
void TextDataSet::deleteStored(const Row&) { checkCanModify(); }

} // namespace db
