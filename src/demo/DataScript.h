#pragma once
// Runs a T-SQL data script: batches separated by lines holding only GO, executed in one transaction.
// Dates are written as parameters named :Dyyyymmdd (":D20260514") and bound as those dates, so one text
// serves SQL Server and the embedded engine alike.
#include <QDate>
#include <QString>

namespace db {
class Connection;
}

namespace demo {

// The date a parameter name stands for ("D20260514", without the colon); invalid for any other name.
QDate dateOfParameter(const QString& name);

// Throws std::runtime_error for a parameter that names no date, db::DbError when a batch fails; a failed
// script leaves nothing behind.
void runDataScript(db::Connection& connection, const QString& scriptText);

} // namespace demo
