// The file-mode import on the embedded engine: the sample report's rows, the report's edge cases, the
// messages of bad reports and the registry of imported files.
#include "import/ImportTables.h"
#include "import/Md5.h"
#include "import/ReportImport.h"
#include "import/ReportImportGrid.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/text/Cp1254.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MessageBoxContent.h"
#include "ReportImportTestSupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <functional>

namespace {

using namespace reportimporttest;
using platform::ui::MrCancel;
using platform::ui::MrNo;
using platform::ui::MrYes;

// The question asked when the file's digest is already registered; the tests below show MrNo
// stopping the run, and MrYes and MrCancel both going on.
const QString kAgain = QStringLiteral("Dosya daha önce kaydedilmiş. Devam etmek istiyor musunuz?");
// The sample report's three stores in its list order; each operator gets one row per store in this
// order.
const QStringList kShops = {QStringLiteral("HALI SARAYI"), QStringLiteral("DERİ DÜNYASI"), QStringLiteral("ÇİNİ EVİ")};

// Collects the rows' store names in row order, to compare with a list such as kShops.
QStringList shopsOf(const QList<ImportedRow>& rows)
{
    QStringList shops;
    for (const ImportedRow& r : rows)
        shops << r.shop;
    return shops;
}

// Two operators times three stores give the six rows; all share the part, file, region, guide,
// tour and date of the one header.
TEST(ReportImport, SampleReportGivesOneRowPerOperatorAndStore)
{
    ReportImportBench bench;
    bench.importFile(sampleReportPath());
    EXPECT_TRUE(bench.messages.shown().empty()) << bench.messages.texts().join('|').toStdString();

    const QList<ImportedRow> rows = bench.importedRows();
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(bench.form().CurrentPartNumber, 1);
    for (const ImportedRow& r : rows) {
        EXPECT_EQ(r.partNumber, 1);
        EXPECT_EQ(r.fileId, bench.form().CurrentFileId);
        EXPECT_EQ(r.region, QStringLiteral("KEMER"));
        EXPECT_EQ(r.guide, QStringLiteral("ŞÜKRÜ YILDIZ"));
        EXPECT_EQ(r.tourName, QStringLiteral("PAMUKKALE - HİERAPOLİS"));
        // "05-MAR-24" in the header becomes 5 March 2024 at midnight.
        EXPECT_EQ(r.date, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        EXPECT_EQ(r.sendShop, QStringLiteral("N"));
    }
    // Stores in list order for each operator; the UTF-8 passenger line of SUNWAVE counts with the others.
    QMap<QString, QList<ImportedRow>> byOperator;
    for (const ImportedRow& r : rows)
        byOperator[r.tourOperator] << r;
    // QMap keeps its keys sorted, so NORDREISEN comes before SUNWAVE whatever the row order.
    ASSERT_EQ(byOperator.keys(), QStringList({QStringLiteral("NORDREISEN"), QStringLiteral("SUNWAVE")}));
    for (const auto& [op, opRows] : byOperator.asKeyValueRange())
        EXPECT_EQ(shopsOf(opRows), kShops) << op.toStdString();
    const ImportedRow& sunwave = byOperator[QStringLiteral("SUNWAVE")].first();
    EXPECT_EQ(sunwave.adults, QVariant(5));
    EXPECT_EQ(sunwave.children, QVariant(1));
    EXPECT_EQ(sunwave.babies, QVariant(1));
    const ImportedRow& nordreisen = byOperator[QStringLiteral("NORDREISEN")].first();
    EXPECT_EQ(nordreisen.adults, QVariant(5));
    EXPECT_EQ(nordreisen.children, QVariant(1));
    EXPECT_TRUE(nordreisen.babies.isNull());   // a sum of 0 is not written

    // The registry: the file name without its folder, the digest of the text, the user.
    db::Query file(&bench.dm().MSConnection);
    file.setSql(QStringLiteral("select * from xFile"));
    file.open();
    ASSERT_EQ(file.recordCount(), 1);
    EXPECT_EQ(file.asInt(QStringLiteral("ID")), bench.form().CurrentFileId);
    EXPECT_EQ(file.asString(QStringLiteral("FileName")), QStringLiteral("excursion_kemer_cp1254.txt"));
    // Taken over the file's raw bytes, which reportFileDigest matches only for a text whose lines
    // all end in CR LF.
    EXPECT_EQ(file.asString(QStringLiteral("md5")), import::MD5Hex(readBytes(sampleReportPath())));
    EXPECT_EQ(file.asString(QStringLiteral("username")), QStringLiteral("ADMIN"));

    // The grid shows the part; code control may start, the save may not.
    import::TfrmTezmar& form = bench.form();
    EXPECT_EQ(form.importGridModel().rowCount(), 6);
    // The grid's query is bound to the current part, which is why a later run shows only its own
    // rows.
    EXPECT_TRUE(form.qryImport().sql().contains(QStringLiteral("PartNumber = :PartNumber")));
    EXPECT_TRUE(form.btnCodeControl->isEnabled());
    EXPECT_FALSE(form.ShopKaydetBTN->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The temporary table is gone: it can be made again.
    EXPECT_NO_THROW(bench.dm().MSConnection.execute(QStringLiteral("create table #tmp (turop varchar(50))")));
}

TEST(ReportImport, Utf8ReportKeepsItsColumnsAndItsBytes)
{
    ReportImportBench bench;
    const QString path = fixturePath(QStringLiteral("excursion_kemer_utf8.txt"));
    bench.importFile(path);
    EXPECT_TRUE(bench.messages.shown().empty()) << bench.messages.texts().join('|').toStdString();
    const QList<ImportedRow> rows = bench.importedRows();
    ASSERT_EQ(rows.size(), 6);
    // Texts are decoded byte by byte in code page 1254, so the same bytes reach the database.
    EXPECT_EQ(rows[0].guide, text::decodeCp1254(QStringLiteral("ŞÜKRÜ YILDIZ").toUtf8()));
    EXPECT_EQ(text::encodeCp1254(rows[0].guide), QStringLiteral("ŞÜKRÜ YILDIZ").toUtf8());
    int sunwaveAdults = 0;
    for (const ImportedRow& r : rows) {
        EXPECT_TRUE(r.tourOperator == QStringLiteral("SUNWAVE") || r.tourOperator == QStringLiteral("NORDREISEN"))
            << r.tourOperator.toStdString();
        if (r.tourOperator == QStringLiteral("SUNWAVE"))
            sunwaveAdults = r.adults.toInt();
    }
    // SUNWAVE's sum of 5 matches the code page 1254 report, so the two-byte letters shifted no
    // count column.
    EXPECT_EQ(sunwaveAdults, 5);
}

// A variant of the sample report and what its import gives.
struct ReportCase {
    const char* name;
    // Edits the sample report's lines before they are written out and imported.
    std::function<void(QList<QByteArray>&)> change;
    QString message;          // the one error box, or empty when none
    int rows;                 // rows written
    int partsImported;        // registrations and part numbers drawn: none when the run ends with an error
};

// Overwrites the line that indexOfLine finds for marker.
void replaceLine(QList<QByteArray>& lines, const QByteArray& marker, const QByteArray& line)
{
    lines[indexOfLine(lines, marker)] = line;
}

// Drops each line longer than three bytes whose fourth byte is a blank and whose third is T, B, C
// or A, the shape isPassengerLine accepts.
void removePassengerLines(QList<QByteArray>& lines)
{
    lines.removeIf([](const QByteArray& l) { return l.size() > 3 && l[3] == ' ' && QByteArray("TBCA").contains(l[2]); });
}

// A missing Observations line or no passengers end the run cleanly with a registered part and no
// rows; every other change stops on its one error before anything is registered. "05-Mar-24"
// becomes "05//2024" through ReportDateToText, which the import reports as no valid date.
const ReportCase kReportCases[] = {
    {"NoObservationsLine", [](auto& l) { l.removeAt(indexOfLine(l, "Observations:")); }, {}, 0, 1},
    {"StoreLineWithoutPlus", [](auto& l) { replaceLine(l, "Shops visited", "Shops visited: none."); },
     QStringLiteral("Yükleme dosyasında mağaza bulunamadı."), 0, 0},
    {"ObservationsOnTheLastLine",
     [](auto& l) {
         l.removeAt(indexOfLine(l, "Shops visited"));
         l.removeAt(indexOfLine(l, "Observations:"));
         l << "Observations:";
     },
     QStringLiteral("Yükleme dosyasında mağaza bulunamadı."), 0, 0},
    {"EmptyRegion", [](auto& l) { replaceLine(l, "page 1", "DAILY EXCURSION REPORT  page 1 (  )"); },
     QStringLiteral("Bölge bulunamadı."), 0, 0},
    {"EmptyDate", [](auto& l) { replaceLine(l, "Exc Date:", "Exc Date:"); }, QStringLiteral("Tarih bulunamadı."), 0, 0},
    {"EmptyGuide", [](auto& l) { replaceLine(l, "Guide:", "Guide:                                   Licence: 1"); },
     QStringLiteral("Rehber bulunamadı."), 0, 0},
    {"TourLineWithoutPickUpPoint", [](auto& l) { replaceLine(l, "PICK UP POINT", "PAMUKKALE - HIERAPOLIS"); },
     QStringLiteral("Tur Adı bulunamadı."), 0, 0},
    {"MonthInSmallLetters", [](auto& l) { replaceLine(l, "Exc Date:", "Exc Date:  05-Mar-24"); },
     QStringLiteral("\"05//2024\" geçerli bir tarih değil."), 0, 0},
    {"NoPassengerLines", removePassengerLines, {}, 0, 1},
};

class ReportVariant : public ::testing::TestWithParam<ReportCase> {};

// A run that ends with an error has imported nothing: no registration, no part number used up.
TEST_P(ReportVariant, EndsWithItsMessageOrImportsTheFile)
{
    const ReportCase& c = GetParam();
    ReportImportBench bench;
    QList<QByteArray> lines = sampleLines();
    c.change(lines);
    bench.importFile(bench.writeReport(QStringLiteral("report.txt"), lines));

    if (c.message.isEmpty()) {
        EXPECT_TRUE(bench.messages.shown().empty()) << bench.messages.texts().join('|').toStdString();
    } else {
        ASSERT_EQ(bench.messages.shown().size(), 1u) << bench.messages.texts().join('|').toStdString();
        EXPECT_EQ(bench.messages.shown()[0].text, c.message);
        EXPECT_EQ(bench.messages.shown()[0].kind, platform::ui::MsgError);
    }
    EXPECT_EQ(bench.count(QStringLiteral("xImport")), c.rows);
    EXPECT_EQ(bench.count(QStringLiteral("xFile")), c.partsImported);
    db::Query gen(&bench.dm().MSConnection);
    // Drawing the next part number shows what the run used: 2 after a registered run, 1 when an
    // error left none drawn.
    EXPECT_EQ(import::drawPartNumber(gen), c.partsImported + 1);
    // No case writes rows, so code control stays off in each.
    EXPECT_FALSE(bench.form().btnCodeControl->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Making #tmp again shows the run dropped its scratch table, on the error paths too.
    EXPECT_NO_THROW(bench.dm().MSConnection.execute(QStringLiteral("create table #tmp (turop varchar(50))")));
}

// Names each instance after its case, so a failure shows which variant broke.
INSTANTIATE_TEST_SUITE_P(Reports, ReportVariant, ::testing::ValuesIn(kReportCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After a report whose rows wait for code control (or the save), a later run that brings no rows of its own,
// with or without an error, disables both buttons: they work on the new part, which a save would otherwise
// report as completed with nothing saved, while the grid may still show the earlier part's rows.
TEST(ReportImport, ARunWithoutRowsAfterAnImportedReportDisablesCodeControlAndTheSave)
{
    struct Change {
        std::function<void(QList<QByteArray>&)> change;
        int partNumber;   // the form's part after the run: an error leaves the earlier one
    };
    // The first change stops on the missing-store error and leaves part 1; the second goes on and
    // imports an empty part 2.
    const Change changes[] = {
        {[](auto& l) { replaceLine(l, "Shops visited", "Shops visited: none."); }, 1},
        {[](auto& l) { l.removeAt(indexOfLine(l, "Observations:")); }, 2},
    };
    for (const auto& [change, partNumber] : changes) {
        ReportImportBench bench;
        bench.importFile(sampleReportPath());
        ASSERT_TRUE(bench.form().btnCodeControl->isEnabled());
        bench.form().ShopKaydetBTN->setEnabled(true);   // as a code control that found every code leaves it
        QList<QByteArray> lines = sampleLines();
        change(lines);
        bench.importFile(bench.writeReport(QStringLiteral("report.txt"), lines));
        EXPECT_EQ(bench.form().CurrentPartNumber, partNumber);
        EXPECT_FALSE(bench.form().btnCodeControl->isEnabled());
        EXPECT_FALSE(bench.form().ShopKaydetBTN->isEnabled());
    }
}

// A count that is no number or a negative one (it would be taken off the operator's real passengers) is
// bad input, named with its line.
TEST(ReportImport, CountThatIsNoNumberOrNegativeNamesTheLine)
{
    struct Case {
        QByteArray adults, children;
        QString message;
    };
    // A count with a letter is unreadable; a negative adults or children count is refused on its
    // own.
    const Case cases[] = {
        {"2x", {}, QStringLiteral("Yolcu sayısı okunamadı: \"2x\" (satır %1: %2)")},
        {"-5", {}, QStringLiteral("Yolcu sayısı eksi olamaz: \"-5\" (satır %1: %2)")},
        {"2", "-1", QStringLiteral("Yolcu sayısı eksi olamaz: \"-1\" (satır %1: %2)")},
    };
    for (const Case& c : cases) {
        ReportImportBench bench;
        QList<QByteArray> lines = sampleLines();
        const qsizetype at = indexOfLine(lines, "03T MR LARS");
        lines[at] = passengerLine("03T MR LARS NIELSEN", "NORDREISEN", c.adults, c.children);
        bench.importFile(bench.writeReport(QStringLiteral("report.txt"), lines));
        // The message counts lines from 1, hence at + 1, and quotes the line trimmed.
        const QString expected = c.message.arg(at + 1).arg(QString::fromLatin1(lines[at].trimmed()));
        EXPECT_EQ(bench.messages.texts(), QStringList({expected}));
        EXPECT_EQ(bench.count(QStringLiteral("xImport")), 0) << c.adults.toStdString();
        EXPECT_EQ(bench.count(QStringLiteral("xFile")), 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_NO_THROW(bench.dm().MSConnection.execute(QStringLiteral("create table #tmp (turop varchar(50))")));
    }
}

TEST(ReportImport, StoreLineWithAndWithoutTheFinalPeriod)
{
    // Two operators and two stores give four rows; without the period the second name loses its
    // "B" and is empty.
    for (const bool period : {true, false}) {
        ReportImportBench bench;
        QList<QByteArray> lines = sampleLines();
        replaceLine(lines, "Shops visited", period ? "Shops: + A + B." : "Shops: + A + B");
        bench.importFile(bench.writeReport(QStringLiteral("report.txt"), lines));
        EXPECT_TRUE(bench.messages.shown().empty());
        const QList<ImportedRow> rows = bench.importedRows();
        ASSERT_EQ(rows.size(), 4) << period;
        EXPECT_EQ(shopsOf(rows.mid(0, 2)),
                  QStringList({QStringLiteral("A"), period ? QStringLiteral("B") : QString()})) << period;
    }
}

TEST(ReportImport, PassengerLinesOfOneOperatorAreSummed)
{
    ReportImportBench bench;
    QList<QByteArray> lines = sampleLines();
    removePassengerLines(lines);
    // New passenger lines go in before the line that precedes "Total pax".
    const qsizetype at = indexOfLine(lines, "Total pax") - 1;
    lines.insert(at, passengerLine("01A MR ONE", "TUI", "2"));
    lines.insert(at + 1, passengerLine("02T MRS TWO", "TUI", "3"));
    replaceLine(lines, "Shops visited", "Shops: + A + B.");
    bench.importFile(bench.writeReport(QStringLiteral("report.txt"), lines));
    const QList<ImportedRow> rows = bench.importedRows();
    // One operator and two stores give two rows, each with 2 + 3 = 5 adults; the blank children
    // and babies stay null.
    ASSERT_EQ(rows.size(), 2);
    for (const ImportedRow& r : rows) {
        EXPECT_EQ(r.tourOperator, QStringLiteral("TUI"));
        EXPECT_EQ(r.adults, QVariant(5));
        EXPECT_TRUE(r.children.isNull());
        EXPECT_TRUE(r.babies.isNull());
    }
}

// Passenger rows go into the temporary table many to a statement: none is lost or counted twice, however many.
TEST(ReportImport, EveryPassengerLineCountsWhateverTheirNumber)
{
    // Counts on either side of 100 and well past it; with one store there is one row per operator,
    // so at most three.
    for (const int passengers : {1, 99, 100, 101, 250}) {
        ReportImportBench bench;
        QList<QByteArray> lines = sampleLines();
        removePassengerLines(lines);
        const qsizetype at = indexOfLine(lines, "Total pax") - 1;
        int adults[3] = {}, children[3] = {};
        for (int i = 0; i < passengers; ++i) {
            // Passenger i goes to OP(i mod 3) with i mod 4 + 1 adults and a child when i is a
            // multiple of 5: i = 7 gives OP1, 4 adults and no child.
            const int op = i % 3;
            adults[op] += i % 4 + 1;
            children[op] += i % 5 == 0 ? 1 : 0;
            lines.insert(at + i, passengerLine("01A MR " + QByteArray::number(i), "OP" + QByteArray::number(op),
                                               QByteArray::number(i % 4 + 1), i % 5 == 0 ? "1" : ""));
        }
        replaceLine(lines, "Shops visited", "Shops: + A.");
        bench.importFile(bench.writeReport(QStringLiteral("report.txt"), lines));
        EXPECT_TRUE(bench.messages.shown().empty()) << passengers;
        const QList<ImportedRow> rows = bench.importedRows();
        ASSERT_EQ(rows.size(), std::min(passengers, 3)) << passengers;
        for (const ImportedRow& r : rows) {
            // The number after "OP" indexes the expected sums.
            const int op = r.tourOperator.mid(2).toInt();
            EXPECT_EQ(r.adults, QVariant(adults[op])) << passengers << " " << op;
            // toInt reads a null children sum as 0, so an operator without children still
            // compares.
            EXPECT_EQ(r.children.toInt(), children[op]) << passengers << " " << op;
        }
    }
}

TEST(ReportImport, BlankCountsGiveNullsAndQuotesInNamesAreData)
{
    ReportImportBench bench;
    QList<QByteArray> lines = sampleLines();
    removePassengerLines(lines);
    // The quote in O'NEIL must reach the operator column as data.
    lines.insert(indexOfLine(lines, "Total pax") - 1, passengerLine("01C MR BLANK", "O'NEIL", ""));
    bench.importFile(bench.writeReport(QStringLiteral("report.txt"), lines));
    EXPECT_TRUE(bench.messages.shown().empty()) << bench.messages.texts().join('|').toStdString();
    const QList<ImportedRow> rows = bench.importedRows();
    // One operator and the sample's three stores give three rows, all counts null; code control is
    // still enabled because rows were written.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].tourOperator, QStringLiteral("O'NEIL"));
    EXPECT_TRUE(rows[0].adults.isNull());
    EXPECT_TRUE(rows[0].children.isNull());
    EXPECT_TRUE(rows[0].babies.isNull());
    EXPECT_TRUE(bench.form().btnCodeControl->isEnabled());
}

TEST(ReportImport, SameFileTwiceAsksAndGoesOnUnlessNo)
{
    ReportImportBench bench;
    const QString path = sampleReportPath();
    bench.importFile(path);
    ASSERT_TRUE(bench.messages.shown().empty());
    ASSERT_EQ(bench.form().CurrentPartNumber, 1);

    // No: nothing registered, no part drawn, the grid keeps the first part.
    bench.messages.answer(MrNo);
    // A No answer ends the run before registration: the registry, the rows and the grid stay as
    // the first run left them.
    bench.importFile(path);
    ASSERT_EQ(bench.messages.texts(), QStringList({kAgain}));
    EXPECT_EQ(bench.messages.shown()[0].kind, platform::ui::MsgQuestion);
    EXPECT_EQ(bench.count(QStringLiteral("xFile")), 1);
    EXPECT_EQ(bench.count(QStringLiteral("xImport")), 6);
    EXPECT_EQ(bench.form().CurrentPartNumber, 1);
    EXPECT_EQ(bench.form().importGridModel().rowCount(), 6);

    // Yes, and the close box: a further registration with the same digest and a new part each time.
    for (const int answer : {MrYes, MrCancel}) {
        bench.messages.clear();
        bench.messages.answer(answer);
        bench.importFile(path);
        EXPECT_EQ(bench.messages.texts(), QStringList({kAgain})) << answer;
    }
    // Parts 2 and 3 come from the Yes and close-box runs; three parts of 6 rows give the 18 rows.
    EXPECT_EQ(bench.form().CurrentPartNumber, 3);
    const QStringList digests = bench.fileDigests();
    ASSERT_EQ(digests.size(), 3);
    EXPECT_EQ(digests[0], digests[1]);
    EXPECT_EQ(digests[0], digests[2]);
    EXPECT_EQ(bench.rowsOfPart(3).size(), 6);
    EXPECT_EQ(bench.rowsOfPart(3).first().fileId, bench.form().CurrentFileId);
    EXPECT_EQ(bench.count(QStringLiteral("xImport")), 18);
    EXPECT_EQ(bench.form().importGridModel().rowCount(), 6);   // only the new part
}

TEST(ReportImport, SameReportWithLfLineEndsIsTheSameFile)
{
    ReportImportBench bench;
    bench.importFile(sampleReportPath());
    const QList<QByteArray> lines = sampleLines();
    // Joined with LF and without a last end, the text still digests like the CR LF sample, so the
    // file counts as already imported.
    const QString lf = bench.writeFile(QStringLiteral("kemer_lf.txt"), lines.join('\n'));   // no final line end
    bench.messages.answer(MrNo);
    bench.importFile(lf);
    EXPECT_EQ(bench.messages.texts(), QStringList({kAgain}));
    EXPECT_EQ(bench.count(QStringLiteral("xFile")), 1);
}

TEST(ReportImport, NoTourTypeChosen)
{
    ReportImportBench bench;
    // With no tour type chosen the run stops before registering a file or writing to xGen.
    bench.form().cbMusTip->setCurrentIndex(-1);
    bench.importFile(sampleReportPath());
    EXPECT_EQ(bench.messages.texts(), QStringList({QStringLiteral("Tur tipini seçiniz.")}));
    EXPECT_EQ(bench.count(QStringLiteral("xFile")), 0);
    EXPECT_EQ(bench.count(QStringLiteral("xGen")), 0);
}

TEST(ReportImport, FitGridColumnsTakesTheWiderOfCaptionAndValues)
{
    ReportImportBench bench;
    bench.importFile(sampleReportPath());
    QTableView& view = *bench.form().ImpGRD;
    // Otherwise the last section would stretch to fill the view and lose its fitted width.
    view.horizontalHeader()->setStretchLastSection(false);
    const db::GridModel& model = bench.form().importGridModel();
    const int tourName = model.columnOf(QStringLiteral("TurAdi"));
    const int adults = model.columnOf(QStringLiteral("Yet"));
    const int id = model.columnOf(QStringLiteral("ID"));
    const int hiddenWidth = view.columnWidth(id);

    const int total = import::FitGridColumns(view);

    const QFontMetrics fm(view.font());
    // A column is as wide as its widest text plus 6; the caption is measured with 2 more, and for
    // the adults column it is the caption that is widest.
    EXPECT_EQ(view.columnWidth(tourName), fm.horizontalAdvance(QStringLiteral("PAMUKKALE - HİERAPOLİS")) + 6);
    EXPECT_EQ(view.columnWidth(adults), fm.horizontalAdvance(QStringLiteral("Yet.")) + 2 + 6);
    EXPECT_EQ(view.columnWidth(id), hiddenWidth);   // hidden columns are left alone
    int sum = 0;
    for (int c = 0; c < model.columnCount(); ++c)
        sum += view.isColumnHidden(c) ? 0 : view.columnWidth(c);
    // The returned total is the sum of the visible columns' widths.
    EXPECT_EQ(total, sum);
}

// The footer counts the part's rows ("Count :###", so no digits for none) and stays under `Tarih`.
TEST(ReportImport, CountFooterStandsUnderTheDateColumn)
{
    ReportImportBench bench;
    import::TfrmTezmar& form = bench.form();
    // Shown at a fixed size so the header and the label get real geometry; processEvents lets the
    // layout run.
    form.resize(1200, 700);
    form.show();
    bench.importFile(sampleReportPath());
    QApplication::processEvents();
    EXPECT_EQ(form.lblCount->text(), QStringLiteral("Count :6"));

    QHeaderView& header = *form.ImpGRD->horizontalHeader();
    const int tarih = form.importGridModel().columnOf(QStringLiteral("Tarih"));
    const auto expectUnderTarih = [&] {
        const QPoint columnLeft =
            form.ImpGRD->viewport()->mapToGlobal(QPoint(header.sectionViewportPosition(tarih), 0));
        EXPECT_EQ(form.lblCount->mapToGlobal(QPoint(0, 0)).x(), columnLeft.x());
        EXPECT_EQ(form.lblCount->width(), header.sectionSize(tarih));
    };
    expectUnderTarih();
    // Moved three places to the right and widened to 230, the column takes the footer with it.
    header.moveSection(header.visualIndex(tarih), header.visualIndex(tarih) + 3);
    header.resizeSection(tarih, 230);
    QApplication::processEvents();
    expectUnderTarih();

    // A later report without stores: an empty part.
    QList<QByteArray> lines = sampleLines();
    // Without the Observations line the run imports an empty part, which the grid and the footer
    // then show.
    lines.removeAt(indexOfLine(lines, "Observations:"));
    bench.importFile(bench.writeReport(QStringLiteral("no_stores.txt"), lines));
    EXPECT_EQ(form.importGridModel().rowCount(), 0);
    EXPECT_EQ(form.lblCount->text(), QStringLiteral("Count :"));
}

} // namespace
