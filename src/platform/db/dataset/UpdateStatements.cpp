/*
 * Builds the statements that write one row, either parsed from a given text or generated for a
 * table. Two parallel lists hold the parameters in text order. sources_ gives the column, slot and
 * old flag for each one, and params_ gives its name and last value. bind() fills params_ from the
 * rows.
 */
#include "platform/db/dataset/UpdateStatements.h"

#include "platform/db/DbError.h"
#include "platform/db/SqlScanner.h"

namespace db {

namespace {

const QString oldPrefix = QStringLiteral("OLD_");

} // namespace

RowStatement::RowStatement(const QString& sql, const SlotOf& lastingSlotOf)
    : key_(sql)
{
    const QStringList names = paramNames(sql);
    reserve(names.size());
    for (const QString& name : names) {
        // The prefix is matched case-insensitively. Example: ":old_ID" reads column "ID" from the
        // row as read.
        const bool old = name.startsWith(oldPrefix, Qt::CaseInsensitive);
        const QString column = old ? name.mid(oldPrefix.size()) : name;
        // The parameter keeps its name as the text writes it, while its value comes from the
        // column without the prefix.
        add(name, {column, lastingSlotOf(column)}, old);
    }
}

void RowStatement::reserve(qsizetype parameters)
{
    sources_.reserve(parameters);
    params_.reserve(parameters);
}

void RowStatement::add(const QString& name, const Column& column, bool old)
{
    sources_.push_back({column.name, column.slot, old});
    params_.push_back({name, QVariant()});
}

// The generated texts are written out here rather than through QString::arg: a data module made anew for
// every recalculation generates them again for each of its datasets. Their parameters are the columns in
// the order the text names them.
RowStatement RowStatement::insert(const QString& table, const QVector<Column>& columns)
{
    QString sql = QStringLiteral("insert into ") + table + QStringLiteral(" (");
    QString markers;
    RowStatement s;
    s.reserve(columns.size());
    for (const Column& c : columns) {
        // The separator goes before every column but the first. An empty sources_ marks the first
        // one.
        if (!s.sources_.isEmpty()) {
            sql += QLatin1String(", ");
            markers += QLatin1String(", ");
        }
        sql += c.name;
        markers += QLatin1Char(':') + c.name;
        s.add(c.name, c, false);
    }
    // Example: table T with columns Name and Qty gives "insert into T (Name, Qty) values (:Name,
    // :Qty)".
    sql += QStringLiteral(") values (") + markers + QLatin1Char(')');
    s.key_ = tsql::TextKey(sql);
    return s;
}

RowStatement RowStatement::update(const QString& table, const QVector<Column>& columns, const Column& key)
{
    QString sql = QStringLiteral("update ") + table + QStringLiteral(" set ");
    RowStatement s;
    // The one extra place is for the key's parameter, added last.
    s.reserve(columns.size() + 1);
    for (const Column& c : columns) {
        if (!s.sources_.isEmpty())
            sql += QLatin1String(", ");
        sql += c.name + QLatin1String(" = :") + c.name;
        s.add(c.name, c, false);
    }
    sql += QLatin1String(" where ") + key.name + QLatin1String(" = :") + oldPrefix + key.name;
    // The key's parameter is bound from the row as read, so an edited key still finds the stored
    // row.
    s.add(oldPrefix + key.name, key, true);
    s.key_ = tsql::TextKey(sql);
    return s;
}

RowStatement RowStatement::remove(const QString& table, const Column& key)
{
    RowStatement s;
    s.add(oldPrefix + key.name, key, true);
    s.key_ = tsql::TextKey(QStringLiteral("delete from ") + table + QLatin1String(" where ") + key.name
                           + QLatin1String(" = :") + oldPrefix + key.name);
    return s;
}

ParamView RowStatement::bind(const Row& newRow, const Row& oldRow, const SlotOf& slotOf)
{
    for (qsizetype i = 0; i < sources_.size(); ++i) {
        const Source& source = sources_.at(i);
        // A slot of -1 is looked up through slotOf at every run. If it is still negative, the bind
        // fails with a Usage error.
        const int slot = source.slot >= 0 ? source.slot : slotOf(source.column);
        if (slot < 0)
            throw DbError(ErrorCategory::Usage, 0, {},
                          QStringLiteral("Parameter '%1' has no field").arg(source.column), key_.text());
        static const QVariant none;
        const Row& row = source.old ? oldRow : newRow;
        // A slot past the row's end binds NULL.
        params_[i].second = slot < row.size() ? row.at(slot) : none;
    }
    return ParamView(params_);
}

} // namespace db
