// The tests that start this test program again as another program: the child runs the test it is started for
// also when the parent itself runs as one shard of a sharded run.
#include "support/TempDir.h"
#include "support/TestProgram.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Sets an environment variable for the scope, and puts back what was there before.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name))
            old_ = qgetenv(name);
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

TEST(TestProgram, ChildRunsItsTestWhenTheParentIsOneShard)
{
    testsupport::TempDir dir;
    const QString mark = dir.file(QStringLiteral("ran.txt"));
    // The second of two shards: a child with this shard would skip the only test its filter selects.
    const ScopedVariable shards("GTEST_TOTAL_SHARDS", "2");
    const ScopedVariable index("GTEST_SHARD_INDEX", "1");
    QProcess child;
    testsupport::startTestProgram(child, QStringLiteral("TestProgramChild.*"),
                                  {{QStringLiteral("TEZMAR_CHILD_MARK"), mark}});
    ASSERT_TRUE(child.waitForFinished(60000));
    const std::string output = child.readAllStandardOutput().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_TRUE(QFile::exists(mark)) << output;
}

TEST(TestProgramChild, LeavesItsMark)
{
    const QString mark = qEnvironmentVariable("TEZMAR_CHILD_MARK");
    if (mark.isEmpty())
        GTEST_SKIP() << "runs only as the child of ChildRunsItsTestWhenTheParentIsOneShard";
    QFile f(mark);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace
