/*
 * Fills FileVersionInfo's text properties from the entries readVersionBlock finds in the file set
 * by setExecutableFile. Each read first clears the values, then stops early when the file has no
 * block or no valid translation, so a failed read leaves them empty rather than stale.
 */
#include "platform/version/FileVersionInfo.h"

#include "platform/version/FileVersionParts.h"
#include "platform/version/VersionBlock.h"

#include <QRegularExpression>

namespace platform::version {

FileVersionInfo::FileVersionInfo(QObject* parent) : QObject(parent) {}

void FileVersionInfo::setExecutableFile(const QString& path)
{
    executableFile_ = path;
    ReadVersionInfo();
}

void FileVersionInfo::ClearVersionInfo()
{
    for (QString* value : {&companyName_, &fileDescription_, &fileVersion_, &fileVersion2_, &build_, &build2_,
                           &internalName_, &legalCopyright_, &legalTradeMarks_, &originalFilename_,
                           &productName_, &productVersion_, &comments_, &countryCode_})
        value->clear();
}

void FileVersionInfo::ReadVersionInfo()
{
    ClearVersionInfo();
    const std::optional<QHash<QString, QString>> block = readVersionBlock(executableFile_);
    if (!block)
        return;

    // Only the first translation entry counts; without a valid one nothing is read.
    static const QRegularExpression eightHexDigits(QStringLiteral("^[0-9A-Fa-f]{8}$"));
    // SectionSkipEmpty skips leading spaces and keeps only the first word, so " 1a2b3c4d 0409"
    // gives "1a2b3c4d", which passes the pattern and is stored as "1A2B3C4D".
    const QString translation = block->value(QStringLiteral("Translation")).section(QLatin1Char(' '), 0, 0,
                                                                                   QString::SectionSkipEmpty);
    if (!eightHexDigits.match(translation).hasMatch())
        return;
    countryCode_ = translation.toUpper();

    // A key missing from the block gives an empty string, so that field stays empty.
    const auto take = [&](const char* name, QString& field) { field = block->value(QLatin1String(name)); };
    take("CompanyName", companyName_);
    take("FileDescription", fileDescription_);
    take("FileVersion", fileVersion_);
    take("InternalName", internalName_);
    take("LegalCopyright", legalCopyright_);
    take("LegalTradeMarks", legalTradeMarks_);
    take("OriginalFilename", originalFilename_);
    take("ProductName", productName_);
    take("ProductVersion", productVersion_);
    take("Comments", comments_);

    // FileVersion "5.0.1.1234" ends as FileVersion "5.0.1", FileVersion2 "050001", Build "1234"
    // and Build2 "1234"; without that entry all four stay empty.
    if (!fileVersion_.isEmpty()) {
        const FileVersionParts parts = deriveFileVersionParts(fileVersion_);
        fileVersion_ = parts.fileVersion;
        fileVersion2_ = parts.fileVersion2;
        build_ = parts.build;
        build2_ = parts.build2;
    }
}

} // namespace platform::version
