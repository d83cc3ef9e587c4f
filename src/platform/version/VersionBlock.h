#pragma once
// The version block that our build embeds into an executable in place of a Windows version resource:
// a marker followed by "Key=Value" entries (UTF-8), each ended by a zero byte, the block ended by an empty
// entry. The entry "Translation" holds the language and code page as 8 hexadecimal digits (041F04E6).
// cmake/VersionBlock.cpp.in writes it; any file can be searched for it.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace platform::version {

// The marker that opens a block. It is assembled at run time so that the reading code itself never holds
// the marker's bytes and a scan of an executable finds only its block.
QByteArray versionBlockMarker();

// Files are scanned in chunks, the first of one page (an executable's block lies in it, among the notes right
// after its headers: only that page is read and no larger buffer is touched), each next one twice as large as
// the one before up to the largest; a marker may straddle two chunks.
inline constexpr qint64 kVersionScanFirstChunkBytes = 4 * 1024;
inline constexpr qint64 kVersionScanLargestChunkBytes = 64 * 1024;
// Entries are read up to this many bytes after the marker.
inline constexpr qint64 kVersionBlockMaxBytes = 16 * 1024;

// The entries of the first block in the file at `path`; nothing when the file cannot be read or holds no
// marker. Entries without "=" are skipped.
std::optional<QHash<QString, QString>> readVersionBlock(const QString& path);

} // namespace platform::version
