#pragma once
// Reads back what a test wrote as an .xlsx workbook: the first sheet's cells with their values and the
// formats they show with, its merged areas, column widths and paper size. The parts of the zip archive are
// taken out with the `unzip` program.
#include <QMap>
#include <QString>
#include <QStringList>

namespace testsupport {

struct ReadCell {
    QString type;          // "n" number, "s" text, "b" Boolean, "blank"
    QString text;          // the text, or the number or Boolean as the file stores it
    double number = 0;
    QString numberFormat;  // the format code ("General" when none)
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    QString hAlign;        // "", "left", "center", "right"
    QString vAlign;        // "bottom" unless the file says otherwise
    QString border;        // the left border's style: "", "thin", "medium", "double"
    bool operator==(const ReadCell&) const = default;
};

class WorkbookReader {
public:
    explicit WorkbookReader(const QString& path);

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    QString sheetName() const { return sheetName_; }
    int paperSize() const { return paperSize_; }
    // The cell at the 1-based position; type "" when the sheet has no such cell.
    ReadCell cell(int row, int col) const;
    // Every cell the sheet holds, by A1 reference.
    const QMap<QString, ReadCell>& cells() const { return cells_; }
    // The texts of a row's cells from column 1 to its last cell (numbers as stored).
    QStringList rowTexts(int row) const;
    int lastRow() const;
    QStringList mergedAreas() const { return merged_; }
    double columnWidth(int col) const { return widths_.value(col, -1); }

private:
    QByteArray part(const QString& path, const QString& member);
    void readStyles(const QByteArray& xml);
    void readSheet(const QByteArray& xml, const QStringList& strings);

    QString error_;
    QString sheetName_;
    int paperSize_ = 0;
    QMap<QString, ReadCell> cells_;
    QStringList merged_;
    QMap<int, double> widths_;
    QList<ReadCell> styles_;   // the format part of each cell style, by style index
};

} // namespace testsupport
