#pragma once
// Matchers for a call that must fail with the database layer's error of a given kind:
//   EXPECT_THAT([&] { q.open(); }, testsupport::throwsDbError(db::errors::InvalidObject));
#include "platform/db/DbError.h"

#include <gmock/gmock.h>

namespace testsupport {

// The server's (or the embedded engine's) error number.
inline auto throwsDbError(int nativeError)
{
    return ::testing::Throws<db::DbError>(::testing::Property(&db::DbError::nativeError, nativeError));
}

inline auto throwsDbErrorOf(db::ErrorCategory category)
{
    return ::testing::Throws<db::DbError>(::testing::Property(&db::DbError::category, category));
}

} // namespace testsupport
