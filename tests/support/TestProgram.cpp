/*
 * Runs this same test program again as a child process with a test filter and extra environment
 * variables, and checks it from the parent. startTestProgram builds the child's environment
 * through testProgramEnvironment, and expectChildTestPasses waits for the child and reads its
 * output; processHasLoaded instead looks at this process's own memory map.
 */
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace testsupport {

QProcessEnvironment testProgramEnvironment(const std::vector<std::pair<QString, QString>>& variables)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* sharding : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        env.remove(QString::fromLatin1(sharding));
    for (const auto& [name, value] : variables)
        env.insert(name, value);
    return env;
}

void startTestProgram(QProcess& process, const QString& filter,
                      const std::vector<std::pair<QString, QString>>& variables)
{
    process.setProcessEnvironment(testProgramEnvironment(variables));
    // The child is this very executable.
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
}

void expectChildTestPasses(const QString& filter, const QString& variable)
{
    QProcess child;
    startTestProgram(child, filter, {{variable, QStringLiteral("1")}});
    // A child still running after a minute fails here, and the checks below are not run.
    ASSERT_TRUE(child.waitForFinished(60000)) << filter.toStdString();
    const QByteArray output = child.readAllStandardOutput();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // A filter matching no test still exits with 0, so the summary must show that one test passed.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

bool processHasLoaded(const QByteArray& part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Each line of /proc/self/maps names a mapping's file; a file that cannot be opened counts as
    // nothing loaded.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(part);
}

} // namespace testsupport
