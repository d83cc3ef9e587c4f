#include "platform/db/SqliteEngine.h"

#include "platform/db/DateValue.h"
#include "platform/db/OpenDatabaseFiles.h"
#include "platform/db/SqlScanner.h"
#include "platform/db/SqliteErrors.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/SqliteStatementCache.h"
#include "platform/db/Translation.h"
#include "platform/db/tsql/Tsql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <array>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace db {
namespace {

// A bound text's room past this size is given back after the run rather than kept with the statement.
constexpr qsizetype maxKeptBoundBytes = 64 * 1024;

// Texts whose translation and statement the engine keeps at hand; past this many (texts that carry values
// instead of parameters) it starts again. The translator and the statement cache keep theirs.
constexpr qsizetype maxKnownTexts = 1000;

// `text` in UTF-8 into `bytes`, reusing its room; whether the bytes hold no NUL byte. A text with a lone
// surrogate is converted as toUtf8() converts it ('?' for the surrogate), as it always has been bound.
bool encodeUtf8(QStringView text, QByteArray& bytes)
{
    // Most texts bound are plain ASCII without a NUL: one byte per character, copied as they come.
    const qsizetype n = text.size();
    if (bytes.size() != n)   // a statement run again mostly binds texts of the lengths it bound before
        bytes.resize(n);
    char* out = bytes.data();
    const char16_t* in = text.utf16();
    qsizetype i = 0;
    while (i < n && in[i] < 0x80 && in[i] != 0) {
        out[i] = char(in[i]);
        ++i;
    }
    if (i == n)
        return true;
    bytes.resize(n * 3);   // the most UTF-8 takes per UTF-16 unit
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const char* end = encoder.appendToBuffer(bytes.data(), text);
    if (encoder.hasError())
        bytes = text.toUtf8();
    else
        bytes.resize(end - bytes.constData());
    return std::memchr(bytes.constData(), 0, size_t(bytes.size())) == nullptr;
}

// Binds `text` in UTF-8, its bytes kept in `bytes`.
void bindText(sqlite3_stmt* st, int index, QStringView text, QByteArray& bytes)
{
    // A text without a NUL byte is bound as terminated (QByteArray keeps a NUL after its bytes, and SQLite
    // then takes the length itself): the checks of the columns' lengths read it without a terminated copy.
    const bool terminated = encodeUtf8(text, bytes);
    sqlite3_bind_text(st, index, bytes.constData(), terminated ? -1 : int(bytes.size()), SQLITE_STATIC);
}

// Binds a value of a type other than a text, number or date (see bindValue).
void bindOtherValue(sqlite3_stmt* st, int index, const QVariant& v, QByteArray& bytes)
{
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(st, index);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        sqlite3_bind_int64(st, index, v.toLongLong());
        return;
    case QMetaType::Float:
        sqlite3_bind_double(st, index, v.toDouble());
        return;
    case QMetaType::QByteArray: {
        bytes = v.toByteArray();
        sqlite3_bind_blob(st, index, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
        return;
    }
    default:
        bindText(st, index, v.toString(), bytes);
    }
}

// Binds `v`; the bytes of a text or blob are kept in `bytes`, which must live until the statement is reset.
void bindValue(sqlite3_stmt* st, int index, const QVariant* given, QByteArray& bytes)
{
    // A variant that holds no value is null (isNull()) whatever its type: told here without a call. Types
    // other than these four ask isNull() too (no type at all, pointers).
    if (!given || given->data_ptr().is_null) {
        sqlite3_bind_null(st, index);
        return;
    }
    const QVariant& v = *given;
    switch (v.typeId()) {
    case QMetaType::QString:
        bindText(st, index, *static_cast<const QString*>(v.constData()), bytes);
        return;
    case QMetaType::Double:
        sqlite3_bind_double(st, index, *static_cast<const double*>(v.constData()));
        return;
    case QMetaType::Int:
        sqlite3_bind_int64(st, index, *static_cast<const int*>(v.constData()));   // toLongLong() converts
        return;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        sqlite3_bind_double(st, index, dayNumberOf(v));
        return;
    default:
        bindOtherValue(st, index, v, bytes);
        return;
    }
}

bool isDateType(const QString& declared)
{
    const QString t = declared.toLower();
    return t.contains(QLatin1String("date")) || t.contains(QLatin1String("time"));
}

// The text of a column: short texts (codes, currencies, flags) come again and again and are shared from the
// last ones made rather than converted and allocated anew each time they are read.
QString columnText(sqlite3_stmt* st, int i)
{
    const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    const int size = sqlite3_column_bytes(st, i);
    constexpr int kShortText = 16;
    if (size == 0 || size > kShortText)
        return QString::fromUtf8(bytes, size);
    struct Shared {
        int size = -1;
        char bytes[kShortText];
        QString text;
    };
    static thread_local std::array<Shared, 256> shared;
    quint32 h = 2166136261u;
    for (int k = 0; k < size; ++k)
        h = (h ^ quint8(bytes[k])) * 16777619u;
    Shared& slot = shared[(h ^ (h >> 8)) & 0xff];
    if (slot.size != size || std::memcmp(slot.bytes, bytes, size_t(size)) != 0) {
        slot.text = QString::fromUtf8(bytes, size);
        std::memcpy(slot.bytes, bytes, size_t(size));
        slot.size = size;
    }
    return slot.text;
}

// Appends the value of column `i` to `row`, made in its place there: a row's cells are made once, and go on
// as they are into a dataset's rows.
void appendColumnValue(QVector<QVariant>& row, sqlite3_stmt* st, int i, bool dateColumn)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL:
        row.emplace_back();
        return;
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_column_int64(st, i);
        if (dateColumn)
            row.emplace_back(fromDayNumber(double(v)));
        else if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            row.emplace_back(int(v));
        else
            row.emplace_back(v);
        return;
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(st, i);
        if (dateColumn)
            row.emplace_back(fromDayNumber(v));
        else
            row.emplace_back(v);
        return;
    }
    case SQLITE_BLOB:
        row.emplace_back(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i)));
        return;
    default:
        row.emplace_back(columnText(st, i));
    }
}

} // namespace

SqliteEngine::SqliteEngine()
    : translator_(std::make_unique<tsql::Translator>())
{
}

SqliteEngine::~SqliteEngine()
{
    close();
}

namespace {

DbError fileError(const QString& text, const QString& path)
{
    return DbError(ErrorCategory::Connection, 0, QStringLiteral("08001"), text.arg(QDir::toNativeSeparators(path)));
}

// The files that SQLite keeps beside a database in WAL mode.
QString walFile(const QString& path) { return path + QStringLiteral("-wal"); }
QString sharedMemoryFile(const QString& path) { return path + QStringLiteral("-shm"); }

// The shared-memory and journal files that an open which failed made beside an existing database (a disk with no
// room for the shared memory leaves them cut) go again, as they go when the last connection closes. Only while no
// other connection uses them: the lock that every connection holds on the shared memory while it is open (the
// byte at offset 128) is taken first, which another program's connection prevents, and the files go under it.
// A connection of this process to the file keeps them as well (closing a descriptor here would drop its locks).
void removeFilesMadeByFailedOpen(const QString& path, bool sharedMemoryExisted, bool walExisted)
{
#ifdef Q_OS_UNIX
    if (sharedMemoryExisted || isOpenDatabaseFile(path))
        return;
    const int fd = ::open(QFile::encodeName(sharedMemoryFile(path)).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 128;
    lock.l_len = 1;
    if (::fcntl(fd, F_SETLK, &lock) == 0) {
        if (!walExisted && QFileInfo(walFile(path)).size() == 0)
            QFile::remove(walFile(path));
        QFile::remove(sharedMemoryFile(path));
    }
    ::close(fd);
#else
    Q_UNUSED(path);
    Q_UNUSED(sharedMemoryExisted);
    Q_UNUSED(walExisted);
#endif
}

// A file of no bytes reads as an empty database to SQLite; it is one only while its journal holds pages.
bool isEmptyFile(const QString& path)
{
    return QFileInfo(path).size() == 0 && QFileInfo(walFile(path)).size() == 0;
}

} // namespace

namespace {

// SQLite counts every allocation it makes under a global lock, for statistics the program never reads. Set
// before SQLite's first use in the process; later (SQLite already in use) it is refused and changes nothing.
void leaveMemoryStatisticsOff()
{
    static const bool once = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    Q_UNUSED(once);
}

} // namespace

void SqliteEngine::open(const ConnectionSettings& settings)
{
    leaveMemoryStatisticsOff();
    close();
    const QString path = settings.embeddedFilePath();
    const bool isNew = !QFileInfo::exists(path);
    const bool sharedMemoryExisted = QFileInfo::exists(sharedMemoryFile(path));
    const bool walExisted = QFileInfo::exists(walFile(path));
    if (isNew && settings.schemaFile.isEmpty())
        throw fileError(QStringLiteral("Veritabanı dosyası bulunamadı: %1"), path);
    if (!isNew && isEmptyFile(path))
        throw fileError(QStringLiteral("Veritabanı dosyası boş: %1"), path);
    // SQLite takes file names in UTF-8 on every platform (QFile::encodeName gives the ANSI code page on
    // Windows, where a folder with Turkish letters would not open).
    const QByteArray nativePath = path.toUtf8();
    // A connection is used by the thread that opened it alone: SQLite locks no mutex of its own on every call
    // (a column read, a bind) for it.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (isNew ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(nativePath.constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
        close();
        throw DbError(ErrorCategory::Connection, rc, QStringLiteral("08001"),
                      QStringLiteral("Veritabanı dosyası açılamadı: %1 (%2)").arg(QDir::toNativeSeparators(path), msg));
    }
    sqlite3_extended_result_codes(db_, 1);
    // A quoted name that names no column is an error, as on the server, not a text literal (SQLite's
    // compatibility rule for double quotes would turn a mistyped [Name] into the text 'Name').
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // A statement waits for another program's lock as long as a statement may run on the server.
    sqlite3_busy_timeout(db_, settings.saneQueryTimeout() * 1000);
    statements_.setConnection(db_);
    registerSqliteFunctions(db_);
    try {
        try {
            exec("PRAGMA journal_mode=WAL");
            // Under WAL, NORMAL syncs at checkpoints only: a crash of the program loses no commit, a power cut
            // may lose the last ones but never damages the file. FULL would sync every commit, one per statement.
            exec("PRAGMA synchronous=NORMAL");
            exec("PRAGMA foreign_keys=OFF");
        } catch (const DbError& e) {
            // The first read of the file and the first use of its journal and shared-memory file beside it: a
            // file of another kind or a damaged one, a file or folder without the right to write, a full disk
            // (no room for the shared memory) or an input/output error is reported as the file's fault.
            const QString text = storageFaultText(e.nativeError(), e.message(), path);
            if (!text.isEmpty())
                throw DbError(ErrorCategory::Connection, e.nativeError(), QStringLiteral("08001"), text);
            throw;
        }
        // A file already written ahead gives no error above when only the file itself may not be written:
        // SQLite then opens it read-only, and the first change would fail with its own English text.
        if (sqlite3_db_readonly(db_, "main") == 1)
            throw DbError(ErrorCategory::Connection, SQLITE_READONLY, QStringLiteral("08001"),
                          QStringLiteral("Veritabanı dosyasına ya da klasörüne yazılamıyor: %1 (%2)")
                              .arg(QDir::toNativeSeparators(path), QStringLiteral("attempt to write a readonly database")));
        faultPath_ = path;
        if (isNew)
            createSchema(settings);
        registerOpenDatabaseFile(path);
        openPath_ = path;
    } catch (...) {
        close();
        if (isNew) {
            QFile::remove(path);
            QFile::remove(walFile(path));
            QFile::remove(sharedMemoryFile(path));
        } else {
            removeFilesMadeByFailedOpen(path, sharedMemoryExisted, walExisted);
        }
        throw;
    }
}

void SqliteEngine::createSchema(const ConnectionSettings& settings)
{
    if (settings.schemaFile.isEmpty())
        return;
    QFile f(settings.schemaFile);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(ErrorCategory::Connection, 0, QStringLiteral("08001"),
                      QStringLiteral("Cannot read the schema file %1").arg(settings.schemaFile));
    const QString text = QString::fromUtf8(f.readAll());
    beginTransaction();
    try {
        // Batches are separated by lines holding only GO, as in SQL Server scripts.
        for (const QString& batch : tsql::splitBatches(text))
            execute(tsql::TextKey(batch), {});
        commit();
    } catch (...) {
        rollback();
        throw;
    }
}

void SqliteEngine::close()
{
    if (!openPath_.isEmpty()) {
        unregisterOpenDatabaseFile(openPath_);
        openPath_.clear();
    }
    faultPath_.clear();
    statements_.setConnection(nullptr);
    if (db_) {
        sqlite3_close_v2(db_);   // rolls back an open transaction
        db_ = nullptr;
    }
    forgetTransaction();
}

DbError SqliteEngine::errorOf(int rc, const QString& message) const
{
    // SQLite tells a full disk met while it grows the shared-memory file beside the database (and in some other
    // writes) as an input/output error: the system's error number says it was the disk's room.
    const int systemError = (rc & 0xff) == SQLITE_IOERR ? sqlite3_system_errno(db_) : 0;
#ifdef EDQUOT
    const bool noRoom = systemError == ENOSPC || systemError == EDQUOT;   // a full disk, or the user's quota
#else
    const bool noRoom = systemError == ENOSPC;
#endif
    return sqliteError(noRoom ? SQLITE_FULL : rc, message, faultPath_);
}

void SqliteEngine::exec(const char* sql)
{
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : QString();
        sqlite3_free(err);
        throw errorOf(rc, msg).withContext(QString::fromUtf8(sql), {});
    }
}

// Used by runStatement alone: made inline there, as it runs for every parameter of every statement.
inline const QVariant* SqliteEngine::Markers::value(SqliteStatementCache::Entry& statement, qsizetype position) const
{
    // Mostly the caller's parameter in the marker's own place, under the very name kept for it (see lookUp).
    if (!valueOf && position < params.size()) {
        const QString& name = statement.callerNames.at(position);
        const QString& given = params[position].first;
        if (given.constData() == name.constData() && given.size() == name.size() && !name.isNull())
            return &params[position].second;
    }
    return lookUp(statement, position);
}

const QVariant* SqliteEngine::Markers::lookUp(SqliteStatementCache::Entry& statement, qsizetype position) const
{
    const QString& marker = statement.parameters.at(position);
    if (valueOf)
        return marker.isEmpty() ? nullptr : (*valueOf)(marker, position);
    const QString& name = statement.callerNames.at(position);
    if (name.isNull())
        return nullptr;   // "?" or a variable: the caller's parameters have no value for it
    // Mostly the parameter in the marker's own place, spelled as the marker is.
    if (position < params.size() && tsql::sameCharacters(params[position].first, name)) {
        // The kept name shares the caller's characters from now on (they are the same): a caller that gives
        // the same name again is recognised by its place without reading them.
        statement.callerNames[position] = params[position].first;
        return &params[position].second;
    }
    return findParamValue(params, marker, position);
}

void SqliteEngine::runStatement(SqliteStatementCache::Entry& statement, const Markers& markers, tsql::Rows& out)
{
    sqlite3_stmt* st = statement.statement;
    const qsizetype parameters = statement.parameters.size();
    QVector<QByteArray>& bound = statement.boundBytes;   // bound without a copy: they outlive the run
    if (bound.size() < parameters)
        bound.resize(parameters);
    // Left reset whatever happens: a statement kept for the next run must not hold its locks or its rows.
    // The bytes above keep their room for the next run (which binds every parameter again), unless large;
    // where some are given back, the statement's values are unbound, for none to point at freed bytes.
    struct Reset {
        sqlite3_stmt* s;
        QVector<QByteArray>& bytes;
        bool large = false;   // some bytes bound have more room than is kept
        ~Reset()
        {
            sqlite3_reset(s);
            if (!large)
                return;
            for (QByteArray& b : bytes) {
                if (b.capacity() > maxKeptBoundBytes)
                    b = QByteArray();
            }
            sqlite3_clear_bindings(s);
        }
    } reset{st, bound};
    for (qsizetype i = 0; i < parameters; ++i) {
        QByteArray& bytes = bound[i];
        bindValue(st, int(i) + 1, markers.value(statement, i), bytes);
        reset.large = reset.large || bytes.capacity() > maxKeptBoundBytes;
    }
    // sqlite3_changes() keeps the count of the last INSERT, UPDATE or DELETE through other statements
    // (DDL): the count of this statement is what its steps add to the total. A statement that only reads
    // adds nothing.
    const bool writes = sqlite3_stmt_readonly(st) == 0;
    const int changesBefore = writes ? sqlite3_total_changes(db_) : 0;
    // The columns are read after the first step: a statement prepared before another connection changed
    // the table is prepared again by that step.
    int rc = sqlite3_step(st);
    const int columns = sqlite3_column_count(st);
    const bool firstResult = columns > 0 && !out.hasResultSet;
    if (firstResult) {
        // Read once per preparation of the statement.
        const int prepared = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
        if (statement.columnsRead != prepared || statement.columns.size() != columns) {
            statement.columns.clear();
            statement.declaredTypes.clear();
            statement.dateColumn.resize(columns);
            for (int i = 0; i < columns; ++i) {
                statement.columns << QString::fromUtf8(sqlite3_column_name(st, i));
                const char* decl = sqlite3_column_decltype(st, i);
                statement.declaredTypes << (decl ? QString::fromUtf8(decl) : QString());
                statement.dateColumn[i] = isDateType(statement.declaredTypes.last());
            }
            statement.columnsRead = prepared;
        }
        out.hasResultSet = true;
        out.columns = statement.columns;
        out.declaredTypes = statement.declaredTypes;
    }
    const QVector<bool>& dateColumn = statement.dateColumn;
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        if (!firstResult)
            continue;
        QVector<QVariant> row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            appendColumnValue(row, st, i, dateColumn[i]);
        out.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        throw errorOf(rc, QString::fromUtf8(sqlite3_errmsg(db_)));
    if (writes)
        out.changes += sqlite3_total_changes(db_) - changesBefore;
}

tsql::Rows SqliteEngine::runOne(const tsql::TextKey& key, const Markers& markers)
{
    if (SqliteStatementCache::Entry* kept = statements_.find(key)) {
        tsql::Rows out;
        runStatement(*kept, markers, out);
        return out;
    }
    return runUnkept(key.text(), markers);
}

tsql::Rows SqliteEngine::runUnkept(const QString& sql, const Markers& markers)
{
    // Not kept (several statements, or a change of the schema): each statement is prepared when the one
    // before it has run, and finalized after.
    tsql::Rows out;
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = utf8.constData();
    const char* end = tail + utf8.size();
    while (tail < end) {
        sqlite3_stmt* st = nullptr;
        const char* next = nullptr;
        int rc = sqlite3_prepare_v2(db_, tail, int(end - tail), &st, &next);
        if (rc != SQLITE_OK)
            throw errorOf(rc, QString::fromUtf8(sqlite3_errmsg(db_)));
        tail = next;
        if (!st)
            continue;   // only blanks or comments left
        struct Finalizer { sqlite3_stmt* s; ~Finalizer() { sqlite3_finalize(s); } } finalizer{st};
        SqliteStatementCache::Entry once;
        once.statement = st;
        SqliteStatementCache::readParameters(once);
        runStatement(once, markers, out);
    }
    if (changesSchema(sql))
        statements_.clear();   // kept statements may name what changed
    return out;
}

ExecResult SqliteEngine::execute(const tsql::TextKey& sql, ParamView params)
{
    if (!db_)
        throw DbError(ErrorCategory::Connection, 0, QStringLiteral("08003"), QStringLiteral("Connection is not open"));
    auto known = known_.find(sql);
    if (known == known_.end()) {
        const std::shared_ptr<const tsql::Program> translated = translateStatement(*translator_, sql);
        if (known_.size() >= maxKnownTexts)   // texts that carry values must not grow it forever
            known_.clear();
        known = known_.insert(sql, Known{translated});
    }
    if (known->program->isSingleStatement()) {   // bound straight from the caller's parameters
        if (!known->statement || known->generation != statements_.generation()) {
            known->statement = statements_.find(known->program->steps().front().sqlKey);
            known->generation = statements_.generation();
        }
        if (!known->statement) {
            const std::shared_ptr<const tsql::Program> program = known->program;   // held while its text runs
            return toExecResult(runUnkept(program->steps().front().sql, Markers{params}));
        }
        tsql::Rows out;
        runStatement(*known->statement, Markers{params}, out);
        return toExecResult(std::move(out));
    }
    const std::shared_ptr<const tsql::Program> program = known->program;
    auto run = [this](const QString& s, const MarkerValue& valueOf) {
        return runOne(tsql::TextKey(s), Markers{{}, &valueOf});
    };

    // A batch of several statements runs as one unit, as the server runs a batch under its locks: two
    // programs drawing numbers from one counter never see the same value.
    const bool wrap =
        !inTransaction() && tsql::statementsOf(*program).size() > 1;
    if (wrap)
        beginTransaction();
    tsql::Rows rows;
    try {
        rows = runProgram(*program, params, run);
        if (wrap)
            commit();
    } catch (...) {
        if (wrap)
            rollback();
        throw;
    }
    return toExecResult(std::move(rows));
}

QStringList SqliteEngine::sentStatements(const QString& sql)
{
    return translatedStatements(*translator_, sql);
}

QVariant SqliteEngine::lastIdentity()
{
    return db_ ? QVariant(qint64(sqlite3_last_insert_rowid(db_))) : QVariant();
}

void SqliteEngine::beginWork()
{
    exec("BEGIN IMMEDIATE");
}

void SqliteEngine::endWork(bool commitWork)
{
    if (commitWork)
        exec("COMMIT");
    else if (!sqlite3_get_autocommit(db_))   // a refused COMMIT may have ended the transaction already
        exec("ROLLBACK");
}

} // namespace db
