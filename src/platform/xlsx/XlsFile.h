#pragma once
// A workbook of one sheet, built in memory cell by cell and written as an .xlsx file (libxlsxwriter) by
// save(). Cells are addressed 1-based. Because the sheet is kept until it is saved, a cell's style can be
// changed after it was written and merged areas that touch are joined before anything reaches the file.
#include "platform/xlsx/CellArea.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <map>
#include <stdexcept>
#include <utility>

namespace platform::xlsx {

// How WriteCell writes its value, as the callers pass it.
enum CellKind : int {
    CellInteger = -1,       // an integer, format "0"
    CellFloat = -2,         // a number, format "#,##0.00"
    CellText = -3,          // a text; one beginning with "=" gets "'" in front, so it is never read as a formula
    CellDate = -4,          // a date, format "dd/mm/yyyy"; Null, no date or a date not after 30/12/1899: empty text
    CellGrouped = -5,       // a number, format "#,##0"
    CellDecimals = -6,      // a number, format "0.##"
    CellTime = -7,          // the text "'hh:mm" of a time
    CellOwnType = -8,       // the value by its own type: number, text, Boolean or date
    CellGroupedWide = -9,   // a number, format "#,##0"
};

// The style arguments of WriteCell; -1 or empty keeps what the cell has.
struct CellStyle {
    QString fontName;
    int fontSize = -1;
    int fontColor = -1;   // 0xRRGGBB
    bool bold = false;    // applied only to a cell that is not empty
    int fillColor = -1;   // 0xRRGGBB
    int border = -1;      // all four sides: 0 thin, 1 medium, 2 double, any other value thin; -1 none
    int hAlign = -1;      // 0 left, 1 centre, 2 right
    int vAlign = -1;      // 0 top, 1 centre, 2 bottom
};

enum class BorderLine { None, Thin, Medium, Double };
enum class HAlign { General, Left, Centre, Right };
enum class VAlign { Bottom, Top, Centre };

// What a cell carries into the file besides its value.
struct CellFormat {
    QString fontName;      // empty: the workbook's font
    double fontSize = 0;   // 0: the workbook's default size
    int fontColor = -1;
    bool bold = false;
    int fillColor = -1;
    BorderLine border = BorderLine::None;
    HAlign hAlign = HAlign::General;
    VAlign vAlign = VAlign::Bottom;
    QString numberFormat;  // format code as the file stores it (independent of the locale); empty: general
    bool operator==(const CellFormat&) const = default;
    bool operator<(const CellFormat& other) const;
};

// A written cell. The value is a qlonglong, a double, a QString, a bool or a QDateTime; an invalid value is
// a blank cell that only carries its format.
struct Cell {
    QVariant value;
    CellFormat format;
    bool isEmpty() const;
};

// A value that the kind cannot write (a text for a number) and a workbook that cannot be written.
class XlsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class XlsFile {
public:
    // Names the sheet and gives it A4 paper.
    void NewSheet(const QString& name);
    void SetDefaultFontSize(double size) { defaultFontSize_ = size; }

    // Writes one value by its kind (CellKind); a Null value of a numeric kind leaves a blank cell. With a
    // merge area ("A1:C1"), the area is merged first and a border goes around the whole area.
    void WriteCell(int row, int col, const QString& mergeArea, const QVariant& value, int kind,
                   const CellStyle& style = {});

    void SetFontName(int row, int col, const QString& name) { cellAt(row, col).format.fontName = name; }
    void SetFontSize(int row, int col, double size) { cellAt(row, col).format.fontSize = size; }
    void SetBold(int row, int col, bool bold) { cellAt(row, col).format.bold = bold; }
    void SetFontColor(int row, int col, int color) { cellAt(row, col).format.fontColor = color; }
    void SetFillColor(int row, int col, int color) { cellAt(row, col).format.fillColor = color; }
    void SetAlignRight(int row, int col) { cellAt(row, col).format.hAlign = HAlign::Right; }

    // Merges the area, joined with any merged area it overlaps; its first cell is centred (centre) or
    // left-aligned; `border` draws a thin line around the area.
    void MergeCells(int row1, int col1, int row2, int col2, bool border, bool centre);

    // SetColumnWidth(-1, -1): every used column gets its automatic width; (col, -1): that column's
    // automatic width; otherwise the width in characters.
    void SetColumnWidth(int col, double width);
    int LastColumn() const;

    // Writes the workbook to `path`, replacing a file there; throws XlsError naming the file and the cause.
    void save(const QString& path) const;

    QString sheetName() const { return sheetName_; }
    double defaultFontSize() const { return defaultFontSize_; }
    const Cell* cell(int row, int col) const;
    const std::map<std::pair<int, int>, Cell>& cells() const { return cells_; }
    const QVector<CellArea>& mergedAreas() const { return merged_; }
    const std::map<int, double>& columnWidths() const { return widths_; }

private:
    Cell& cellAt(int row, int col);
    const CellArea* mergedAreaOf(int row, int col) const;
    double automaticWidth(int col) const;
    void setBorder(const CellArea& area, BorderLine line);
    // Adds the merged area, joined with those it overlaps; gives the area as merged.
    CellArea addMergedArea(CellArea area);

    QString sheetName_ = QStringLiteral("Sheet1");
    double defaultFontSize_ = 11;   // the size of the workbook's standard font
    std::map<std::pair<int, int>, Cell> cells_;   // by (row, column)
    QVector<CellArea> merged_;
    std::map<int, double> widths_;
};

} // namespace platform::xlsx
