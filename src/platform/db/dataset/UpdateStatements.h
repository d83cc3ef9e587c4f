#pragma once
// Statements that write one row of an editable query: generated from a table, its columns and its key,
// or given by the program, with ":Name" for a column's new value and ":OLD_Name" for its value as read.
#include "platform/db/ResultSet.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace db {

QString generatedInsert(const QString& table, const QStringList& columns);
// Sets the listed columns; the row is found by the key's value as read.
QString generatedUpdate(const QString& table, const QStringList& columns, const QString& key);
QString generatedDelete(const QString& table, const QString& key);

// The statement's parameters in order, each taken from `newValue(name)` or, for ":OLD_name", from
// `oldValue(name)`.
ParamList rowParams(const QString& sql, const std::function<QVariant(const QString&)>& newValue,
                    const std::function<QVariant(const QString&)>& oldValue);
// The same for a statement whose parameter names are known.
ParamList rowParams(const QStringList& names, const std::function<QVariant(const QString&)>& newValue,
                    const std::function<QVariant(const QString&)>& oldValue);

} // namespace db
