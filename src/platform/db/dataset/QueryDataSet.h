#pragma once
// A dataset over a query's select text. Editable when it names its table and key (the identity column):
// inserts, updates and deletes are then generated, or given statements are used with ":Name" (new values)
// and ":OLD_Name" (values as read) parameters. Only declared data fields are written; other columns of a
// "select *" travel with the row and are never written. After an insert the identity is read back into
// the key. A master dataset fills the ":Name" parameters of the select text from its fields of the same
// names, and the query is re-read when the master reads or writes rows or moves to a row of other values
// (MasterLink.h).
#include "platform/db/Query.h"
#include "platform/db/dataset/DataSet.h"

#include <QHash>
#include <memory>

namespace db {

class Connection;
class MasterLink;

class QueryDataSet : public DataSet {
public:
    explicit QueryDataSet(Connection* connection = nullptr);
    ~QueryDataSet() override;

    void setConnection(Connection* connection);
    Connection* connection() const { return query_.connection(); }

    // Changing the text closes the dataset; parameter values are kept by name.
    void setSql(const QString& sql);
    const QString& sql() const { return query_.sql(); }
    void addWhere(const QString& condition);
    QStringList paramNames() const { return query_.paramNames(); }
    void setParam(const QString& name, const QVariant& value) { query_.setParam(name, value); }
    QVariant param(const QString& name) const { return query_.param(name); }

    void setTableName(const QString& table) { table_ = table; }
    const QString& tableName() const { return table_; }
    void setKeyField(const QString& key) { key_ = key; }
    const QString& keyField() const { return key_; }
    void setInsertSql(const QString& sql) { insertSql_ = sql; }
    void setUpdateSql(const QString& sql) { updateSql_ = sql; }
    void setDeleteSql(const QString& sql) { deleteSql_ = sql; }

    void setMaster(DataSet* master);
    DataSet* master() const;

protected:
    void openStorage() override;
    void insertStored(Row& row) override;
    void updateStored(const Row& oldRow, Row& row) override;
    void deleteStored(const Row& row) override;
    void checkCanModify() const override;
    bool filledByStorage(const Field& field) const override;

private:
    friend class MasterLink;
    QStringList writtenColumns() const;
    void run(const QString& sql, const Row& newRow, const Row& oldRow);
    // The parameter names of a write statement, found once per text.
    const QStringList& paramNamesOf(const QString& sql);
    void takeMasterParams();

    Query query_;
    QString table_;
    QString key_;
    QString insertSql_;
    QString updateSql_;
    QString deleteSql_;
    std::unique_ptr<MasterLink> masterLink_;
    QHash<QString, QStringList> paramNames_;
    // The insert made from the table and its written columns, kept while both stay the same.
    struct {
        QString table;
        QStringList columns;
        QString sql;
    } generatedInsert_;
};

} // namespace db
