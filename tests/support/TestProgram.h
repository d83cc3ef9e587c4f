#pragma once
// This test program started again as a child process, to run some of its own tests as another program would.
#include <QProcess>
#include <QString>
#include <utility>
#include <vector>

namespace testsupport {

// This process's environment with `variables` added, for a child run of this test program. GoogleTest's
// sharding variables are left out: a child given the parent's shard runs only its share of the tests its
// filter selects, which may be none.
QProcessEnvironment testProgramEnvironment(const std::vector<std::pair<QString, QString>>& variables = {});

// Starts this test program in `process`, running only the tests `filter` selects, in testProgramEnvironment.
void startTestProgram(QProcess& process, const QString& filter,
                      const std::vector<std::pair<QString, QString>>& variables = {});

} // namespace testsupport
