#include "FailingCommit.h"

#include <QByteArray>
#include <cstring>
#include <dlfcn.h>
#include <sqlite3.h>

namespace {

QByteArray armedFile;
int refused = 0;

using ExecFunction = int (*)(sqlite3*, const char*, int (*)(void*, int, char**, char**), void*, char**);

ExecFunction sqlitesOwnExec()
{
    static const auto own = reinterpret_cast<ExecFunction>(dlsym(RTLD_NEXT, "sqlite3_exec"));
    return own;
}

bool isArmedCommit(sqlite3* db, const char* sql)
{
    if (armedFile.isEmpty() || !sql || std::strcmp(sql, "COMMIT") != 0)
        return false;
    const char* path = sqlite3_db_filename(db, "main");
    return path && QByteArray(path).endsWith(armedFile);
}

} // namespace

// The embedded engine begins, commits and rolls back its transactions through sqlite3_exec: this definition
// stands in front of SQLite's own in the test program and passes every other call on to it.
extern "C" int sqlite3_exec(sqlite3* db, const char* sql, int (*callback)(void*, int, char**, char**), void* arg,
                            char** errmsg)
{
    if (isArmedCommit(db, sql)) {
        armedFile.clear();
        ++refused;
        if (errmsg)
            *errmsg = sqlite3_mprintf("database or disk is full");
        return SQLITE_FULL;
    }
    return sqlitesOwnExec()(db, sql, callback, arg, errmsg);
}

namespace testsupport {

void failNextCommitOf(const QString& fileName)
{
    armedFile = fileName.toUtf8();
}

void disarmCommitFailure()
{
    armedFile.clear();
}

int refusedCommits()
{
    return refused;
}

} // namespace testsupport
