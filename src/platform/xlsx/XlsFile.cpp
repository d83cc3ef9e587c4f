/*
 * Keeps one sheet as a map of cells keyed by (row, column) plus a list of merged areas. cellAt is
 * the only place that creates cells, and it rejects rows or columns below 1. WriteCell converts
 * the value by its kind, resets the number format, merges the given area and then applies the
 * style. MergeCells and the Set methods change cells in place. Automatic column widths are
 * computed from the cells present when SetColumnWidth is called, so it belongs after the cells are
 * written.
 */
#include "platform/xlsx/XlsFile.h"

#include "platform/xlsx/ShownText.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <tuple>

namespace platform::xlsx {

namespace {

const QString kDateFormat = QStringLiteral("dd/mm/yyyy");

// Both an invalid QVariant and a valid one holding a null value count as null.
bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool isNumericKind(int kind)
{
    return kind == CellInteger || kind == CellFloat || kind == CellGrouped || kind == CellDecimals
           || kind == CellGroupedWide;
}

QString numberFormatOf(int kind)
{
    switch (kind) {
    case CellInteger: return QStringLiteral("0");
    case CellFloat: return QStringLiteral("#,##0.00");
    case CellGrouped:
    case CellGroupedWide: return QStringLiteral("#,##0");
    case CellDecimals: return QStringLiteral("0.##");
    default: return {};
    }
}

// A date value after 30/12/1899, as a date-time; invalid otherwise.
QDateTime dateOf(const QVariant& value)
{
    QDateTime out;
    if (value.typeId() == QMetaType::QDate)
        out = value.toDate().startOfDay();
    else if (value.typeId() == QMetaType::QDateTime)
        out = value.toDateTime();
    // The test compares date-times, so 30/12/1899 at midnight is rejected while 30/12/1899 at noon
    // passes.
    if (!out.isValid() || out <= QDate(1899, 12, 30).startOfDay())
        return {};
    return out;
}

QTime timeOf(const QVariant& value)
{
    return value.typeId() == QMetaType::QDateTime ? value.toDateTime().time() : value.toTime();
}

QVariant numberOf(const QVariant& value, int kind)
{
    bool ok = false;
    if (kind == CellInteger) {
        const double d = value.toDouble(&ok);
        if (ok)
            return QVariant(qlonglong(d));
    } else {
        const double d = value.toDouble(&ok);
        if (ok)
            return QVariant(d);
    }
    throw XlsError("'" + value.toString().toStdString() + "' is not a valid number");
}

// A value written by its own type.
QVariant ownTypeValue(const QVariant& value, CellFormat& format)
{
    // Integer types widen to qlonglong and floating ones to double, matching what Cell holds. Only
    // a valid date sets the date format; an earlier date becomes an empty text.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QVariant(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QVariant(value.toDouble());
    case QMetaType::Bool:
        return value;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        if (const QDateTime d = dateOf(value); d.isValid()) {
            format.numberFormat = kDateFormat;
            return d;
        }
        return QString();
    default:
        return value.toString();
    }
}

BorderLine borderLineOf(int border)
{
    switch (border) {
    case -1: return BorderLine::None;
    case 1: return BorderLine::Medium;
    case 2: return BorderLine::Double;
    default: return BorderLine::Thin;
    }
}

} // namespace

bool CellFormat::operator<(const CellFormat& o) const
{
    // All nine fields that the defaulted operator== compares go into the tuple, in a fixed order,
    // so the two operators agree on equal formats.
    const auto key = [](const CellFormat& f) {
        return std::tuple(f.fontName, f.fontSize, f.fontColor, f.bold, f.fillColor, f.border, f.hAlign, f.vAlign,
                          f.numberFormat);
    };
    return key(*this) < key(o);
}

bool Cell::isEmpty() const
{
    // A blank value or an empty text counts as empty; 0 and false do not.
    return isNull(value) || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

void XlsFile::NewSheet(const QString& name)
{
    sheetName_ = name;
}

Cell& XlsFile::cellAt(int row, int col)
{
    if (row < 1 || col < 1)
        throw XlsError("Cell (" + std::to_string(row) + ", " + std::to_string(col) + ") is outside the sheet");
    // operator[] inserts a default cell when none exists, so even a style-only call adds a cell
    // that cells() and LastColumn() then see.
    return cells_[{row, col}];
}

const Cell* XlsFile::cell(int row, int col) const
{
    const auto it = cells_.find({row, col});
    return it == cells_.end() ? nullptr : &it->second;
}

void XlsFile::WriteCell(int row, int col, const QString& mergeArea, const QVariant& value, int kind,
                        const CellStyle& style)
{
    QVariant v = value;
    // A CellDate without a usable date turns into an empty text cell first, so it also gets no
    // right alignment below.
    if (kind == CellDate && !dateOf(v).isValid()) {
        v = QString();
        kind = CellText;
    }
    std::optional<CellArea> area;
    // A text that parses to no area throws before any cell is changed.
    if (!mergeArea.isEmpty()) {
        area = parseCellArea(mergeArea);
        if (!area)
            throw XlsError("'" + mergeArea.toStdString() + "' is not a cell area");
    }

    if (area)
        addMergedArea(*area);
    Cell& c = cellAt(row, col);
    CellFormat& f = c.format;
    // The format is cleared on each write, so a cell rewritten with another kind never keeps the
    // old format; hAlign is only ever set, never reset.
    f.numberFormat.clear();
    if (isNumericKind(kind) || kind == CellDate || kind == CellTime)
        f.hAlign = HAlign::Right;
    if (isNull(v)) {
        // A null numeric value leaves an invalid QVariant, a blank cell; other kinds store an
        // empty text.
        c.value = isNumericKind(kind) ? QVariant() : QVariant(QString());
    } else if (isNumericKind(kind)) {
        c.value = numberOf(v, kind);
        f.numberFormat = numberFormatOf(kind);
    } else if (kind == CellDate) {
        c.value = dateOf(v);
        f.numberFormat = kDateFormat;
    } else if (kind == CellTime) {
        // A time of 9:05 is stored as "'09:05".
        c.value = QStringLiteral("'") + timeOf(v).toString(QStringLiteral("hh:mm"));
    } else if (kind == CellOwnType) {
        c.value = ownTypeValue(v, f);
    } else {
        QString text = v.toString();
        // "=A1" is stored as "'=A1".
        if (text.startsWith(QLatin1Char('=')))
            text.prepend(QLatin1Char('\''));
        c.value = text;
    }

    CellFormat& format = c.format;
    // Bold depends on the value just stored, so a blank cell keeps whatever bold flag it had.
    if (style.bold && !c.isEmpty())
        format.bold = true;
    if (!style.fontName.isEmpty())
        format.fontName = style.fontName;
    if (style.fontSize != -1)
        format.fontSize = style.fontSize;
    if (style.fontColor != -1)
        format.fontColor = style.fontColor;
    // std::map insertion does not move elements, so `format` stays valid while setBorder creates
    // cells. The border covers the parsed area, not the larger area it may have been joined into.
    if (style.border != -1)
        setBorder(area.value_or(CellArea{row, col, row, col}), borderLineOf(style.border));
    if (style.fillColor != -1)
        format.fillColor = style.fillColor;
    // Any value other than 0 or 1 gives Bottom, and for hAlign, Right.
    if (style.vAlign != -1)
        format.vAlign = style.vAlign == 0 ? VAlign::Top : style.vAlign == 1 ? VAlign::Centre : VAlign::Bottom;
    if (style.hAlign != -1)
        format.hAlign = style.hAlign == 0 ? HAlign::Left : style.hAlign == 1 ? HAlign::Centre : HAlign::Right;
}

void XlsFile::setBorder(const CellArea& area, BorderLine line)
{
    for (int r = area.top; r <= area.bottom; ++r) {
        for (int c = area.left; c <= area.right; ++c)
            cellAt(r, c).format.border = line;
    }
}

void XlsFile::MergeCells(int row1, int col1, int row2, int col2, bool border, bool centre)
{
    const CellArea area = addMergedArea(
        {std::min(row1, row2), std::min(col1, col2), std::max(row1, row2), std::max(col1, col2)});
    // Only the top-left cell gets the alignment, and it is created if missing.
    cellAt(area.top, area.left).format.hAlign = centre ? HAlign::Centre : HAlign::Left;
    if (border)
        setBorder(area, BorderLine::Thin);
}

CellArea XlsFile::addMergedArea(CellArea area)
{
    // Checking both corners also creates both corner cells.
    cellAt(area.top, area.left);
    cellAt(area.bottom, area.right);   // both corners must lie on the sheet
    // Areas that overlap cannot both be merged in a workbook: they become one.
    for (qsizetype i = merged_.size() - 1; i >= 0; --i) {
        if (merged_[i].overlaps(area)) {
            const CellArea old = merged_.takeAt(i);
            area = {std::min(area.top, old.top), std::min(area.left, old.left), std::max(area.bottom, old.bottom),
                    std::max(area.right, old.right)};
        }
    }
    merged_ << area;
    return area;
}

const CellArea* XlsFile::mergedAreaOf(int row, int col) const
{
    // The pointer points into merged_ and holds only until that list changes.
    for (const CellArea& a : merged_) {
        if (a.contains(row, col))
            return &a;
    }
    return nullptr;
}

double XlsFile::automaticWidth(int col) const
{
    // Width in characters of the standard font: the longest shown text, scaled by its font size, with a
    // character of room. Merged cells do not widen a column, as in the spreadsheet programs.
    double width = 0;
    for (const auto& [key, c] : cells_) {
        // Every cell of the sheet is scanned, not only this column's.
        if (key.second != col || c.isEmpty())
            continue;
        // A merged area of a single cell still counts toward the width.
        if (const CellArea* a = mergedAreaOf(key.first, key.second); a && !a->isSingleCell())
            continue;
        const double size = c.format.fontSize > 0 ? c.format.fontSize : defaultFontSize_;
        const double boldFactor = c.format.bold ? 1.1 : 1.0;
        // A shown text of 8 characters in bold at size 11 gives 8*1.1*11/11+1 = 9.8. A font size
        // of 0 uses the workbook default.
        width = std::max(width, shownText(c).size() * boldFactor * size / 11.0 + 1);
    }
    return width > 0 ? width : 8.43;   // an empty column keeps the standard width
}

void XlsFile::SetColumnWidth(int col, double width)
{
    // Columns 1 to LastColumn() are all set, and a column without cells gets 8.43; `width` is
    // ignored here.
    if (col == -1) {
        for (int c = 1; c <= LastColumn(); ++c)
            widths_[c] = automaticWidth(c);
    } else if (width < 0) {
        // Any negative width, not only -1, asks for the automatic width.
        widths_[col] = automaticWidth(col);
    } else {
        widths_[col] = width;
    }
}

int XlsFile::LastColumn() const
{
    // A sheet without cells gives 0; cells created by style calls alone count too.
    int last = 0;
    for (const auto& [key, c] : cells_)
        last = std::max(last, key.second);
    return last;
}

} // namespace platform::xlsx
