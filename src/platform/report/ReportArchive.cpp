/*
 * Saves laid-out reports to a binary QDataStream file and reads them back. The file holds a magic
 * number, a version, the document name and six page-setup integers. After them come a page count
 * and, for each page, an item count followed by its items field by field. writeArchive builds all
 * the bytes in memory and writes them whole. readArchive checks the magic number and version, then
 * reads on, marking the stream corrupt at the first implausible page or item so the loops stop and
 * a single ReportError is thrown. Both first pass the path to refuseOpenDatabaseFile.
 */
#include "platform/report/ReportArchive.h"

#include <QDataStream>
#include <QFile>

#include "platform/db/OpenDatabaseFiles.h"
#include "platform/files/WholeFileWrite.h"
#include "platform/report/ReportError.h"

namespace report {

namespace {

constexpr quint32 archiveMagic = 0x545A5241; // "TZRA"
constexpr quint16 archiveVersion = 1;
// Pinning the stream version keeps doubles, bools and strings encoded the same whichever Qt builds
// the program.
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_4;

// What an archive may hold: a page of at most two metres a side, fonts of up to 500 points, pens and
// margins that are not negative. A file beyond these was not written by a report.
const int largestPageSide = mm(2000);
// Point sizes are doubles, so the limit is a double as well.
constexpr double largestPointSize = 500;

bool isPossiblePage(const PageSetup& p)
{
    // Each side must lie within 1 to 200000 units, and opposing margins must leave a positive
    // printable extent: A4 with 635-unit margins passes.
    const auto side = [](int length) { return length > 0 && length <= largestPageSide; };
    return side(p.width) && side(p.height) && p.marginLeft >= 0 && p.marginTop >= 0 && p.marginRight >= 0
           && p.marginBottom >= 0 && p.marginLeft + p.marginRight < p.width && p.marginTop + p.marginBottom < p.height;
}

bool isPossibleItem(const DrawItem& item)
{
    // Written as positive tests, these reject a NaN point size too, since every comparison with
    // NaN is false.
    return item.font.pointSize > 0 && item.font.pointSize <= largestPointSize && item.penWidth >= 0
           && item.penWidth <= largestPageSide;
}

void writeItem(QDataStream& out, const DrawItem& item)
{
    // The field order here is the file format; readItem must read exactly these types in exactly
    // this order.
    out << quint8(item.kind) << qint32(item.rect.left) << qint32(item.rect.top) << qint32(item.rect.width)
        << qint32(item.rect.height) << item.text << item.font.family << item.font.pointSize << item.font.bold
        << item.font.italic << item.font.underline << quint8(item.alignment) << qint32(item.penWidth);
}

DrawItem readItem(QDataStream& in)
{
    quint8 kind = 0;
    quint8 alignment = 0;
    qint32 left = 0, top = 0, width = 0, height = 0, penWidth = 0;
    DrawItem item;
    in >> kind >> left >> top >> width >> height >> item.text >> item.font.family >> item.font.pointSize >>
        item.font.bold >> item.font.italic >> item.font.underline >> alignment >> penWidth;
    // The raw byte is cast before it is checked; a value out of range marks the stream corrupt
    // below, and readArchive throws before that item is used.
    item.kind = DrawItem::Kind(kind);
    item.alignment = Alignment(alignment);
    item.rect = {left, top, width, height};
    item.penWidth = penWidth;
    // The range checks rely on Box and Right being the last enumerators.
    if (kind > quint8(DrawItem::Kind::Box) || alignment > quint8(Alignment::Right) || !isPossibleItem(item))
        in.setStatus(QDataStream::ReadCorruptData);
    return item;
}

} // namespace

void writeArchive(const LaidOutReport& report, const QString& path)
{
    db::refuseOpenDatabaseFile(path);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    // Magic and version come first so that readArchive can reject a foreign file before reading
    // anything else.
    out << archiveMagic << archiveVersion << report.documentName;
    const PageSetup& p = report.page;
    out << qint32(p.width) << qint32(p.height) << qint32(p.marginLeft) << qint32(p.marginTop) << qint32(p.marginRight)
        << qint32(p.marginBottom);
    out << quint32(report.pages.size());
    for (const ReportPage& page : report.pages) {
        out << quint32(page.items.size());
        for (const DrawItem& item : page.items)
            writeItem(out, item);
    }
    // Made whole in memory, then written all or nothing: the earlier file stays when the disk refuses.
    QString reason = QStringLiteral("bellek yetmedi");
    // The preset reason is reported when the stream itself failed and no write was tried.
    if (out.status() != QDataStream::Ok || !platform::files::writeWholeFile(path, bytes, reason))
        throw ReportError(QStringLiteral("Rapor arşiv dosyası yazılamadı: %1 (%2)").arg(path, reason));
}

LaidOutReport readArchive(const QString& path)
{
    db::refuseOpenDatabaseFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Rapor arşiv dosyası açılamadı: %1 (%2)").arg(path, file.errorString()));
    QDataStream in(&file);
    in.setVersion(streamVersion);
    quint32 magic = 0;
    quint16 version = 0;
    in >> magic >> version;
    // The status test also catches a file shorter than the six header bytes.
    if (in.status() != QDataStream::Ok || magic != archiveMagic)
        throw ReportError(QStringLiteral("Dosya bir rapor arşivi değil: %1").arg(path));
    if (version != archiveVersion)
        throw ReportError(QStringLiteral("Rapor arşivinin sürümü okunamıyor (%1): %2").arg(version).arg(path));

    LaidOutReport report;
    qint32 width = 0, height = 0, left = 0, top = 0, right = 0, bottom = 0;
    quint32 pageCount = 0;
    in >> report.documentName >> width >> height >> left >> top >> right >> bottom >> pageCount;
    // The braces follow PageSetup's member order: width, height, then the left, top, right and
    // bottom margins.
    report.page = {width, height, left, top, right, bottom};
    // A corrupt status keeps the page loop from running and leads straight to the throw below.
    if (!isPossiblePage(report.page))
        in.setStatus(QDataStream::ReadCorruptData);
    // Counts are not trusted for reserving memory: a damaged file stops at the
    // first read past its end.
    for (quint32 p = 0; p < pageCount && in.status() == QDataStream::Ok; ++p) {
        quint32 itemCount = 0;
        in >> itemCount;
        ReportPage page;
        // A partly read page is still appended, but the throw below discards the whole report.
        for (quint32 i = 0; i < itemCount && in.status() == QDataStream::Ok; ++i)
            page.items.append(readItem(in));
        report.pages.append(page);
    }
    // Trailing bytes after the last item count as damage, just as a read past the end does.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        throw ReportError(QStringLiteral("Rapor arşiv dosyası bozuk: %1").arg(path));
    return report;
}

} // namespace report
