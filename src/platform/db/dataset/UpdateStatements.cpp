#include "platform/db/dataset/UpdateStatements.h"

#include "platform/db/SqlScanner.h"

namespace db {

namespace {
const QString oldPrefix = QStringLiteral("OLD_");
}

QString generatedInsert(const QString& table, const QStringList& columns)
{
    QStringList markers;
    for (const QString& c : columns)
        markers << QLatin1Char(':') + c;
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(table, columns.join(QLatin1String(", ")), markers.join(QLatin1String(", ")));
}

QString generatedUpdate(const QString& table, const QStringList& columns, const QString& key)
{
    QStringList sets;
    for (const QString& c : columns)
        sets << QStringLiteral("%1 = :%1").arg(c);
    return QStringLiteral("update %1 set %2 where %3 = :%4%3")
        .arg(table, sets.join(QLatin1String(", ")), key, oldPrefix);
}

QString generatedDelete(const QString& table, const QString& key)
{
    return QStringLiteral("delete from %1 where %2 = :%3%2").arg(table, key, oldPrefix);
}

ParamList rowParams(const QString& sql, const std::function<QVariant(const QString&)>& newValue,
                    const std::function<QVariant(const QString&)>& oldValue)
{
    return rowParams(paramNames(sql), newValue, oldValue);
}

ParamList rowParams(const QStringList& names, const std::function<QVariant(const QString&)>& newValue,
                    const std::function<QVariant(const QString&)>& oldValue)
{
    ParamList out;
    for (const QString& name : names) {
        if (name.startsWith(oldPrefix, Qt::CaseInsensitive))
            out.push_back({name, oldValue(name.mid(oldPrefix.size()))});
        else
            out.push_back({name, newValue(name)});
    }
    return out;
}

} // namespace db
