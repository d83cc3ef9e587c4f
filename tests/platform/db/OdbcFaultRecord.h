#pragma once
// The diagnostics of a call that a test's replaced driver manager refused: one record with the test's SQLSTATE,
// native number and text, then no more.
#include <cstdio>
#include <cstring>
#include <sql.h>

namespace dbtest {

inline SQLRETURN faultRecord(const char (&sqlState)[6], SQLINTEGER nativeError, const char* message, SQLSMALLINT record,
                             SQLCHAR* state, SQLINTEGER* native, SQLCHAR* text, SQLSMALLINT size, SQLSMALLINT* length)
{
    if (record > 1)
        return SQL_NO_DATA;
    std::memcpy(state, sqlState, sizeof sqlState);
    *native = nativeError;
    std::snprintf(reinterpret_cast<char*>(text), size_t(size), "%s", message);
    *length = SQLSMALLINT(std::strlen(message));
    return SQL_SUCCESS;
}

} // namespace dbtest
