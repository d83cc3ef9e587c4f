#include "import/ReportImportFormat.h"

#include "platform/db/dataset/TextDataSet.h"
#include "platform/text/ByteWords.h"
#include "platform/text/Cp1254.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace import {

const QStringList MonthNames = {QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"),
                                QStringLiteral("APR"), QStringLiteral("MAY"), QStringLiteral("JUN"),
                                QStringLiteral("JUL"), QStringLiteral("AUG"), QStringLiteral("SEP"),
                                QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC")};

namespace {

bool isTrimmed(char c) { return static_cast<unsigned char>(c) <= 0x20; }

QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// `length` bytes from the 1-based `position`, fewer at the end of the line, none before its start.
QByteArrayView bytesAt(QByteArrayView line, qsizetype position, qsizetype length)
{
    if (position < 1 || position > line.size() || length <= 0)
        return {};
    return line.sliced(position - 1, std::min(length, line.size() - position + 1));
}

QByteArrayView countText(QByteArrayView cleaned, qsizetype position)
{
    const QByteArrayView count = trimmed(bytesAt(cleaned, position, 3));
    return count.isEmpty() ? QByteArrayView("0") : count;
}

// The length of the line's start where nothing is to be marked or folded: bytes below 128 other than '|',
// read eight at a time (a word holding a byte above 127 or a '|' is looked at byte by byte below).
qsizetype plainPrefix(const char* in, qsizetype size)
{
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        const std::uint64_t word = text::wordAt(in + i);
        if (text::wordHasHighByte(word) || text::wordHasByte(word, '|'))
            break;
    }
    return i;
}

} // namespace

QByteArray trimReportText(const QByteArray& text)
{
    const QByteArrayView view = trimmed(text);
    return view.size() == text.size() ? text : view.toByteArray();
}

QString reportText(QByteArrayView bytes)
{
    const QByteArrayView view = trimmed(bytes);
    return text::decodeCp1254(view.data(), view.size());
}

QByteArray CleanReportLine(const QByteArray& line)
{
    // After the marking, a byte reads as '|' when it is one or was marked.
    const auto marked = [](char c) { return static_cast<unsigned char>(c) >= 130; };
    const auto isBar = [&marked](char c) { return c == '|' || marked(c); };
    const char* in = line.constData();
    const qsizetype size = line.size();
    // The bytes before the first one to mark or fold stay as they are.
    qsizetype i = plainPrefix(in, size);
    while (i < size && !marked(in[i]) && !(in[i] == '|' && i + 1 < size && isBar(in[i + 1])))
        ++i;
    if (i == size)
        return line;   // nothing to mark or fold: the line as it is, shared
    QByteArray cleaned(size, Qt::Uninitialized);
    char* out = cleaned.data();
    std::memcpy(out, in, size_t(i));
    out += i;
    for (; i < size; ++i) {
        if (!isBar(in[i])) {
            *out++ = in[i];
            continue;
        }
        *out++ = '|';
        if (i + 1 < size && isBar(in[i + 1]))
            ++i;   // the pair becomes one '|'; the scan goes on after it
    }
    cleaned.truncate(out - cleaned.data());
    return cleaned;
}

QString ReportDateToText(const QString& dateText)
{
    const qsizetype month = MonthNames.indexOf(dateText.mid(3, 3));
    const QString monthText = month < 0 ? QString() : QStringLiteral("%1").arg(month + 1, 2, 10, QLatin1Char('0'));
    return dateText.mid(0, 2) + QLatin1Char('/') + monthText + QLatin1Char('/') + QStringLiteral("20") + dateText.mid(7, 2);
}

ShopList SplitShopList(const QByteArray& line)
{
    ShopList list;
    qsizetype plus = line.indexOf('+');
    while (plus >= 0) {
        ++list.count;
        const qsizetype next = line.indexOf('+', plus + 1);
        // The last name ends one character before the end of the line (a final period, usually).
        const qsizetype end = next >= 0 ? next : line.size() - 1;
        list.names << reportText(end > plus + 1 ? line.mid(plus + 1, end - plus - 1) : QByteArray());
        plus = next;
    }
    return list;
}

bool isRegionLine(const QByteArray& line)
{
    return line.contains("pag") && line.contains('(');
}

QString regionOf(const QByteArray& line)
{
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.indexOf(')');
    if (open < 0 || close <= open)
        return {};
    return reportText(line.mid(open + 1, close - open - 1));
}

bool isDateLine(const QByteArray& line)
{
    return line.contains(kDateMarker);
}

QString dateTextOf(const QByteArray& line)
{
    const qsizetype marker = line.indexOf(kDateMarker);
    if (marker < 0)
        return {};
    const qsizetype colon = marker + qsizetype(sizeof(kDateMarker)) - 2;   // 0-based index of the colon
    return reportText(bytesAt(line, colon + 3, 15));                     // second byte after it, 1-based
}

bool isGuideLine(const QByteArray& line)
{
    return line.contains(kGuideMarker);
}

QString guideOf(const QByteArray& line)
{
    const qsizetype marker = line.indexOf(kGuideMarker);
    if (marker < 0)
        return {};
    return reportText(line.mid(marker + qsizetype(sizeof(kGuideMarker)) - 1, 30));
}

bool isTourHeadingLine(const QByteArray& line)
{
    return line.contains("Client") && line.contains("Room");
}

QString tourNameOf(const QByteArray& line)
{
    const qsizetype marker = line.indexOf(kPickUpMarker);
    return marker < 0 ? QString() : reportText(line.left(marker));
}

bool isPassengerLine(const QByteArray& line)
{
    if (line.size() < 4)
        return false;
    const char kind = line[2];
    return (kind == 'T' || kind == 'B' || kind == 'C' || kind == 'A') && line[3] == ' ';
}

PassengerValues passengerValuesOf(const QByteArray& line)
{
    PassengerValues values;
    values.cleaned = CleanReportLine(line);
    const QByteArrayView cleaned = values.cleaned;
    values.tourOperator = reportText(bytesAt(cleaned, 54, 11));
    values.adults = countText(cleaned, 93);
    values.children = countText(cleaned, 98);
    values.babies = countText(cleaned, 103);
    return values;
}

std::optional<int> countValue(QByteArrayView text)
{
    qsizetype i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i == text.size() || text.size() - i > 9)
        return std::nullopt;   // nine digits at most: the value fits an int
    int value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

QByteArray joinLinesCrLf(const QVector<QByteArray>& lines)
{
    qsizetype size = 0;
    for (const QByteArray& line : lines)
        size += line.size() + 2;
    QByteArray text;
    text.reserve(size);
    for (const QByteArray& line : lines) {
        text.append(line);
        text.append("\r\n");
    }
    return text;
}

namespace {

// Whether every CR of the text is followed by LF, every LF follows a CR, and the text ends with CR LF (or is
// empty): then its lines joined with CR LF are the text itself.
bool hasCrLfLineEnds(const QByteArray& text)
{
    const char* const begin = text.constData();
    const char* const end = begin + text.size();
    if (text.isEmpty())
        return true;
    if (!text.endsWith("\r\n"))
        return false;
    for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)))); ++p) {
        if (p == begin || p[-1] != '\r')
            return false;
    }
    for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\r', size_t(end - p)))); ++p) {
        if (p + 1 == end || p[1] != '\n')
            return false;
    }
    return true;
}

} // namespace

QByteArray withCrLfLineEnds(const QByteArray& text)
{
    return hasCrLfLineEnds(text) ? text : joinLinesCrLf(db::splitTextLines(text));
}

} // namespace import
