#pragma once
// The one error type of the database layer: a category, the server's native error number, the SQLSTATE,
// the server's message and, as context, the statement and its parameter values (never a password).
#include <QString>
#include <stdexcept>

namespace db {

enum class ErrorCategory {
    Connection,   // opening or losing a connection
    Statement,    // the server refused a statement
    Translation,  // the embedded engine could not translate a statement
    Usage,        // the program asked for something that does not exist (a field, a parameter)
};

// SQL Server's error numbers that the program tests for; the embedded engine reports the same numbers.
namespace errors {
constexpr int DuplicateKey = 2627;
constexpr int Truncation = 8152;
constexpr int NullNotAllowed = 515;
constexpr int InvalidObject = 208;
constexpr int InvalidColumn = 207;
constexpr int ObjectExists = 2714;
constexpr int SubqueryReturnedSeveralRows = 512;
constexpr int LockTimeout = 1222;
// Faults of the database's files and their disk.
constexpr int DiskFull = 1105;           // no room for the data
constexpr int LogFull = 9002;            // no room for the transaction log
constexpr int StorageIo = 823;           // the operating system's input/output error
constexpr int StorageDamaged = 824;      // a page that is not what was written
constexpr int ReadOnlyDatabase = 3906;   // the database may not be written
} // namespace errors


class DbError : public std::runtime_error {
public:
    DbError(ErrorCategory category, int nativeError, QString sqlState, QString message,
            QString statement = {}, QString parameters = {});

    ErrorCategory category() const { return category_; }
    int nativeError() const { return nativeError_; }
    const QString& sqlState() const { return sqlState_; }
    const QString& message() const { return message_; }
    const QString& statement() const { return statement_; }
    const QString& parameters() const { return parameters_; }

    // The same error with the statement and parameter values attached as context.
    DbError withContext(const QString& statement, const QString& parameters) const;

private:
    ErrorCategory category_;
    int nativeError_;
    QString sqlState_;
    QString message_;
    QString statement_;
    QString parameters_;
};

// True for a fault of the database's files or their disk: every later statement that writes fails the same.
bool isStorageFault(const DbError& error);

// True when a statement waited its whole timeout: for another program's lock (on the server or on an embedded
// file), or for a server that did not answer in time. A statement run right after it would wait as long again.
bool isTimeout(const DbError& error);

} // namespace db
