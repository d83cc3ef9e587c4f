/*
 * Reads an .xlsx workbook back for tests. Each part is pulled out of the zip by running unzip, and
 * the first failure to do so stops reading. The styles part becomes styles_, a list of cell styles
 * in file order, then the worksheet's cells are built from those styles and the shared texts,
 * keyed by references such as "B3". cell, rowTexts and lastRow answer from that map, turning
 * references into numbers and back.
 */
#include "support/WorkbookReader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace testsupport {

namespace {

// The number formats a workbook may use without declaring them.
QString builtInFormat(int id)
{
    // An id missing here comes back as "builtin:<id>", e.g. 22 gives "builtin:22".
    static const QMap<int, QString> formats{
        {0, QStringLiteral("General")},  {1, QStringLiteral("0")},         {2, QStringLiteral("0.00")},
        {3, QStringLiteral("#,##0")},    {4, QStringLiteral("#,##0.00")},  {9, QStringLiteral("0%")},
        {10, QStringLiteral("0.00%")},   {14, QStringLiteral("m/d/yy")},   {49, QStringLiteral("@")},
    };
    return formats.value(id, QStringLiteral("builtin:%1").arg(id));
}

// Each si item becomes one entry, with all its t runs joined; a cell of type s holds an index into
// this list, so order matters.
QStringList sharedStrings(const QByteArray& xml)
{
    QStringList out;
    QXmlStreamReader r(xml);
    QString current;
    bool inItem = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"si") {
            inItem = true;
            current.clear();
        } else if (r.isStartElement() && r.name() == u"t" && inItem) {
            current += r.readElementText();
        } else if (r.isEndElement() && r.name() == u"si") {
            out << current;
            inItem = false;
        }
    }
    return out;
}

// Base 26 with no zero digit: "A" is 1, "Z" 26, "AB" 1*26+2 = 28. Only upper-case letters give the
// right number.
int columnNumber(const QString& letters)
{
    int col = 0;
    for (const QChar c : letters)
        col = col * 26 + (c.unicode() - u'A' + 1);
    return col;
}

// The inverse of columnNumber. Row 3, column 28: n=28 gives (27%26)=1, 'B', then n=27/26=1 gives
// 'A', so "AB3".
QString reference(int row, int col)
{
    QString letters;
    for (int n = col; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters + QString::number(row);
}

} // namespace

WorkbookReader::WorkbookReader(const QString& path)
{
    const QByteArray workbook = part(path, QStringLiteral("xl/workbook.xml"));
    const QByteArray styles = part(path, QStringLiteral("xl/styles.xml"));
    const QByteArray sheet = part(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    // The workbook, styles and sheet parts are all needed; a missing one leaves its message in
    // error_.
    if (!ok())
        return;
    const QByteArray strings = part(path, QStringLiteral("xl/sharedStrings.xml"));
    error_.clear();   // a sheet without texts has no shared strings
    QXmlStreamReader r(workbook);
    while (!r.atEnd()) {
        // Only the first sheet element gives the name.
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"sheet") {
            sheetName_ = r.attributes().value(QLatin1String("name")).toString();
            break;
        }
    }
    // Styles come first because readSheet copies each cell's style out of styles_ by its s index.
    readStyles(styles);
    readSheet(sheet, sharedStrings(strings));
}

QByteArray WorkbookReader::part(const QString& path, const QString& member)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, member});
    // A member missing from the archive makes unzip exit with a nonzero code; a run longer than 30
    // s counts as failure too.
    if (!unzip.waitForFinished(30000) || unzip.exitStatus() != QProcess::NormalExit || unzip.exitCode() != 0) {
        error_ = QStringLiteral("cannot read %1 of %2").arg(member, path);
        return {};
    }
    return unzip.readAllStandardOutput();
}

// section records which list the reader is in, since xf elements appear under both cellXfs and
// cellStyleXfs and only those of cellXfs become styles. Each style starts vertically at bottom
// unless an alignment inside its xf says otherwise.
void WorkbookReader::readStyles(const QByteArray& xml)
{
    QMap<int, QString> numberFormats;
    struct Font {
        QString name;
        double size = 0;
        bool bold = false;
    };
    QList<Font> fonts;
    QStringList borders;
    QXmlStreamReader r(xml);
    QString section;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement() && (r.name() == u"fonts" || r.name() == u"cellXfs" || r.name() == u"borders"))
            section.clear();
        if (!r.isStartElement())
            continue;
        const auto name = r.name();
        const auto a = r.attributes();
        if (name == u"fonts" || name == u"cellXfs" || name == u"borders" || name == u"cellStyleXfs") {
            section = name.toString();
        } else if (name == u"numFmt") {
            numberFormats[a.value(QLatin1String("numFmtId")).toInt()] = a.value(QLatin1String("formatCode")).toString();
        } else if (section == u"fonts" && name == u"font") {
            fonts << Font{};
        } else if (section == u"fonts" && name == u"b") {
            fonts.last().bold = true;
        } else if (section == u"fonts" && name == u"sz") {
            fonts.last().size = a.value(QLatin1String("val")).toDouble();
        } else if (section == u"fonts" && name == u"name") {
            fonts.last().name = a.value(QLatin1String("val")).toString();
        } else if (section == u"borders" && name == u"border") {
            borders << QString();
        } else if (section == u"borders" && name == u"left") {
            // A border is known by its left edge's style alone; one without a left element stays
            // empty.
            borders.last() = a.value(QLatin1String("style")).toString();
        } else if (section == u"cellXfs" && name == u"xf") {
            ReadCell style;
            const int format = a.value(QLatin1String("numFmtId")).toInt();
            // A format the file declares wins over a built-in one: undeclared id 4 gives
            // "#,##0.00".
            style.numberFormat = numberFormats.value(format, builtInFormat(format));
            // An index past the fonts read gives a default Font: no name, size 0, not bold.
            const Font font = fonts.value(a.value(QLatin1String("fontId")).toInt());
            style.fontName = font.name;
            style.fontSize = font.size;
            style.bold = font.bold;
            style.border = borders.value(a.value(QLatin1String("borderId")).toInt());
            style.vAlign = QStringLiteral("bottom");
            styles_ << style;
        } else if (section == u"cellXfs" && name == u"alignment") {
            // An alignment element belongs to the xf read just before it, the last in styles_.
            if (a.hasAttribute(QLatin1String("horizontal")))
                styles_.last().hAlign = a.value(QLatin1String("horizontal")).toString();
            if (a.hasAttribute(QLatin1String("vertical")))
                styles_.last().vAlign = a.value(QLatin1String("vertical")).toString();
        }
    }
}

// current is the reference of the last c element, so a v inside it fills that cell. A cell without
// t is blank until a value makes it a number.
void WorkbookReader::readSheet(const QByteArray& xml, const QStringList& strings)
{
    QXmlStreamReader r(xml);
    QString current;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        const auto a = r.attributes();
        if (r.name() == u"c") {
            current = a.value(QLatin1String("r")).toString();
            // A cell without s takes style 0; an index past styles_ gives a default ReadCell.
            ReadCell c = styles_.value(a.value(QLatin1String("s")).toInt());
            const QString type = a.value(QLatin1String("t")).toString();
            c.type = type.isEmpty() ? QStringLiteral("blank") : type;
            cells_[current] = c;
        } else if (r.name() == u"v" && !current.isEmpty()) {
            ReadCell& c = cells_[current];
            const QString v = r.readElementText();
            if (c.type == u"s") {
                // The value is an index into the shared texts: "2" gives the third; an index out
                // of range gives an empty text.
                c.text = strings.value(v.toInt());
            } else {
                if (c.type == u"blank")
                    c.type = QStringLiteral("n");
                c.text = v;
                // A number cell holds the number in the file's own notation ("1500.5"): anything else
                // ("1500,5") is no number to a spreadsheet program, and the workbook is not read.
                bool isNumber = true;
                c.number = v.toDouble(&isNumber);
                // Only the first bad number is reported.
                if (c.type == u"n" && !isNumber && error_.isEmpty())
                    error_ = QStringLiteral("cell %1 holds \"%2\", which is no number").arg(current, v);
            }
        } else if (r.name() == u"mergeCell") {
            merged_ << a.value(QLatin1String("ref")).toString();
        } else if (r.name() == u"col") {
            // Every column from min to max gets the width: min 2, max 4 sets columns 2, 3 and 4.
            for (int col = a.value(QLatin1String("min")).toInt(); col <= a.value(QLatin1String("max")).toInt(); ++col)
                widths_[col] = a.value(QLatin1String("width")).toDouble();
        } else if (r.name() == u"pageSetup") {
            // A missing paperSize reads as 0.
            paperSize_ = a.value(QLatin1String("paperSize")).toInt();
        }
    }
}

ReadCell WorkbookReader::cell(int row, int col) const
{
    return cells_.value(reference(row, col));
}

// The rightmost column with a cell in the row sets the length; gaps give empty texts, so cells A2
// and C2 give three entries with an empty middle.
QStringList WorkbookReader::rowTexts(int row) const
{
    static const QRegularExpression ref(QStringLiteral("^([A-Z]+)(\\d+)$"));
    int last = 0;
    for (auto it = cells_.begin(); it != cells_.end(); ++it) {
        const auto m = ref.match(it.key());
        if (m.captured(2).toInt() == row)
            last = std::max(last, columnNumber(m.captured(1)));
    }
    QStringList out;
    for (int col = 1; col <= last; ++col)
        out << cell(row, col).text;
    return out;
}

int WorkbookReader::lastRow() const
{
    static const QRegularExpression ref(QStringLiteral("^([A-Z]+)(\\d+)$"));
    int last = 0;
    // A sheet without cells gives 0.
    for (auto it = cells_.begin(); it != cells_.end(); ++it)
        last = std::max(last, ref.match(it.key()).captured(2).toInt());
    return last;
}

} // namespace testsupport
