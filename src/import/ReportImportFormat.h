#pragma once
// The lines of a day's excursion report as the import reads them. Report files are 8-bit text in the
// Turkish Windows code page, often with UTF-8 passages: positions, markers and the cleaning work on the raw
// bytes of a line (positions count bytes from 1), and the texts taken out are decoded from code page 1254.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace import {

// Markers of the report, tested as case-sensitive substrings of a line.
inline constexpr char kObservationsMarker[] = "Observations:";
inline constexpr char kDateMarker[] = "Exc Date:";
inline constexpr char kGuideMarker[] = "Guide:";
inline constexpr char kPickUpMarker[] = "/ PICK UP POINT:";

// Month abbreviations of the report's dates, January first.
extern const QStringList MonthNames;

// Removes blanks and control characters (bytes up to 0x20) from both ends.
QByteArray trimReportText(const QByteArray& text);
// The trimmed bytes decoded from code page 1254.
QString reportText(QByteArrayView bytes);

// Every byte from 130 to 255 becomes '|'; then each "||" becomes '|' in one scan from left to right, so
// that a two-byte UTF-8 character takes one column, as a one-byte character of code page 1254 does.
QByteArray CleanReportLine(const QByteArray& line);

// "05-MAR-24" -> "05/03/2024": day, the month's number in MonthNames (exact capitals) and "20" + the
// year, at their fixed places. A month that is not in the table is left empty ("05//2024").
QString ReportDateToText(const QString& dateText);

struct ShopList {
    int count = 0;        // the number of '+' in the line
    QStringList names;    // trimmed; the last one without the line's last character
};
// The store line: the names between the '+' signs; the text before the first '+' is a label.
ShopList SplitShopList(const QByteArray& line);

// Header items of the report.
bool isRegionLine(const QByteArray& line);            // contains "pag" and "("
QString regionOf(const QByteArray& line);             // between the first '(' and the first ')'
bool isDateLine(const QByteArray& line);
QString dateTextOf(const QByteArray& line);           // 15 bytes from the second byte after the colon
bool isGuideLine(const QByteArray& line);
QString guideOf(const QByteArray& line);              // 30 bytes right after the marker
bool isTourHeadingLine(const QByteArray& line);       // contains "Client" and "Room"
QString tourNameOf(const QByteArray& line);           // before the pick-up marker; empty without it

// A passenger line: its third byte is 'T', 'B', 'C' or 'A' and its fourth a blank.
bool isPassengerLine(const QByteArray& line);

// The values of a passenger line, cut from the cleaned line: the tour operator (11 bytes from 54) and the
// adults (3 from 93), children (3 from 98) and babies (3 from 103), each trimmed; an empty count is "0".
// The counts are views into `cleaned`, which the values hold (a copy shares its bytes).
struct PassengerValues {
    QByteArray cleaned;
    QString tourOperator;
    QByteArrayView adults;
    QByteArrayView children;
    QByteArrayView babies;
};
PassengerValues passengerValuesOf(const QByteArray& line);

// A count as the report writes it: digits with an optional sign. Nothing when the text is no number.
std::optional<int> countValue(QByteArrayView text);

// The lines joined into one text, every line followed by CR LF (the last one too).
QByteArray joinLinesCrLf(const QVector<QByteArray>& lines);

// The text's lines (ending at CR LF, LF or CR) joined with CR LF as above: the text itself, unchanged and
// shared, when each of its lines already ends with CR LF.
QByteArray withCrLfLineEnds(const QByteArray& text);

} // namespace import
