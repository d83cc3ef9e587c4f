#include "schema/SchemaFiles.h"

#include <QRegularExpression>

// Q_INIT_RESOURCE must be called outside any namespace.
static void initSchemaResources()
{
    Q_INIT_RESOURCE(schema);
}

namespace schema {

QString shopSchemaResource()
{
    initSchemaResources();
    return QStringLiteral(":/schema/shop.sql");
}

QString backOfficeSchemaResource()
{
    initSchemaResources();
    return QStringLiteral(":/schema/backoffice.sql");
}

QStringList batchesOf(const QString& sqlText)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList batches;
    QStringList current;
    const auto flush = [&] {
        const QString batch = current.join(QLatin1Char('\n'));
        if (!batch.trimmed().isEmpty())
            batches << batch;
        current.clear();
    };
    for (const QString& line : sqlText.split(lineBreak)) {
        if (line.trimmed().compare(QLatin1String("GO"), Qt::CaseInsensitive) == 0)
            flush();
        else
            current << line;
    }
    flush();
    return batches;
}

} // namespace schema
