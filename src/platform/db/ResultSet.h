#pragma once
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace db {

// The rows of one query, fetched whole.
struct ResultSet {
    QStringList columns;
    QVector<QVector<QVariant>> rows;
    // Per column, the type its table declares ("int", "varchar(20)", "datetime"); "" for an expression or
    // where the engine does not tell.
    QStringList declaredTypes;
};

struct ExecResult {
    bool hasResultSet = false;   // the batch returned rows (its first result set is kept)
    ResultSet result;
    qint64 rowsAffected = -1;
};

// A statement's parameters in the order they were set; names without the leading ':'.
using ParamList = QVector<QPair<QString, QVariant>>;

} // namespace db
