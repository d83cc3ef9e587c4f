/*
 * Stores the message twice, once as the runtime_error's what() text, and sorts errors into kinds
 * by their native number or SQLSTATE.
 */
#include "platform/db/DbError.h"

namespace db {

DbError::DbError(ErrorCategory category, int nativeError, QString sqlState, QString message,
                 QString statement, QString parameters)
    : std::runtime_error(message.toStdString()),
      category_(category),
      nativeError_(nativeError),
      sqlState_(std::move(sqlState)),
      message_(std::move(message)),
      statement_(std::move(statement)),
      parameters_(std::move(parameters))
{
}

DbError DbError::withContext(const QString& statement, const QString& parameters) const
{
    // Copies every other field, so a statement and parameters already attached are replaced, not
    // added to.
    return DbError(category_, nativeError_, sqlState_, message_, statement, parameters);
}

bool isStorageFault(const DbError& error)
{
    switch (error.nativeError()) {
    case errors::DiskFull:
    case errors::LogFull:
    case errors::StorageIo:
    case errors::StorageDamaged:
    case errors::ReadOnlyDatabase:
        return true;
    default:
        return false;
    }
}

bool isTimeout(const DbError& error)
{
    // HYT00 is the ODBC SQLSTATE for an expired timeout, which carries no lock-timeout number.
    return error.nativeError() == errors::LockTimeout || error.sqlState() == QLatin1String("HYT00");
}

} // namespace db
