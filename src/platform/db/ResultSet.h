#pragma once
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace db {

// The rows of one query, fetched whole.
struct ResultSet {
    QStringList columns;
    QVector<QVector<QVariant>> rows;
};

struct ExecResult {
    bool hasResultSet = false;   // the batch returned rows (its first result set is kept)
    ResultSet result;
    qint64 rowsAffected = -1;
};

// A statement's parameters in the order they were set; names without the leading ':'.
using ParamList = QVector<QPair<QString, QVariant>>;

} // namespace db
