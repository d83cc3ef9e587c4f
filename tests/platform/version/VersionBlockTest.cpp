#include "VersionFiles.h"

#include "support/TempDir.h"

#include <QStringList>
#include <QVector>
#include <algorithm>
#include <gtest/gtest.h>

using namespace platform::version;
using namespace versiontest;

TEST(VersionBlock, FindsAMarkerThatStraddlesTwoChunks)
{
    const qsizetype markerSize = versionBlockMarker().size();
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("big.bin"));
    // The ends of the chunks read one after another: each twice as large as the one before, up to the largest.
    QVector<qint64> chunkEnds;
    for (qint64 chunk = kVersionScanFirstChunkBytes, end = 0; chunkEnds.size() < 7;
         chunk = std::min(2 * chunk, kVersionScanLargestChunkBytes)) {
        end += chunk;
        chunkEnds << end;
    }
    ASSERT_EQ(chunkEnds.last() - chunkEnds[chunkEnds.size() - 2], kVersionScanLargestChunkBytes);
    // The block starts just before, across and right at the end of each chunk.
    for (const qint64 chunkEnd : chunkEnds) {
        for (qint64 start = chunkEnd - markerSize - 1; start <= chunkEnd + 1; ++start) {
            writeFileWithBlock(path, {{"Translation", "041F04E6"}, {"FileVersion", "3.4.5.6"}}, start);
            const auto block = readVersionBlock(path);
            ASSERT_TRUE(block.has_value()) << "block at " << start;
            EXPECT_EQ(block->value(QStringLiteral("FileVersion")), QStringLiteral("3.4.5.6")) << "block at " << start;
        }
    }
}

// A block that runs on past the chunk of its marker is read on, up to the limit after the marker: an entry that
// the limit cuts is not one.
TEST(VersionBlock, EntriesAreReadOnUpToTheLimitAfterTheMarker)
{
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("long.bin"));
    Entries entries;
    QStringList expectedKeys;
    qint64 after = 0;   // bytes of the entries so far, counted from the marker's end
    for (int i = 0; after < kVersionBlockMaxBytes + 2000; ++i) {
        const QByteArray key = "Key" + QByteArray::number(i);
        const QByteArray value(1000 + i, 'v');
        entries.push_back({key, value});
        after += key.size() + 1 + value.size() + 1;
        if (after <= kVersionBlockMaxBytes)
            expectedKeys << QString::fromLatin1(key);
    }
    writeFileWithBlock(path, entries, kVersionScanFirstChunkBytes - 100);
    const auto block = readVersionBlock(path);
    ASSERT_TRUE(block.has_value());
    QStringList keys = block->keys();
    keys.sort();
    expectedKeys.sort();
    EXPECT_EQ(keys, expectedKeys);
    EXPECT_LT(expectedKeys.size(), int(entries.size()));
    EXPECT_EQ(block->value(QStringLiteral("Key3")), QString(1003, u'v'));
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
