#pragma once
// This test program started again as a child process, to run some of its own tests as another program would.
#include <QByteArray>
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

// Runs the one test `filter` selects in a child run of this test program, with `variable` set to 1 (the child
// test skips itself without it), and expects it to pass: for a test that needs a process no other test has
// touched yet.
void expectChildTestPasses(const QString& filter, const QString& variable);

// Whether a file mapped into this process (a loaded library or plugin) has `part` in its path.
bool processHasLoaded(const QByteArray& part);

} // namespace testsupport
