/*
 * Scans a report's lines for the store list and the header. LineCursor moves over the lines as the
 * text data set does, and scanReportHeader tests each header item in a fixed order on the cursor's
 * line. stopWithError shows an error box and ends the import with a silent stop.
 */
#include "import/ReportImportScan.h"

#include "core/ProgramFormats.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"

#include <stdexcept>

namespace import {

namespace {

[[noreturn]] void stopWithError(const QString& message)
{
    platform::ui::ShowMsg(message, platform::ui::MsgError);
    throw platform::ui::SilentStop();
}

// A cursor over the lines as the text data set moves: next on the last line stays there and sets the end
// flag.
class LineCursor {
public:
    // With no lines the cursor is at the end from the start, so the scan never reads a line.
    explicit LineCursor(const QVector<QByteArray>& lines) : lines_(lines), eof_(lines.isEmpty()) {}

    bool eof() const { return eof_; }
    const QByteArray& line() const { return lines_[at_]; }
    void next()
    {
        if (at_ + 1 < lines_.size())
            ++at_;
        else
            eof_ = true;
    }

private:
    const QVector<QByteArray>& lines_;
    qsizetype at_ = 0;
    bool eof_;
};

QDateTime reportDate(const QString& dateText)
{
    const QString text = ReportDateToText(dateText);
    const std::optional<QDateTime> date = core::ProgramFormats::parseShortDate(text);
    // A month not in the table fails here, for example "05-XYZ-24" -> "05//2024".
    if (!date)
        throw std::runtime_error(QStringLiteral("\"%1\" geçerli bir tarih değil.").arg(text).toStdString());
    return *date;
}

} // namespace

QStringList findShopList(const QVector<QByteArray>& lines)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (!lines[i].contains(kObservationsMarker))
            continue;
        // The scan runs from the end, so the last marker line wins; when that line is the last
        // one, the clamp makes it its own store line.
        const ShopList shops = SplitShopList(lines[std::min(i + 1, lines.size() - 1)]);
        if (shops.count < 1)
            stopWithError(QStringLiteral("Yükleme dosyasında mağaza bulunamadı."));
        return shops.names;
    }
    return {};
}

ReportHeader scanReportHeader(const QVector<QByteArray>& lines)
{
    ReportHeader header;
    LineCursor cursor(lines);
    while (!cursor.eof()) {
        if (isRegionLine(cursor.line())) {
            header.region = regionOf(cursor.line());
            if (header.region.isEmpty())
                stopWithError(QStringLiteral("Bölge bulunamadı."));
            cursor.next();
        }
        if (isDateLine(cursor.line())) {
            const QString dateText = dateTextOf(cursor.line());
            if (dateText.isEmpty())
                stopWithError(QStringLiteral("Tarih bulunamadı."));
            header.date = reportDate(dateText);
            cursor.next();
        }
        if (isGuideLine(cursor.line())) {
            header.guide = guideOf(cursor.line());
            if (header.guide.isEmpty())
                stopWithError(QStringLiteral("Rehber bulunamadı."));
            cursor.next();
        }
        if (isTourHeadingLine(cursor.line())) {
            // The tour name sits two lines under the heading; near the end the cursor stays on the
            // last line.
            cursor.next();
            cursor.next();
            header.tourName = tourNameOf(cursor.line());
            if (!header.tourName.isEmpty())
                break;
            stopWithError(QStringLiteral("Tur Adı bulunamadı."));
        }
        // Each pass advances once more, so a line right after a matched item is tested only by the
        // later items of that pass: a region line right after another region line is skipped.
        cursor.next();
    }
    return header;
}

} // namespace import
