#include "platform/db/dataset/QueryDataSet.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlScanner.h"
#include "platform/db/dataset/DataSetEvents.h"
#include "platform/db/dataset/MasterLink.h"
#include "platform/db/dataset/UpdateStatements.h"

namespace db {

QueryDataSet::QueryDataSet(Connection* connection)
    : query_(connection)
{
}

QueryDataSet::~QueryDataSet() = default;

void QueryDataSet::setConnection(Connection* connection)
{
    close();
    query_.setConnection(connection);
}

void QueryDataSet::setSql(const QString& sql)
{
    close();
    query_.setSql(sql);
}

void QueryDataSet::addWhere(const QString& condition)
{
    close();
    query_.addWhere(condition);
}

void QueryDataSet::setMaster(DataSet* master)
{
    masterLink_.reset();
    if (master)
        masterLink_ = std::make_unique<MasterLink>(*this, *master);
}

DataSet* QueryDataSet::master() const
{
    return masterLink_ ? masterLink_->master() : nullptr;
}

void QueryDataSet::takeMasterParams()
{
    if (masterLink_)
        masterLink_->applyParams();
}

void QueryDataSet::openStorage()
{
    takeMasterParams();
    query_.open();
    ResultSet result = query_.takeResult();
    loadResult(result.columns, std::move(result.rows), result.declaredTypes);
}

QStringList QueryDataSet::writtenColumns() const
{
    QStringList out;
    for (int i = 0; i < fieldCount(); ++i) {
        const Field& f = field(i);
        if (f.kind() == FieldKind::Data && f.name().compare(key_, Qt::CaseInsensitive) != 0)
            out << f.name();
    }
    return out;
}

void QueryDataSet::checkCanModify() const
{
    if (table_.isEmpty() && insertSql_.isEmpty() && updateSql_.isEmpty() && deleteSql_.isEmpty())
        throw usageError(QStringLiteral("Cannot modify a read-only dataset"));
}

bool QueryDataSet::filledByStorage(const Field& field) const
{
    return state() == DataSetState::Insert && !key_.isEmpty() && field.name().compare(key_, Qt::CaseInsensitive) == 0;
}

void QueryDataSet::run(const QString& sql, const Row& newRow, const Row& oldRow)
{
    Connection* c = connection();
    if (!c)
        throw usageError(QStringLiteral("Dataset has no connection"));
    auto from = [this, &sql](const Row& row) {
        return [this, &sql, &row](const QString& name) {
            const int slot = slotOf(name);
            if (slot < 0)
                throw DbError(ErrorCategory::Usage, 0, {},
                              QStringLiteral("Parameter '%1' has no field").arg(name), sql);
            return row.value(slot);
        };
    };
    c->execute(sql, rowParams(paramNamesOf(sql), from(newRow), from(oldRow)));
}

const QStringList& QueryDataSet::paramNamesOf(const QString& sql)
{
    auto found = paramNames_.constFind(sql);
    if (found != paramNames_.constEnd())
        return *found;
    if (paramNames_.size() >= 32)   // generated updates differ by their changed columns: keep a few
        paramNames_.clear();
    return *paramNames_.insert(sql, db::paramNames(sql));
}

void QueryDataSet::insertStored(Row& row)
{
    QString sql = insertSql_;
    if (sql.isEmpty()) {
        if (table_.isEmpty())
            throw usageError(QStringLiteral("No insert statement for this dataset"));
        const QStringList columns = writtenColumns();
        if (generatedInsert_.sql.isEmpty() || generatedInsert_.table != table_ || generatedInsert_.columns != columns)
            generatedInsert_ = {table_, columns, generatedInsert(table_, columns)};
        sql = generatedInsert_.sql;
    }
    run(sql, row, Row(row.size()));
    if (!key_.isEmpty() && slotOf(key_) >= 0) {
        const QVariant key = rowValue(row, key_);
        if (!key.isValid() || key.isNull())
            setRowValue(row, key_, connection()->lastIdentity());
    }
}

void QueryDataSet::updateStored(const Row& oldRow, Row& row)
{
    if (!updateSql_.isEmpty()) {
        run(updateSql_, row, oldRow);
        return;
    }
    if (table_.isEmpty() || key_.isEmpty())
        throw usageError(QStringLiteral("No update statement for this dataset"));
    // Only the columns that changed are written: a value cut to its field's size on reading is never
    // written back over the longer value stored.
    QStringList changed;
    for (const QString& column : writtenColumns()) {
        if (rowValue(row, column) != rowValue(oldRow, column))
            changed << column;
    }
    if (changed.isEmpty())
        return;
    run(generatedUpdate(table_, changed, key_), row, oldRow);
}

void QueryDataSet::deleteStored(const Row& row)
{
    QString sql = deleteSql_;
    if (sql.isEmpty()) {
        if (table_.isEmpty() || key_.isEmpty())
            throw usageError(QStringLiteral("No delete statement for this dataset"));
        sql = generatedDelete(table_, key_);
    }
    run(sql, row, row);
}

} // namespace db
