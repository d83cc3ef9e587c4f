#include "platform/version/VersionBlock.h"

#include <QFile>

#include <algorithm>

namespace platform::version {

QByteArray versionBlockMarker()
{
    QByteArray marker;
    marker.append('\x01');
    marker.append("TEZMAR-VERSIONINFO");
    marker.append('\x01');
    return marker;
}

namespace {

// Whether `bytes`, read from a block's start, reach the empty entry that ends the block.
bool holdsBlockEnd(const QByteArray& bytes)
{
    return bytes.startsWith('\0') || bytes.contains(QByteArrayView("\0\0", 2));
}

// The bytes after the first marker of the file, up to the block's end or kVersionBlockMaxBytes; nothing when
// the file holds no marker.
std::optional<QByteArray> blockBytesAfterMarker(QFile& file, const QByteArray& marker)
{
    QByteArray window;   // the tail of the previous chunk, then the current chunk
    qint64 chunkBytes = kVersionScanFirstChunkBytes;
    qsizetype at = -1;
    while (at < 0) {
        const QByteArray chunk = file.read(chunkBytes);
        if (chunk.isEmpty())
            return std::nullopt;
        window += chunk;
        at = window.indexOf(marker);
        if (at < 0) {
            // Keep just enough of the tail to catch a marker that continues in the next chunk.
            window = window.right(std::min<qsizetype>(window.size(), marker.size() - 1));
            chunkBytes = std::min(2 * chunkBytes, kVersionScanLargestChunkBytes);
        }
    }
    // The block mostly lies in the chunk that holds its marker; the rest is read a page at a time.
    QByteArray bytes = window.mid(at + marker.size());
    while (bytes.size() < kVersionBlockMaxBytes && !holdsBlockEnd(bytes)) {
        const QByteArray more = file.read(std::min(kVersionScanFirstChunkBytes, kVersionBlockMaxBytes - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    bytes.truncate(kVersionBlockMaxBytes);
    return bytes;
}

QHash<QString, QString> parseEntries(const QByteArray& bytes)
{
    QHash<QString, QString> entries;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\0', start);
        if (end < 0 || end == start)
            break;   // an unterminated tail, or the empty entry that ends the block
        const QByteArray entry = bytes.mid(start, end - start);
        const qsizetype eq = entry.indexOf('=');
        if (eq > 0)
            entries.insert(QString::fromUtf8(entry.left(eq)), QString::fromUtf8(entry.mid(eq + 1)));
        start = end + 1;
    }
    return entries;
}

} // namespace

std::optional<QHash<QString, QString>> readVersionBlock(const QString& path)
{
    // Unbuffered: each read fills only the bytes asked for, with no buffer of the device's own besides.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const std::optional<QByteArray> bytes = blockBytesAfterMarker(file, versionBlockMarker());
    if (!bytes)
        return std::nullopt;
    return parseEntries(*bytes);
}

} // namespace platform::version
