/*
 * Maps a SQLite result code and message to a DbError carrying SQL Server's error number and an
 * SQLSTATE. sqliteError tries three things in turn: a fault of storage from the storageFaultOf
 * table, which it checks only when a file path is given; then SQLITE_BUSY or SQLITE_LOCKED,
 * reported as a lock timeout; then known English fragments in SQLite's message. Anything else
 * keeps SQLite's code. storageFaultText reads the same table, so a caller can get the wording for
 * a storage fault without building an error.
 */
#include "platform/db/SqliteErrors.h"

#include <QDir>
#include <sqlite3.h>

namespace db {

namespace {

struct StorageFault {
    int primary;        // SQLite's primary result code
    int number;         // SQL Server's number for the same fault
    const char* text;   // names the file as %1, SQLite's text as %2
};

// The faults of the file and its disk, which SQLite reports in English without naming the file.
const StorageFault* storageFaultOf(int primary)
{
    // SQLITE_CORRUPT and SQLITE_NOTADB share one number and text, as do the three codes meaning
    // the file or its folder cannot be written.
    static const StorageFault faults[] = {
        {SQLITE_FULL, errors::DiskFull, "Veritabanı dosyasına yazılamadı, disk dolu: %1 (%2)"},
        {SQLITE_IOERR, errors::StorageIo, "Veritabanı dosyası okunurken ya da yazılırken disk hatası oluştu: %1 (%2)"},
        {SQLITE_CORRUPT, errors::StorageDamaged, "Veritabanı dosyası bozuk ya da bir veritabanı değil: %1 (%2)"},
        {SQLITE_NOTADB, errors::StorageDamaged, "Veritabanı dosyası bozuk ya da bir veritabanı değil: %1 (%2)"},
        {SQLITE_READONLY, errors::ReadOnlyDatabase, "Veritabanı dosyasına ya da klasörüne yazılamıyor: %1 (%2)"},
        {SQLITE_CANTOPEN, errors::ReadOnlyDatabase, "Veritabanı dosyasına ya da klasörüne yazılamıyor: %1 (%2)"},
        {SQLITE_PERM, errors::ReadOnlyDatabase, "Veritabanı dosyasına ya da klasörüne yazılamıyor: %1 (%2)"},
    };
    for (const StorageFault& f : faults) {
        if (f.primary == primary)
            return &f;
    }
    // Any other primary code, SQLITE_BUSY included, is no fault of storage.
    return nullptr;
}

} // namespace

QString storageFaultText(int sqliteCode, const QString& message, const QString& filePath)
{
    // Masking with 0xff turns an extended code into its primary one, e.g. SQLITE_IOERR_WRITE (778
    // = 10 | 3<<8) becomes SQLITE_IOERR (10); %1 gets the native path, %2 SQLite's message.
    const StorageFault* fault = storageFaultOf(sqliteCode & 0xff);
    return fault ? QString::fromUtf8(fault->text).arg(QDir::toNativeSeparators(filePath), message) : QString();
}

DbError sqliteError(int sqliteCode, const QString& message, const QString& filePath)
{
    const int primary = sqliteCode & 0xff;
    // Without a path, a storage fault is not reworded here and goes on to the rules below.
    if (!filePath.isEmpty()) {
        if (const StorageFault* fault = storageFaultOf(primary))
            return DbError(ErrorCategory::Statement, fault->number, QStringLiteral("HY000"),
                           storageFaultText(sqliteCode, message, filePath));
    }
    // Another program held its lock on the file past the busy timeout.
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return DbError(ErrorCategory::Statement, errors::LockTimeout, QStringLiteral("HYT00"),
                       QStringLiteral("Veritabanı başka bir program tarafından kilitli tutuluyor ve bekleme süresi "
                                      "içinde serbest kalmadı. Lütfen biraz sonra yeniden deneyin."));
    // The first rule whose fragment appears anywhere in the message, compared case-insensitively,
    // decides; so each of the three duplicate-key wordings gives DuplicateKey with SQLSTATE 23000.
    struct Rule { const char* fragment; int number; const char* sqlState; };
    // The check constraints the translator puts on sized text columns are named "len$<n>$<column>".
    static const Rule rules[] = {
        {"UNIQUE constraint failed", errors::DuplicateKey, "23000"},
        {"PRIMARY KEY must be unique", errors::DuplicateKey, "23000"},
        {"is not unique", errors::DuplicateKey, "23000"},
        {"CHECK constraint failed: len$", errors::Truncation, "22001"},
        {"NOT NULL constraint failed", errors::NullNotAllowed, "23000"},
        {"no such table", errors::InvalidObject, "42S02"},
        {"no such column", errors::InvalidColumn, "42S22"},
        {"already exists", errors::ObjectExists, "42S01"},
        {"Subquery returned more than 1 value", errors::SubqueryReturnedSeveralRows, "21000"},
    };
    for (const Rule& r : rules) {
        if (message.contains(QLatin1String(r.fragment), Qt::CaseInsensitive)) {
            QString text = message;
            // Only a failed length check gets a new text, e.g. "CHECK constraint failed:
            // len$10$Name" becomes "String or binary data would be truncated. (CHECK constraint
            // failed: len$10$Name)"; the other rules keep SQLite's message.
            if (r.number == errors::Truncation)
                text = QStringLiteral("String or binary data would be truncated. (%1)").arg(message);
            return DbError(ErrorCategory::Statement, r.number, QString::fromLatin1(r.sqlState), text);
        }
    }
    // An unmatched error keeps SQLite's full code, extended bits included, as its number, with the
    // generic SQLSTATE HY000.
    return DbError(ErrorCategory::Statement, sqliteCode, QStringLiteral("HY000"), message);
}

} // namespace db
