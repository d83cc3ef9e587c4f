#include "support/TestProgram.h"

#include <QCoreApplication>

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
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
}

} // namespace testsupport
