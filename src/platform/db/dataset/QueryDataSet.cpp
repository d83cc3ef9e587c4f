/*
 * Reads a query's rows into the dataset and writes edited rows back, through statements given as
 * text or generated from the table, the key and the data fields. Every write calls
 * followDefinition() first, which drops the kept statements once the table, key or fields version
 * is no longer the one they were made for. written() keeps the columns to write in the same way.
 * Generated statements come from the shared declaration when there is one, and update statements
 * are kept by their set of changed columns. run() binds values from the new row and the row as
 * read, then executes on the connection.
 */
#include "platform/db/dataset/QueryDataSet.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlScanner.h"
#include "platform/db/dataset/DataSetEvents.h"
#include "platform/db/dataset/MasterLink.h"
#include "platform/db/dataset/SharedDeclaration.h"
#include "platform/db/dataset/UpdateStatements.h"

namespace db {

namespace {

// Generated updates kept per dataset: their texts differ by the columns that changed.
constexpr qsizetype maxKeptUpdates = 32;

} // namespace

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
    // Like a new text, an added condition closes the dataset, so the next open reads with it.
    close();
    query_.addWhere(condition);
}

void QueryDataSet::setMaster(DataSet* master)
{
    // The old link is dropped first, so a null master leaves the dataset with no master.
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
    // The master's current values go into the select's parameters before the query is opened.
    takeMasterParams();
    query_.open();
    ResultSet result = query_.takeResult();
    loadResult(result.columns, std::move(result.rows), result.declaredTypes);
}

const QueryDataSet::Written& QueryDataSet::written()
{
    if (written_.fieldsVersion == fieldsVersion() && tsql::sameCharacters(written_.key, key_))
        return written_;
    Written w;
    w.fieldsVersion = fieldsVersion();
    w.key = key_;
    // Only data fields are written, in field order, and the key is left out by a case-insensitive
    // compare. Example: fields ID, Name, Total (not Data), key "id": the columns are {Name, 1}.
    for (int i = 0; i < fieldCount(); ++i) {
        const Field& f = field(i);
        if (f.kind() == FieldKind::Data && f.name().compare(key_, Qt::CaseInsensitive) != 0)
            w.columns.push_back({f.name(), i});
    }
    written_ = std::move(w);
    return written_;
}

void QueryDataSet::followDefinition()
{
    if (definition_.fieldsVersion == fieldsVersion() && tsql::sameCharacters(definition_.table, table_)
        && tsql::sameCharacters(definition_.key, key_))
        return;
    // Kept statements carry slots that were worked out from the old fields, table and key. All of
    // them are dropped together.
    givenInsert_.reset();
    givenUpdate_.reset();
    givenDelete_.reset();
    generatedInsert_.reset();
    generatedDelete_.reset();
    generatedUpdates_.clear();
    definition_ = {table_, key_, fieldsVersion()};
}

int QueryDataSet::fieldSlotOf(const QString& column) const
{
    const int slot = slotOf(column);
    // slotOf may give a slot past the fields, such as a column of a "select *" without a field.
    // Such slots count as -1, so they are looked up at each run. Example: with 3 fields, slot 5
    // gives -1.
    return slot < fieldCount() ? slot : -1;
}

RowStatement::Column QueryDataSet::keyColumn() const
{
    return {key_, fieldSlotOf(key_)};
}

std::shared_ptr<RowStatement> QueryDataSet::keptStatement(std::shared_ptr<RowStatement>& kept, const QString& sql)
{
    // The slots of fields last as long as the statement is kept (followDefinition() drops it when the fields
    // change); a column read without a field is looked up at each run.
    if (!kept || !tsql::sameCharacters(kept->sql(), sql))
        kept = std::make_shared<RowStatement>(sql, [this](const QString& column) { return fieldSlotOf(column); });
    return kept;
}

std::shared_ptr<RowStatement> QueryDataSet::generated(SharedDeclaration::Write kind, const QVector<int>& changed,
                                                     const std::function<RowStatement()>& make)
{
    // The statements generated from the data fields of a shared declaration are the same for every dataset
    // declared from it with the same table and key: made once and copied (each copy binds its own values).
    SharedDeclaration* shared = sharedDeclaration();
    // Without a shared declaration, each call makes a new statement for this dataset alone.
    if (!shared)
        return std::make_shared<RowStatement>(make());
    // The key's slot is part of the shared key, so datasets that hold the key in another slot
    // don't share a statement.
    return std::make_shared<RowStatement>(shared->statement(kind, table_, key_, keyColumn().slot, changed, make));
}

void QueryDataSet::checkCanModify() const
{
    // A dataset can be modified once it names a table or has any given statement.
    if (table_.isEmpty() && insertSql_.isEmpty() && updateSql_.isEmpty() && deleteSql_.isEmpty())
        throw usageError(QStringLiteral("Cannot modify a read-only dataset"));
}

bool QueryDataSet::filledByStorage(const Field& field) const
{
    // On insert, the key is taken as the identity that storage fills. The check only holds while a
    // key is named.
    return state() == DataSetState::Insert && !key_.isEmpty() && field.name().compare(key_, Qt::CaseInsensitive) == 0;
}

void QueryDataSet::run(std::shared_ptr<RowStatement> statement, const Row& newRow, const Row& oldRow)
{
    Connection* c = connection();
    if (!c)
        throw usageError(QStringLiteral("Dataset has no connection"));
    // Binding uses slotOf rather than fieldSlotOf, so parameters for columns without a field
    // resolve to the row's current slots.
    const ParamView params = statement->bind(newRow, oldRow, [this](const QString& column) { return slotOf(column); });
    c->execute(statement->key(), params);
}

void QueryDataSet::insertStored(Row& row)
{
    followDefinition();
    std::shared_ptr<RowStatement> statement;
    // A given insert text takes precedence over a generated one.
    if (!insertSql_.isEmpty()) {
        statement = keptStatement(givenInsert_, insertSql_);
    } else {
        if (table_.isEmpty())
            throw usageError(QStringLiteral("No insert statement for this dataset"));
        if (!generatedInsert_)
            generatedInsert_ = generated(SharedDeclaration::Write::Insert, {},
                                         [this] { return RowStatement::insert(table_, written().columns); });
        statement = generatedInsert_;
    }
    // bind gives NULL past a row's end, so an empty row makes every ":OLD_" parameter NULL.
    static const Row noValuesAsRead;   // a new row's ":OLD_" parameters are NULL
    run(statement, row, noValuesAsRead);
    // The identity is read back only when the key has a slot and the row's key is null or invalid.
    // A key value set by the program is kept.
    if (!key_.isEmpty() && slotOf(key_) >= 0) {
        const QVariant key = rowValue(row, key_);
        if (!key.isValid() || key.isNull())
            setRowValue(row, key_, connection()->lastIdentity());
    }
}

void QueryDataSet::updateStored(const Row& oldRow, Row& row)
{
    followDefinition();
    if (!updateSql_.isEmpty()) {
        run(keptStatement(givenUpdate_, updateSql_), row, oldRow);
        return;
    }
    // Generated updates need both the table and the key, since the row is found by the key's value
    // as read.
    if (table_.isEmpty() || key_.isEmpty())
        throw usageError(QStringLiteral("No update statement for this dataset"));
    // Only the columns that changed are written: a value cut to its field's size on reading is never
    // written back over the longer value stored.
    const Written& w = written();
    static const QVariant none;
    // A slot past a row's end reads as an invalid QVariant, so rows of different lengths can still
    // be compared.
    const auto valueAt = [](const Row& r, int slot) -> const QVariant& { return slot < r.size() ? r.at(slot) : none; };
    QVector<int> changed;
    // changed holds positions in w.columns, not slots. Example: columns Name, Price, Qty with
    // Price and Qty edited give {1, 2}. That makes "update T set Price = :Price, Qty = :Qty where
    // ID = :OLD_ID".
    for (qsizetype i = 0; i < w.columns.size(); ++i) {
        if (valueAt(row, w.columns[i].slot) != valueAt(oldRow, w.columns[i].slot))
            changed << int(i);
    }
    // With no column changed, no statement runs.
    if (changed.isEmpty())
        return;
    auto found = generatedUpdates_.constFind(changed);
    if (found == generatedUpdates_.constEnd()) {
        // Once 32 sets are kept, the whole cache starts over instead of evicting a single entry.
        if (generatedUpdates_.size() >= maxKeptUpdates)
            generatedUpdates_.clear();
        const auto make = [&] {
            QVector<RowStatement::Column> columns;
            for (int i : changed)
                columns << w.columns[i];
            return RowStatement::update(table_, columns, keyColumn());
        };
        found = generatedUpdates_.insert(changed, generated(SharedDeclaration::Write::Update, changed, make));
    }
    run(found.value(), row, oldRow);
}

void QueryDataSet::deleteStored(const Row& row)
{
    followDefinition();
    std::shared_ptr<RowStatement> statement;
    if (!deleteSql_.isEmpty()) {
        statement = keptStatement(givenDelete_, deleteSql_);
    } else {
        if (table_.isEmpty() || key_.isEmpty())
            throw usageError(QStringLiteral("No delete statement for this dataset"));
        if (!generatedDelete_)
            generatedDelete_ = generated(SharedDeclaration::Write::Delete, {},
                                         [this] { return RowStatement::remove(table_, keyColumn()); });
        statement = generatedDelete_;
    }
    // A delete binds the same row as new and as read, so ":OLD_" parameters take this row's
    // values.
    run(statement, row, row);
}

} // namespace db
