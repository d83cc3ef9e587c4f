#pragma once
// Writes small files that hold a version block among other bytes, as an executable holds one.
#include "platform/version/VersionBlock.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <utility>
#include <vector>

namespace versiontest {

using Entries = std::vector<std::pair<QByteArray, QByteArray>>;

inline QByteArray blockBytes(const Entries& entries)
{
    QByteArray block = platform::version::versionBlockMarker();
    for (const auto& [key, value] : entries)
        block += key + '=' + value + '\0';
    block += '\0';
    return block;
}

// The file holds `before` filler bytes, the block, and some filler after it.
inline void writeFileWithBlock(const QString& path, const Entries& entries, qsizetype before = 100)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(before, '\x7f'));
    f.write(blockBytes(entries));
    f.write(QByteArray(300, '\x01'));
}

inline Entries standardEntries(const QByteArray& fileVersion)
{
    return {{"Translation", "041f04e6"},
            {"CompanyName", "Örnek Şirket"},
            {"FileDescription", "Aktarım"},
            {"FileVersion", fileVersion},
            {"InternalName", "tezmar"},
            {"LegalCopyright", "(c) 2024"},
            {"LegalTradeMarks", "TM"},
            {"OriginalFilename", "tezmar.exe"},
            {"ProductName", "Tezmar"},
            {"ProductVersion", "5.0"},
            {"Comments", "yorum"}};
}

} // namespace versiontest
