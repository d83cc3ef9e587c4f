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

// Offset of the byte right after the first marker, or -1.
qint64 findBlockStart(QFile& file, const QByteArray& marker)
{
    QByteArray window;   // the tail of the previous chunk, then the current chunk
    qint64 windowOffset = 0;
    while (true) {
        const QByteArray chunk = file.read(kVersionScanChunkBytes);
        if (chunk.isEmpty())
            return -1;
        window += chunk;
        const qsizetype at = window.indexOf(marker);
        if (at >= 0)
            return windowOffset + at + marker.size();
        // Keep just enough of the tail to catch a marker that continues in the next chunk.
        const qsizetype keep = std::min<qsizetype>(window.size(), marker.size() - 1);
        windowOffset += window.size() - keep;
        window = window.right(keep);
    }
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 blockStart = findBlockStart(file, versionBlockMarker());
    if (blockStart < 0 || !file.seek(blockStart))
        return std::nullopt;
    return parseEntries(file.read(kVersionBlockMaxBytes));
}

} // namespace platform::version
