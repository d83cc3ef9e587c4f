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
#include "platform/db/dataset/SharedDeclaration.h"
#include "platform/db/dataset/UpdateStatements.h"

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
    const QStringList& paramNames() const { return query_.paramNames(); }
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
    // The columns that inserts and updates write (the data fields but the key) and their slots, for the
    // fields and key they were found for.
    struct Written {
        int fieldsVersion = -1;
        QString key;
        QVector<RowStatement::Column> columns;
    };
    // The key as generated statements name it, with its slot while it is a field's.
    RowStatement::Column keyColumn() const;
    const Written& written();
    // Forgets the statements kept when the table, the key or the fields are not those they were made for.
    void followDefinition();
    // The statement kept in `kept` when it was made from `sql`, else one made anew and kept there.
    std::shared_ptr<RowStatement> keptStatement(std::shared_ptr<RowStatement>& kept, const QString& sql);
    // A generated statement, made by `make` or, on the fields of a shared declaration, taken from it.
    std::shared_ptr<RowStatement> generated(SharedDeclaration::Write kind, const QVector<int>& changed,
                                            const std::function<RowStatement()>& make);
    // The slot of a field's column, -1 for a column without a field: the first lasts while the fields do.
    int fieldSlotOf(const QString& column) const;
    // Runs the statement with its values from the rows; the statement is held while it runs.
    void run(std::shared_ptr<RowStatement> statement, const Row& newRow, const Row& oldRow);
    void takeMasterParams();

    Query query_;
    QString table_;
    QString key_;
    QString insertSql_;
    QString updateSql_;
    QString deleteSql_;
    std::unique_ptr<MasterLink> masterLink_;
    // What writes rows is made once per statement text and kept while the fields stay the same (a new
    // version of the fields may put a column in another slot): the statements given, and those generated
    // from the table, the key and the fields, kept while those stay the same too. Updates are generated for
    // the columns that changed: a few of them are kept, by the positions of those columns among written().
    Written written_;
    struct {
        QString table;
        QString key;
        int fieldsVersion = -1;
    } definition_;
    std::shared_ptr<RowStatement> givenInsert_;
    std::shared_ptr<RowStatement> givenUpdate_;
    std::shared_ptr<RowStatement> givenDelete_;
    std::shared_ptr<RowStatement> generatedInsert_;
    std::shared_ptr<RowStatement> generatedDelete_;
    QHash<QVector<int>, std::shared_ptr<RowStatement>> generatedUpdates_;
};

} // namespace db
