#pragma once
// Makes the next COMMIT on one embedded database file fail as SQLite fails it on a full disk ("database or
// disk is full"): the transaction's writes were accepted, its commit is refused and it is rolled back. A
// test stops a unit of work that writes two databases between their two commits with it.
#include <QString>

namespace testsupport {

// Arms the failure for the database file whose path ends with `fileName` (for instance "TAVLON.db").
void failNextCommitOf(const QString& fileName);
// Disarms a failure that has not happened yet.
void disarmCommitFailure();
// How many commits were refused so far in this test program.
int refusedCommits();

} // namespace testsupport
