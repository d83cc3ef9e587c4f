#pragma once
// Runs SQL on an embedded database file through a connection of its own: for what the program's translator
// does not take (triggers that make a write fail, as a full disk does).
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testsupport {

inline void executeOnDatabaseFile(const QString& filePath, const char* sql)
{
    sqlite3* file = nullptr;
    const QByteArray path = filePath.toUtf8();
    ASSERT_EQ(sqlite3_open_v2(path.constData(), &file, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(file, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(file);
}

} // namespace testsupport
