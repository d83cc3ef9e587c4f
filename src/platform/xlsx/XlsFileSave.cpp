// XlsFile::save: the sheet kept in memory written through libxlsxwriter.
#include "platform/xlsx/XlsFile.h"
#include "platform/files/WholeFileWrite.h"
#include "platform/xlsx/XlsxWriterLibrary.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <locale.h>
#include <memory>

namespace platform::xlsx {

namespace {

constexpr uint8_t kPaperA4 = 9;

uint8_t borderStyleOf(BorderLine line)
{
    switch (line) {
    case BorderLine::None: return LXW_BORDER_NONE;
    case BorderLine::Thin: return LXW_BORDER_THIN;
    case BorderLine::Medium: return LXW_BORDER_MEDIUM;
    case BorderLine::Double: return LXW_BORDER_DOUBLE;
    }
    return LXW_BORDER_NONE;
}

// One workbook format per distinct cell format; libxlsxwriter owns them and frees them with the workbook.
class FormatCache {
public:
    FormatCache(const XlsxWriterLibrary& x, lxw_workbook* workbook, double defaultSize)
        : x_(x), workbook_(workbook), defaultSize_(defaultSize)
    {
    }

    lxw_format* formatOf(const CellFormat& f)
    {
        auto it = formats_.find(f);
        if (it != formats_.end())
            return it->second;
        lxw_format* out = x_.workbook_add_format(workbook_);
        if (!f.fontName.isEmpty())
            x_.format_set_font_name(out, f.fontName.toUtf8().constData());
        x_.format_set_font_size(out, f.fontSize > 0 ? f.fontSize : defaultSize_);
        if (f.fontColor != -1)
            x_.format_set_font_color(out, lxw_color_t(f.fontColor));
        if (f.bold)
            x_.format_set_bold(out);
        if (f.fillColor != -1) {
            x_.format_set_pattern(out, LXW_PATTERN_SOLID);
            x_.format_set_bg_color(out, lxw_color_t(f.fillColor));
        }
        if (f.border != BorderLine::None)
            x_.format_set_border(out, borderStyleOf(f.border));
        switch (f.hAlign) {
        case HAlign::General: break;
        case HAlign::Left: x_.format_set_align(out, LXW_ALIGN_LEFT); break;
        case HAlign::Centre: x_.format_set_align(out, LXW_ALIGN_CENTER); break;
        case HAlign::Right: x_.format_set_align(out, LXW_ALIGN_RIGHT); break;
        }
        switch (f.vAlign) {
        case VAlign::Bottom: break;   // the file's default
        case VAlign::Top: x_.format_set_align(out, LXW_ALIGN_VERTICAL_TOP); break;
        case VAlign::Centre: x_.format_set_align(out, LXW_ALIGN_VERTICAL_CENTER); break;
        }
        if (!f.numberFormat.isEmpty())
            x_.format_set_num_format(out, f.numberFormat.toUtf8().constData());
        formats_.emplace(f, out);
        return out;
    }

private:
    const XlsxWriterLibrary& x_;
    lxw_workbook* workbook_;
    double defaultSize_;
    std::map<CellFormat, lxw_format*> formats_;
};

lxw_error writeValue(const XlsxWriterLibrary& x, lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const QVariant& v,
                     lxw_format* format)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Double:
        return x.worksheet_write_number(sheet, row, col, v.toDouble(), format);
    case QMetaType::Bool:
        return x.worksheet_write_boolean(sheet, row, col, v.toBool() ? 1 : 0, format);
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        lxw_datetime when{d.date().year(), d.date().month(), d.date().day(), d.time().hour(), d.time().minute(),
                          d.time().second() + d.time().msec() / 1000.0};
        return x.worksheet_write_datetime(sheet, row, col, &when, format);
    }
    case QMetaType::QString: {
        const QByteArray text = v.toString().toUtf8();
        if (text.isEmpty())
            return x.worksheet_write_blank(sheet, row, col, format);
        return x.worksheet_write_string(sheet, row, col, text.constData(), format);
    }
    default:
        return x.worksheet_write_blank(sheet, row, col, format);
    }
}

[[noreturn]] void fail(const QString& path, const std::string& reason)
{
    throw XlsError("Cannot write the workbook " + path.toStdString() + ": " + reason);
}

[[noreturn]] void fail(const XlsxWriterLibrary& x, const QString& path, lxw_error error)
{
    fail(path, x.lxw_strerror(error));
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// libxlsxwriter writes numbers with the C library's printf, in the decimal separator of the locale: under the
// program's Turkish locale a width or a number came out as "1234,5", which no spreadsheet program reads. While
// it lives, this thread writes numbers in the C locale's notation; the other categories stay.
class CNumbersOnThisThread {
public:
    CNumbersOnThisThread()
    {
        if (const locale_t base = duplocale(LC_GLOBAL_LOCALE)) {
            numbers_ = newlocale(LC_NUMERIC_MASK, "C", base);
            if (!numbers_)
                freelocale(base);
        }
        if (numbers_)
            previous_ = uselocale(numbers_);
    }
    ~CNumbersOnThisThread()
    {
        if (numbers_) {
            uselocale(previous_);
            freelocale(numbers_);
        }
    }
    CNumbersOnThisThread(const CNumbersOnThisThread&) = delete;
    CNumbersOnThisThread& operator=(const CNumbersOnThisThread&) = delete;

private:
    locale_t numbers_ = nullptr;
    locale_t previous_ = nullptr;
};

struct WorkbookCloser {
    const XlsxWriterLibrary* x;
    void operator()(lxw_workbook* w) const
    {
        if (w)
            x->workbook_close(w);
    }
};

} // namespace

void XlsFile::save(const QString& path) const
{
    // Without the library the workbook cannot be started, as when the workbook itself cannot be made.
    const XlsxWriterLibrary* library = xlsxWriterLibrary();
    if (!library)
        throw XlsError("Could not start Excell Aplication.");
    const XlsxWriterLibrary& x = *library;
    const CNumbersOnThisThread cNumbers;
    // The library writes its file as it goes, cut where a full disk stops it: it writes into a folder of its own,
    // and the workbook then replaces the file at `path` whole, or leaves the file there as it was.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        fail(path, scratch.errorString().toStdString());
    const QString written = scratch.filePath(QStringLiteral("workbook.xlsx"));
    const QByteArray fileName = QFile::encodeName(written);
    std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(x.workbook_new(fileName.constData()),
                                                           WorkbookCloser{&x});
    if (!workbook)
        throw XlsError("Could not start Excell Aplication.");
    lxw_worksheet* sheet = x.workbook_add_worksheet(workbook.get(), sheetName_.toUtf8().constData());
    if (!sheet)
        throw XlsError("'" + sheetName_.toStdString() + "' cannot name a sheet");
    x.worksheet_set_paper(sheet, kPaperA4);

    FormatCache formats(x, workbook.get(), defaultFontSize_);
    for (const auto& [col, width] : widths_)
        x.worksheet_set_column(sheet, lxw_col_t(col - 1), lxw_col_t(col - 1), width, nullptr);
    for (const CellArea& a : merged_) {
        const Cell* first = cell(a.top, a.left);
        lxw_format* format = formats.formatOf(first ? first->format : CellFormat{});
        if (lxw_error e = x.worksheet_merge_range(sheet, lxw_row_t(a.top - 1), lxw_col_t(a.left - 1),
                                                lxw_row_t(a.bottom - 1), lxw_col_t(a.right - 1), "", format))
            fail(x, path, e);
    }
    for (const auto& [key, c] : cells_) {
        const CellArea* area = mergedAreaOf(key.first, key.second);
        if (area && (area->top != key.first || area->left != key.second))
            continue;   // only the first cell of a merged area holds a value
        if (lxw_error e = writeValue(x, sheet, lxw_row_t(key.first - 1), lxw_col_t(key.second - 1), c.value,
                                     formats.formatOf(c.format)))
            fail(x, path, e);
    }
    const lxw_error closed = x.workbook_close(workbook.release());
    if (closed != LXW_NO_ERROR)
        fail(x, path, closed);
    const QByteArray bytes = contentOf(written);
    QString reason = QStringLiteral("the written workbook cannot be read back");
    if (bytes.isEmpty() || !files::writeWholeFile(path, bytes, reason))
        fail(path, reason.toStdString());
}

} // namespace platform::xlsx
