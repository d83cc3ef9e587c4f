#include "VersionFiles.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace platform::version;
using namespace versiontest;

TEST(VersionBlock, FindsAMarkerThatStraddlesTwoChunks)
{
    const qsizetype markerSize = versionBlockMarker().size();
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("big.bin"));
    // The block starts just before, across and right at the end of the first chunk, and in a later chunk.
    for (qint64 start = kVersionScanChunkBytes - markerSize - 1; start <= kVersionScanChunkBytes + 1; ++start) {
        writeFileWithBlock(path, {{"Translation", "041F04E6"}, {"FileVersion", "3.4.5.6"}}, start);
        const auto block = readVersionBlock(path);
        ASSERT_TRUE(block.has_value()) << "block at " << start;
        EXPECT_EQ(block->value(QStringLiteral("FileVersion")), QStringLiteral("3.4.5.6")) << "block at " << start;
    }
    writeFileWithBlock(path, {{"FileVersion", "9"}}, 3 * kVersionScanChunkBytes + 17);
    EXPECT_EQ(readVersionBlock(path).value_or(QHash<QString, QString>{}).value(QStringLiteral("FileVersion")),
              QStringLiteral("9"));
}

TEST(VersionBlock, TheFirstBlockCountsAndEndsAtItsEmptyEntry)
{
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("two.bin"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(blockBytes({{"FileVersion", "1.1.1.1"}, {"Stray", "x"}}));
    f.write("After=end\0", 10);   // past the block's end: not an entry of it
    f.write(blockBytes({{"FileVersion", "2.2.2.2"}}));
    f.close();

    const auto block = readVersionBlock(path);
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->value(QStringLiteral("FileVersion")), QStringLiteral("1.1.1.1"));
    EXPECT_FALSE(block->contains(QStringLiteral("After")));
    EXPECT_EQ(block->size(), 2);
}

TEST(VersionBlock, NothingForAMissingFileOrOneWithoutMarker)
{
    testsupport::TempDir dir;
    EXPECT_FALSE(readVersionBlock(dir.file(QStringLiteral("missing"))).has_value());
    const QString path = dir.file(QStringLiteral("almost.bin"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // The marker without its closing byte.
    f.write(versionBlockMarker().chopped(1) + "FileVersion=1.2.3.4" + '\0');
    f.close();
    EXPECT_FALSE(readVersionBlock(path).has_value());
}
