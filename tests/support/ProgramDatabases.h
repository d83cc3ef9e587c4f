#pragma once
// The shop and back-office databases in a program folder, as an installation has them: the program creates
// only its own shop database, never the back office's nor one named on the command line.
#include <QString>

namespace testsupport {

// Creates each of the two embedded databases that `folder` does not hold yet, with its schema.
void createProgramDatabases(const QString& folder);

} // namespace testsupport
