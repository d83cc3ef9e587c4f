#include "platform/db/dataset/UpdateStatements.h"

#include "platform/db/DbError.h"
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

RowStatement::RowStatement(const QString& sql, const SlotOf& lastingSlotOf)
    : key_(sql)
{
    const QStringList names = paramNames(sql);
    sources_.reserve(names.size());
    params_.reserve(names.size());
    for (const QString& name : names) {
        const bool old = name.startsWith(oldPrefix, Qt::CaseInsensitive);
        const QString column = old ? name.mid(oldPrefix.size()) : name;
        sources_.push_back({column, lastingSlotOf(column), old});
        params_.push_back({name, QVariant()});
    }
}

ParamView RowStatement::bind(const Row& newRow, const Row& oldRow, const SlotOf& slotOf)
{
    for (qsizetype i = 0; i < sources_.size(); ++i) {
        const Source& source = sources_.at(i);
        const int slot = source.slot >= 0 ? source.slot : slotOf(source.column);
        if (slot < 0)
            throw DbError(ErrorCategory::Usage, 0, {},
                          QStringLiteral("Parameter '%1' has no field").arg(source.column), key_.text());
        const Row& row = source.old ? oldRow : newRow;
        params_[i].second = slot < row.size() ? row.at(slot) : QVariant();
    }
    return ParamView(params_);
}

} // namespace db
