/*
 * Turns a laid-out report into RTF text in memory and then writes it to a file. RtfBuilder first
 * gathers every text font into the font table. It then writes the paper and margins in twips and,
 * for each page, a spacer paragraph for the top offset followed by one table row per group of
 * vertically overlapping items. cellsOf splits a row into cells from left to right, with empty
 * cells for the gaps, and widenIntoGaps lets aligned text cells take over neighbouring empty
 * cells. writeCell places each text with indents, space before and an exact line height.
 */
#include "platform/report/RtfOutput.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>


#include "platform/db/OpenDatabaseFiles.h"
#include "platform/files/WholeFileWrite.h"
#include "platform/report/ReportError.h"

namespace report {

namespace {

// Converts units at 2540 per inch to twips at 1440 per inch: twips(2540) = 1440, and twips(100) =
// lround(56.7) = 57.
int twips(int units) { return static_cast<int>(std::lround(units * 1440.0 / 2540.0)); }

QByteArray number(int n) { return QByteArray::number(n); }

QByteArray escapeText(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u >= 0x20 && u < 0x80) {
            // Control characters other than tab and newline match no branch and are dropped.
            out += char(u);
        } else if (u >= 0x80) {
            // \uN takes a signed 16-bit number; readers without Unicode see "?".
            out += "\\u" + number(static_cast<int16_t>(u)) + '?';
        }
    }
    return out;
}

// The vertical extent used to group items into rows; lines count with their pen.
int itemBottom(const DrawItem& item) { return item.rect.top + std::max({item.rect.height, item.penWidth, 1}); }
// The horizontal counterpart of itemBottom: a vertical line of width 0 still spans its pen width,
// and any item spans at least one unit.
int itemRight(const DrawItem& item) { return item.rect.left + std::max({item.rect.width, item.penWidth, 1}); }

struct Cell {
    // Left and right are measured from the page's left margin; right becomes the \cellx boundary
    // of the cell.
    int left = 0;
    int right = 0;
    std::vector<const DrawItem*> items; // sorted by top
    int contentLeft = 0;  // the items' extent; the cell may reach further
    int contentRight = 0;
};

// The one alignment of a cell's texts, if they share one.
std::optional<Alignment> commonAlignment(const Cell& cell)
{
    // Non-text items are ignored, so a cell with no text, or with texts of mixed alignment, yields
    // nullopt and is not widened.
    std::optional<Alignment> common;
    for (const DrawItem* item : cell.items) {
        if (item->kind != DrawItem::Kind::Text)
            continue;
        if (common && *common != item->alignment)
            return std::nullopt;
        common = item->alignment;
    }
    return common;
}

// Word processors wrap a text that does not fit its cell, where the report
// would let it run on; so a cell takes the free space beside it on the side
// its text grows towards.
void widenIntoGaps(std::vector<Cell>& cells)
{
    // Example: a left-aligned cell [1000,3000) followed by an empty gap [3000,5000) takes all of
    // the gap, becoming [1000,5000) and leaving the gap [5000,5000). A centred cell takes the
    // smaller room from each side.
    for (size_t i = 0; i < cells.size(); ++i) {
        Cell& cell = cells[i];
        const std::optional<Alignment> alignment = commonAlignment(cell);
        if (!alignment)
            continue;
        Cell* before = i > 0 && cells[i - 1].items.empty() ? &cells[i - 1] : nullptr;
        Cell* after = i + 1 < cells.size() && cells[i + 1].items.empty() ? &cells[i + 1] : nullptr;
        // Rooms are read from the gaps' current bounds, so space that an earlier cell has already
        // taken from a shared gap is not handed out twice.
        const int roomBefore = before ? before->right - before->left : 0;
        const int roomAfter = after ? after->right - after->left : 0;
        int takeBefore = 0, takeAfter = 0;
        switch (*alignment) {
        case Alignment::Left:
            takeAfter = roomAfter;
            break;
        case Alignment::Right:
            takeBefore = roomBefore;
            break;
        case Alignment::Center:
            takeBefore = takeAfter = std::min(roomBefore, roomAfter);
            break;
        }
        if (before)
            before->right -= takeBefore;
        if (after)
            after->left += takeAfter;
        cell.left -= takeBefore;
        cell.right += takeAfter;
    }
    // Gaps that were fully taken have zero width and are removed; gaps that were partly taken stay
    // as spacers.
    std::erase_if(cells, [](const Cell& c) { return c.items.empty() && c.right <= c.left; });
}

struct Row {
    // Top and bottom are in page units; bottom is the largest itemBottom among the row's items.
    int top = 0;
    int bottom = 0;
    std::vector<const DrawItem*> items;
};

class RtfBuilder {
public:
    // Fonts are collected before build writes anything, so the font table is complete and
    // fontIndex can resolve every text.
    explicit RtfBuilder(const LaidOutReport& report) : report_(report) { collectFonts(); }

    QByteArray build()
    {
        const PageSetup& p = report_.page;
        out_ = "{\\rtf1\\ansi\\ansicpg1254\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < int(fonts_.size()); ++i)
            out_ += "{\\f" + number(i) + "\\fswiss\\fcharset162 " + escapeText(fonts_[i]) + ";}";
        out_ += "}\n{\\colortbl;\\red0\\green0\\blue0;}\n{\\info{\\title " + escapeText(report_.documentName) + "}}\n";
        out_ += "\\paperw" + number(twips(p.width)) + "\\paperh" + number(twips(p.height)) + "\\margl" +
                number(twips(p.marginLeft)) + "\\margr" + number(twips(p.marginRight)) + "\\margt" +
                number(twips(p.marginTop)) + "\\margb" + number(twips(p.marginBottom)) + "\n";
        for (qsizetype i = 0; i < report_.pages.size(); ++i)
            writePage(report_.pages[i], i > 0);
        // A last tiny paragraph keeps the document from ending inside the last table row.
        out_ += "\\pard\\plain\\sl-20\\slmult0\\fs2\\par\n}\n";
        return out_;
    }

private:
    void collectFonts()
    {
        // Arial is font 0, the \deff0 default and the index fontControls falls back to. Families
        // are matched exactly, so a repeated family is added only once.
        fonts_.push_back(QStringLiteral("Arial"));
        for (const ReportPage& page : report_.pages)
            for (const DrawItem& item : page.items)
                if (item.kind == DrawItem::Kind::Text && fontIndex(item.font.family) < 0)
                    fonts_.push_back(item.font.family);
    }

    int fontIndex(const QString& family) const
    {
        for (int i = 0; i < int(fonts_.size()); ++i)
            if (fonts_[i] == family)
                return i;
        return -1;
    }

    static std::vector<Row> rowsOf(const ReportPage& page)
    {
        std::vector<const DrawItem*> items;
        for (const DrawItem& item : page.items)
            items.push_back(&item);
        // The stable sort keeps the page's own order for items with equal tops.
        std::stable_sort(items.begin(), items.end(),
                         [](const DrawItem* a, const DrawItem* b) { return a->rect.top < b->rect.top; });
        std::vector<Row> rows;
        for (const DrawItem* item : items) {
            // An item starts a new row when its top is at or below the current row's bottom;
            // otherwise it joins that row and may extend its bottom. Tops of 0 (bottom 500), 400
            // (bottom 900) and 900 give the rows [0,900) and [900,...).
            if (rows.empty() || item->rect.top >= rows.back().bottom)
                rows.push_back({item->rect.top, itemBottom(*item), {}});
            rows.back().bottom = std::max(rows.back().bottom, itemBottom(*item));
            rows.back().items.push_back(item);
        }
        return rows;
    }

    std::vector<Cell> cellsOf(const Row& row) const
    {
        std::vector<const DrawItem*> items = row.items;
        std::stable_sort(items.begin(), items.end(),
                         [](const DrawItem* a, const DrawItem* b) { return a->rect.left < b->rect.left; });
        const int marginLeft = report_.page.marginLeft;
        std::vector<Cell> cells;
        int cursor = 0;
        for (const DrawItem* item : items) {
            // Positions are shifted to be relative to the left margin and clamped at 0, and each
            // item is at least one unit wide. Items at 0–1000 and 1500–2000 give the cells
            // [0,1000), an empty [1000,1500) and [1500,2000).
            const int left = std::max(item->rect.left - marginLeft, 0);
            const int right = std::max(itemRight(*item) - marginLeft, left + 1);
            // An item that starts before the previous cell's right edge overlaps it and is merged
            // into that cell.
            if (!cells.empty() && !cells.back().items.empty() && left < cells.back().right) {
                cells.back().right = std::max(cells.back().right, right);
            } else {
                if (left > cursor)
                    cells.push_back({cursor, left, {}}); // empty cell for the gap
                cells.push_back({left, right, {}});
            }
            cells.back().items.push_back(item);
            cursor = cells.back().right;
        }
        for (Cell& cell : cells) {
            std::stable_sort(cell.items.begin(), cell.items.end(),
                             [](const DrawItem* a, const DrawItem* b) { return a->rect.top < b->rect.top; });
            // The content extent is recorded before widening, so writeCell measures indents from
            // the items rather than from the widened cell.
            cell.contentLeft = cell.left;
            cell.contentRight = cell.right;
        }
        widenIntoGaps(cells);
        return cells;
    }

    void writeSpacer(int height, bool newPage)
    {
        out_ += "\\pard\\plain";
        if (newPage)
            out_ += "\\pagebb";
        // A negative \sl sets an exact line height, and 1 twip is the least. \pagebb puts the
        // spacer, and so the page, on a new page.
        out_ += "\\sl-" + number(std::max(twips(height), 1)) + "\\slmult0\\fs2\\par\n";
    }

    void writePage(const ReportPage& page, bool newPage)
    {
        const std::vector<Row> rows = rowsOf(page);
        // An empty page gets a spacer of the least height, which still carries the page break.
        const int firstTop = rows.empty() ? report_.page.marginTop : rows.front().top;
        writeSpacer(firstTop - report_.page.marginTop, newPage);
        for (size_t i = 0; i < rows.size(); ++i) {
            // A row's height runs to the next row's top, so the gap below a row belongs to it, and
            // the last row ends at its own bottom. Rows at 1000–1400 and at 2000 give the first
            // row a height of 1000.
            const int nextTop = i + 1 < rows.size() ? rows[i + 1].top : rows[i].bottom;
            writeRow(rows[i], nextTop - rows[i].top);
        }
    }

    static QByteArray borders(const Cell& cell)
    {
        const QByteArray pen = "\\brdrs\\brdrw15";
        // A box gives all four borders; a line with a width becomes the cell's top border and a
        // line without one its left border.
        bool top = false, left = false, all = false;
        for (const DrawItem* item : cell.items) {
            if (item->kind == DrawItem::Kind::Box)
                all = true;
            else if (item->kind == DrawItem::Kind::Line && item->rect.width > 0)
                top = true;
            else if (item->kind == DrawItem::Kind::Line)
                left = true;
        }
        if (all)
            return "\\clbrdrt" + pen + "\\clbrdrl" + pen + "\\clbrdrb" + pen + "\\clbrdrr" + pen;
        QByteArray out;
        if (top)
            out += "\\clbrdrt" + pen;
        if (left)
            out += "\\clbrdrl" + pen;
        return out;
    }

    void writeRow(const Row& row, int height)
    {
        const std::vector<Cell> cells = cellsOf(row);
        // A negative \trrh fixes the row height exactly, so cell content cannot push later rows
        // down. Zero gaps and paddings keep the \cellx positions on the report's coordinates.
        out_ += "\\trowd\\trgaph0\\trleft0\\trpaddl0\\trpaddr0\\trpaddt0\\trpaddb0\\trpaddfl3\\trpaddfr3"
                "\\trpaddft3\\trpaddfb3\\trrh-" +
                number(std::max(twips(height), 1)) + "\n";
        // All cell boundaries are written before any cell content, as an RTF row definition needs.
        for (const Cell& cell : cells)
            out_ += borders(cell) + "\\cellx" + number(twips(cell.right)) + "\n";
        for (const Cell& cell : cells)
            writeCell(cell, row.top);
        out_ += "\\row\n";
    }

    void writeCell(const Cell& cell, int rowTop)
    {
        // y follows the bottom of the texts already written, so \sb is the gap above each text.
        // With a row top of 1000, texts at 1000 (height 400) and 1600 get \sb0 and \sb113.
        int y = rowTop;
        bool first = true;
        const int marginLeft = report_.page.marginLeft;
        for (const DrawItem* item : cell.items) {
            if (item->kind != DrawItem::Kind::Text)
                continue;
            if (!first)
                out_ += "\\par\n";
            first = false;
            // With content [0,3000) and a text at 1000–2000, both \li and \ri become twips(1000) =
            // 567.
            const int indentLeft = std::max(item->rect.left - marginLeft - cell.contentLeft, 0);
            const int indentRight = std::max(cell.contentRight - (item->rect.right() - marginLeft), 0);
            out_ += "\\pard\\plain\\intbl" + alignment(item->alignment) + "\\li" + number(twips(indentLeft)) + "\\ri" +
                    number(twips(indentRight)) + "\\sb" + number(twips(std::max(item->rect.top - y, 0))) + "\\sl-" +
                    number(std::max(twips(item->rect.height), 1)) + "\\slmult0" + fontControls(item->font) + ' ' +
                    escapeText(item->text);
            y = std::max(y, item->rect.bottom());
        }
        // A cell without text still needs a paragraph before \cell, and a 1 pt font keeps it
        // small.
        if (first)
            out_ += "\\pard\\plain\\intbl\\fs2 ";
        out_ += "\\cell\n";
    }

    static QByteArray alignment(Alignment a)
    {
        switch (a) {
        case Alignment::Left:
            return "\\ql";
        case Alignment::Center:
            return "\\qc";
        case Alignment::Right:
            return "\\qr";
        }
        return "\\ql";
    }

    QByteArray fontControls(const ReportFont& f) const
    {
        // \fs counts half-points, so 10.5 pt gives 21.
        QByteArray out = "\\f" + number(std::max(fontIndex(f.family), 0)) + "\\fs" +
                         number(static_cast<int>(std::lround(f.pointSize * 2)));
        if (f.bold)
            out += "\\b";
        if (f.italic)
            out += "\\i";
        if (f.underline)
            out += "\\ul";
        return out;
    }

    const LaidOutReport& report_;
    std::vector<QString> fonts_;
    QByteArray out_;
};

} // namespace

QByteArray rtfDocument(const LaidOutReport& report) { return RtfBuilder(report).build(); }

void writeRtf(const LaidOutReport& report, const QString& path)
{
    // The whole document is built before the path is checked or written, so a failure while
    // building leaves any file untouched.
    const QByteArray document = rtfDocument(report);
    db::refuseOpenDatabaseFile(path);
    QString reason;
    if (!platform::files::writeWholeFile(path, document, reason))
        throw ReportError(QStringLiteral("RTF dosyası yazılamadı: %1 (%2)").arg(path, reason));
}

} // namespace report
