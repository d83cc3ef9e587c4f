// The export of a grid view to a workbook, read back from the written file: the layout of a table view and
// of a banded view, values by their kinds, the save dialog, a file held by another program, and the
// common set-up with its header-menu items.
#include "core/FormSettingsComponents.h"
#include "core/GridSetup.h"
#include "core/GridToExcel.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/DesktopOpen.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/xlsx/XlsFile.h"
#include "support/GridFixture.h"
#include "support/TempDir.h"
#include "support/WorkbookReader.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using testsupport::GridFixture;
using testsupport::WorkbookReader;

namespace {

// Answers the save dialogs with the given paths in turn ("" cancels) and counts them.
struct SaveAnswers {
    // Installs the file-dialog hook for as long as the object lives. Each dialog asked for in that
    // time is answered from paths, first to last, and once they run out it is cancelled with an
    // empty string.
    explicit SaveAnswers(QStringList paths)
        : paths(std::move(paths)), hook([this](const platform::ui::FileDialogOptions& o, QWidget*) {
              options = o;
              ++asked;
              return this->paths.isEmpty() ? QString() : this->paths.takeFirst();
          })
    {
    }
    // These fields are declared before hook, so they are built before the hook can write to them
    // and are destroyed only after it is gone.
    QStringList paths;
    // The options of the latest dialog asked for, so a test can check the mode and extension it
    // was opened with.
    platform::ui::FileDialogOptions options;
    int asked = 0;
    platform::ui::ScopedFileDialogHook hook;
};

// GridFixture supplies the table, its model, the view and the column indices used below: Grup,
// Pax, Tutar, Tarih, Odendi and Tip.
struct GridExport : ::testing::Test, GridFixture {
    // Exports the view under the default sheet name, answers the save dialog with a file in the
    // test's folder, and gives that file's path.
    QString exportToFile(const QString& name)
    {
        const QString path = dir.file(name);
        SaveAnswers answers({path});
        core::GridToExcel(QString(), view);
        return path;
    }
    testsupport::TempDir dir;
    // Records the messages shown during a test, so their texts and kinds can be read back.
    platform::ui::ScriptedMessageService messages;
};

// The number a workbook cell holds for a date: the days from the count's day 0 up to it. Date
// cells are compared with this.
double serialOf(const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); }

TEST_F(GridExport, TableViewGivesCaptionsRowsInDisplayOrderAndTheSumRow)
{
    // Moving Tutar to the front and hiding Tarih show that the export follows the header's visual
    // order and leaves hidden columns out.
    view.table()->horizontalHeader()->moveSection(Tutar, 0);   // Tutar shown first
    view.table()->setColumnHidden(Tarih, true);
    view.setFilterText(Grup, QStringLiteral("a"));             // rows 0 and 2
    const QString path = exportToFile(QStringLiteral("tablo.xlsx"));

    WorkbookReader book(path);
    ASSERT_TRUE(book.ok()) << book.error().toStdString();
    // An empty sheet name gives the sheet the name Tavlon.
    EXPECT_EQ(book.sheetName(), "Tavlon");
    EXPECT_EQ(book.rowTexts(1), (QStringList{"Tutar", "Grup", "Pax", "Ödendi", "Tip"}));
    EXPECT_EQ(book.rowTexts(2), (QStringList{"1500.5", "Ankara", "12", "Evet", "Otobüs"}));
    EXPECT_EQ(book.rowTexts(3), (QStringList{"250.25", "antalya", "7", "Evet", "9"}));
    // The sum row carries only the summed column: 1500.5 + 250.25 = 1750.75, over the two rows the
    // filter leaves.
    EXPECT_EQ(book.rowTexts(4), (QStringList{"1750.75"}));
    EXPECT_EQ(book.lastRow(), 4);
    EXPECT_TRUE(book.mergedAreas().isEmpty());

    // Column captions are Arial 9, bold, centred and bottom-aligned. Every data cell checked below
    // is Arial 8.
    const testsupport::ReadCell caption = book.cell(1, 2);
    EXPECT_EQ(caption.fontName, "Arial");
    EXPECT_EQ(caption.fontSize, 9);
    EXPECT_TRUE(caption.bold);
    EXPECT_EQ(caption.hAlign, "center");
    EXPECT_EQ(caption.vAlign, "bottom");
    // Each cell's stored kind and number format: amounts use "#,##0.00", Pax uses "0", and text
    // cells ("s") use General. Only the sum in row 4 is bold.
    const struct {
        int row, col;
        const char* type;
        const char* numberFormat;
        bool bold;
    } kinds[] = {
        {2, 1, "n", "#,##0.00", false}, {2, 2, "s", "General", false}, {2, 3, "n", "0", false},
        {2, 4, "s", "General", false},  {2, 5, "s", "General", false}, {4, 1, "n", "#,##0.00", true},
    };
    for (const auto& k : kinds) {
        const testsupport::ReadCell c = book.cell(k.row, k.col);
        EXPECT_EQ(c.type, k.type) << k.row << "," << k.col;
        EXPECT_EQ(c.numberFormat, k.numberFormat) << k.row << "," << k.col;
        EXPECT_EQ(c.bold, k.bold) << k.row << "," << k.col;
        EXPECT_EQ(c.fontName, "Arial");
        EXPECT_EQ(c.fontSize, 8);
    }
    EXPECT_GT(book.columnWidth(2), 0);   // automatic widths
}

TEST_F(GridExport, NullsDatesAndFormulaLikeTextsBecomeSafeCells)
{
    // A text starting with = reaches the workbook with a leading apostrophe, so it is not read as
    // a formula. A Null amount and a missing date become blank cells. The footer in row 5 still
    // sums to 1750.75, because the Null adds nothing.
    WorkbookReader book(exportToFile(QStringLiteral("degerler.xlsx")));
    ASSERT_TRUE(book.ok()) << book.error().toStdString();
    // Columns: Grup, Pax, Tutar, Tarih, Ödendi, Tip; row 3 is the fixture's second record.
    EXPECT_EQ(book.cell(2, 4).type, "n");
    EXPECT_EQ(book.cell(2, 4).number, serialOf(QDate(2024, 3, 15)));
    EXPECT_EQ(book.cell(2, 4).numberFormat, "dd/mm/yyyy");
    EXPECT_EQ(book.cell(3, 1).text, "'=1+1");
    EXPECT_EQ(book.cell(3, 3).type, "blank");   // a Null amount
    EXPECT_EQ(book.cell(3, 4).type, "blank");   // no date
    EXPECT_EQ(book.cell(3, 5).text, "Hayır");
    EXPECT_EQ(book.cell(3, 6).text, "Uçak");
    EXPECT_EQ(book.rowTexts(5), (QStringList{"", "", "1750.75"}));
}

TEST_F(GridExport, FieldsDisplayFormatsLeaveTheWorkbookItsValues)
{
    // The fields' display formats change only what the grid shows, in the program's locale with a
    // dot between thousands and a comma before decimals. The workbook gets its own number formats
    // from the export.
    table["Tutar"].setDisplayFormat(QStringLiteral("#,##0.00;;''"));
    table["Tarih"].setDisplayFormat(QStringLiteral("dd/mm/yy"));
    table["Pax"].setDisplayFormat(QStringLiteral("000"));
    // The grid shows the formats ...
    EXPECT_EQ(model->index(0, Tutar).data().toString(), QStringLiteral("1.500,50"));
    EXPECT_EQ(model->index(0, Tarih).data().toString(), QStringLiteral("15/03/24"));
    EXPECT_EQ(model->index(0, Pax).data().toString(), QStringLiteral("012"));
    // ... the workbook gets the numbers and dates themselves, in its own number formats.
    WorkbookReader book(exportToFile(QStringLiteral("bicimli.xlsx")));
    ASSERT_TRUE(book.ok()) << book.error().toStdString();
    const struct {
        int column;
        double number;
        const char* numberFormat;
    } cells[] = {
        {2, 12, "0"},
        {3, 1500.5, "#,##0.00"},
        {4, serialOf(QDate(2024, 3, 15)), "dd/mm/yyyy"},
    };
    // Row 2 is the first record: Pax 12, Tutar 1500.5 and its date, each stored as a number cell.
    for (const auto& c : cells) {
        EXPECT_EQ(book.cell(2, c.column).type, "n") << c.column;
        EXPECT_EQ(book.cell(2, c.column).number, c.number) << c.column;
        EXPECT_EQ(book.cell(2, c.column).numberFormat, c.numberFormat) << c.column;
    }
    EXPECT_EQ(book.cell(5, 3).number, 1750.75);   // the footer sum too
}

TEST_F(GridExport, BandedViewMergesEachBandsCaptionOverItsColumns)
{
    QVector<db::GridColumn> columns = model->columns();
    // Bands are given by index into the list set with setBands: 0 is Grup bilgisi and 1 is
    // Tutarlar.
    columns[Grup].band = 0;
    columns[Pax].band = 0;
    columns[Tutar].band = 1;
    columns[Tarih].visible = false;
    columns[Odendi].visible = false;
    columns[Tip].band = 0;   // shown apart from its band's other columns
    db::GridModel banded(table, columns);
    platform::ui::GridView bandedView;
    bandedView.setBands({QStringLiteral("Grup bilgisi"), QStringLiteral("Tutarlar")});
    bandedView.setGridModel(&banded);

    const QString path = dir.file(QStringLiteral("bantli.xlsx"));
    SaveAnswers answers({path});
    core::GridToExcel(QStringLiteral("Gruplar"), bandedView);

    WorkbookReader book(path);
    ASSERT_TRUE(book.ok()) << book.error().toStdString();
    EXPECT_EQ(book.sheetName(), "Gruplar");
    // Only Grup and Pax sit side by side under band 0, so A1:B1 is the sole merge, with its second
    // cell empty. Tutar's band and Tip's lone copy of band 0 each cover one cell and are written
    // unmerged.
    EXPECT_EQ(book.mergedAreas(), (QStringList{"A1:B1"}));
    EXPECT_EQ(book.rowTexts(1), (QStringList{"Grup bilgisi", "", "Tutarlar", "Grup bilgisi"}));
    EXPECT_EQ(book.cell(1, 1).hAlign, "center");
    // Row 2 holds the column captions, rows 3 to 5 the records, and row 6 the sum under Tutar.
    EXPECT_EQ(book.rowTexts(2), (QStringList{"Grup", "Pax", "Tutar", "Tip"}));
    EXPECT_EQ(book.rowTexts(3), (QStringList{"Ankara", "12", "1500.5", "Otobüs"}));
    EXPECT_EQ(book.rowTexts(6), (QStringList{"", "", "1750.75"}));
}

TEST_F(GridExport, GroupedViewIsWrittenInItsGroupsAsItShowsThem)
{
    // Each group row gives the field's caption, the value and the record count, as bold text in
    // the first column. The group's records follow it, sorted by Tutar within the group.
    core::SetupTableView(view);
    view.groupBy(Odendi);
    view.sortBy(Tutar, Qt::AscendingOrder);
    WorkbookReader book(exportToFile(QStringLiteral("gruplu.xlsx")));
    ASSERT_TRUE(book.ok()) << book.error().toStdString();
    EXPECT_EQ(book.rowTexts(1), (QStringList{"Grup", "Pax", "Tutar", "Tarih", "Ödendi", "Tip"}));
    EXPECT_EQ(book.rowTexts(2), (QStringList{"Ödendi : Hayır (1)"}));
    EXPECT_EQ(book.cell(2, 1).type, "s");
    EXPECT_TRUE(book.cell(2, 1).bold);
    EXPECT_EQ(book.cell(3, 1).text, "'=1+1");
    EXPECT_EQ(book.rowTexts(4), (QStringList{"Ödendi : Evet (2)"}));
    EXPECT_EQ(book.rowTexts(5).mid(0, 3), (QStringList{"antalya", "7", "250.25"}));   // sorted inside the group
    EXPECT_EQ(book.rowTexts(6).mid(0, 3), (QStringList{"Ankara", "12", "1500.5"}));
    EXPECT_FALSE(book.cell(6, 1).bold);
    EXPECT_EQ(book.rowTexts(7), (QStringList{"", "", "1750.75"}));
    // Seven rows: captions, two group rows, three records and the sum.
    EXPECT_EQ(book.lastRow(), 7);

    // A closed group is written as the view shows it: its group row without its rows; the sums keep it.
    view.setGroupExpanded(0, false);
    WorkbookReader closed(exportToFile(QStringLiteral("kapali.xlsx")));
    ASSERT_TRUE(closed.ok()) << closed.error().toStdString();
    EXPECT_EQ(closed.rowTexts(2), (QStringList{"Ödendi : Hayır (1)"}));
    EXPECT_EQ(closed.rowTexts(3), (QStringList{"Ödendi : Evet (2)"}));
    EXPECT_EQ(closed.rowTexts(6), (QStringList{"", "", "1750.75"}));
    // One row fewer than the open view, because the Hayır group's single record is left out.
    EXPECT_EQ(closed.lastRow(), 6);
}

TEST_F(GridExport, NothingIsAskedOrWrittenForAnEmptyViewOrACancelledDialog)
{
    // The cancelled dialog was asked for as a save of an xlsx file, and nothing is written.
    SaveAnswers cancel({QString()});
    core::GridToExcel(QString(), view);
    EXPECT_EQ(cancel.asked, 1);
    EXPECT_EQ(cancel.options.mode, platform::ui::FileDialogOptions::Mode::Save);
    EXPECT_EQ(cancel.options.defaultExtension, "xlsx");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // With no records, the export returns before asking for a file name and shows no message.
    table.emptyTable();
    SaveAnswers answers({dir.file(QStringLiteral("bos.xlsx"))});
    core::GridToExcel(QString(), view);
    EXPECT_EQ(answers.asked, 0);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

// Holds a whole-file lock on a file, as a program that has it open for writing does.
struct HeldFile {
    // Writes the file first so that it exists, then holds a descriptor with an exclusive flock on
    // it until the object is destroyed. Closing the descriptor releases the lock, and O_CLOEXEC
    // keeps the descriptor out of any child program.
    explicit HeldFile(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("held");
        f.close();
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        ::flock(fd, LOCK_EX);
    }
    ~HeldFile() { ::close(fd); }
    int fd;
};

TEST_F(GridExport, AFileInUseWarnsAndAsksForAnotherName)
{
    const QString held = dir.file(QStringLiteral("acik.xlsx"));
    const QString other = dir.file(QStringLiteral("baska.xlsx"));
    HeldFile lock(held);
    {
        // The held file is offered twice. Each time a warning is shown and the dialog is asked for
        // again, and the third name, which is not held, gets the workbook.
        SaveAnswers answers({held, held, other});
        core::GridToExcel(QString(), view);
        EXPECT_EQ(answers.asked, 3);
        EXPECT_EQ(messages.texts(), (QStringList{"Dosya kullanılıyot", "Dosya kullanılıyot"}));
        EXPECT_EQ(messages.shown().at(0).kind, platform::ui::MsgWarning);
        EXPECT_TRUE(WorkbookReader(other).ok());
    }
    messages.clear();
    {
        SaveAnswers answers({QString()});   // cancelled when asked again: nothing written
        platform::xlsx::XlsFile file;
        file.WriteCell(1, 1, QString(), 1, platform::xlsx::CellInteger);
        // Called directly on the held path, SaveWorkbook warns once, asks again, and on the cancel
        // gives false. The third argument false means the saved file is not opened.
        EXPECT_FALSE(core::SaveWorkbook(file, held, false));
        EXPECT_EQ(messages.texts(), (QStringList{"Dosya kullanılıyot"}));
        QFile f(held);
        f.open(QIODevice::ReadOnly);
        EXPECT_EQ(f.readAll(), "held");
    }
}

TEST_F(GridExport, SavedWorkbookIsOpenedWithTheDesktopsProgramOnlyWhenAsked)
{
    QStringList opened;
    // The hook stands in for opening a file with the desktop's program. Its false answer does not
    // change SaveWorkbook's true, and the export itself never calls it.
    platform::ui::ScopedDesktopOpenHook hook([&](const QString& path) {
        opened << path;
        return false;   // a failure to open is ignored
    });
    platform::xlsx::XlsFile file;
    file.WriteCell(1, 1, QString(), QStringLiteral("x"), platform::xlsx::CellText);
    const QString path = dir.file(QStringLiteral("ac.xlsx"));
    EXPECT_TRUE(core::SaveWorkbook(file, path, true));
    EXPECT_EQ(opened, QStringList{path});
    exportToFile(QStringLiteral("acma.xlsx"));   // the export saves without opening
    EXPECT_EQ(opened, QStringList{path});
}

TEST_F(GridExport, SetupGivesTheViewItsPartsAndHeaderMenuItemsOnce)
{
    // The set-up switches on the filter row with its hint text, the footer with its own
    // background, the navigator, the row indicator, and column filtering, grouping and sorting.
    // Band sizing stays off for a view without bands.
    core::SetupTableView(view);
    EXPECT_TRUE(view.isFilterRowVisible());
    EXPECT_EQ(view.filterRowInfoText(), "Filtre tanımlamak için buraya tıklayın");
    EXPECT_TRUE(view.isFooterVisible());
    EXPECT_TRUE(view.isNavigatorVisible());
    EXPECT_FALSE(view.table()->verticalHeader()->isHidden());   // the indicator
    EXPECT_EQ(view.gridStyle().footerBack, QColor(255, 255, 225));
    EXPECT_TRUE(view.isColumnFiltering());
    EXPECT_TRUE(view.isColumnGrouping());
    EXPECT_TRUE(view.isSortingEnabled());
    EXPECT_FALSE(view.isBandSizing());   // bands are resized in banded views only

    // The menu is prepared twice to check that the set-up's items appear only once. The loop skips
    // the per-column and grouping items by their properties and keeps only the added ones.
    view.prepareHeaderMenu(Pax);
    QMenu* menu = view.prepareHeaderMenu(Pax);
    EXPECT_NE(menu->findChild<QAction*>(QStringLiteral("stdGroupByColumn")), nullptr);
    QStringList added;
    for (QAction* a : menu->actions()) {
        if (!a->property("columnItem").isValid() && !a->property("groupItem").isValid())
            added << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + "=" + a->text());
    }
    EXPECT_EQ(added, (QStringList{"-", "stdRestoreDefaults=Varsayılan Ayarlar", "stdExcelExport=Excel Export"}));

    // Varsayılan Ayarlar brings a hidden column back.
    view.table()->setColumnHidden(Grup, true);
    menu->findChild<QAction*>(QStringLiteral("stdRestoreDefaults"))->trigger();
    EXPECT_FALSE(view.table()->isColumnHidden(Grup));

    const QString path = dir.file(QStringLiteral("menu.xlsx"));
    SaveAnswers answers({path});
    // Excel Export from the menu runs the same export, so the workbook's first caption is Grup.
    menu->findChild<QAction*>(QStringLiteral("stdExcelExport"))->trigger();
    WorkbookReader book(path);
    ASSERT_TRUE(book.ok()) << book.error().toStdString();
    EXPECT_EQ(book.cell(1, 1).text, "Grup");
}

TEST_F(GridExport, AWorkbookThatCannotBeWrittenIsReportedFromTheMenu)
{
    core::SetupTableView(view);
    QMenu* menu = view.prepareHeaderMenu(Grup);
    // The chosen path is in a folder that does not exist, so one error message, naming the path,
    // is shown.
    SaveAnswers answers({dir.file(QStringLiteral("yok/dosya.xlsx"))});
    menu->findChild<QAction*>(QStringLiteral("stdExcelExport"))->trigger();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().at(0).kind, platform::ui::MsgError);
    EXPECT_NE(messages.shown().at(0).text.indexOf(QStringLiteral("yok/dosya.xlsx")), -1);
}

// Table and banded views are set up; a plain data grid keeps what its form gave it.
TEST(GridSetupOnLoad, LoadingAFormsComponentSettingsSetsUpItsTableAndBandedViewsOnly)
{
    testsupport::TempDir dir;
    platform::settings::IniFile ini(dir.file(QStringLiteral("Shop.INI")));
    QWidget form;
    form.setObjectName(QStringLiteral("frmGrids"));
    auto* table = new platform::ui::GridView(&form);
    auto* banded = new platform::ui::GridView(&form);
    auto* plain = new platform::ui::GridView(&form);
    banded->setBands({QStringLiteral("Bant")});
    plain->setBands({QStringLiteral("Bant")});
    // Only table and banded ask to be set up on load; plain has bands but not the flag.
    for (auto* view : {table, banded})
        view->setSetupOnLoad(true);
    core::SaveFormComponents(form, QString(), false, false, ini);
    EXPECT_FALSE(table->isFilterRowVisible());   // saving sets nothing up
    // Loading runs the set-up, for the flagged views only. Band sizing follows from having bands,
    // so of the flagged views only banded gets it.
    core::LoadFormComponents(form, QString(), false, false, false, ini);
    for (auto* view : {table, banded, plain}) {
        const bool setUp = view != plain;
        EXPECT_EQ(view->isFilterRowVisible(), setUp);
        EXPECT_EQ(view->isFooterVisible(), setUp);
        EXPECT_EQ(view->isNavigatorVisible(), setUp);
        EXPECT_EQ(view->isColumnFiltering(), setUp);
        EXPECT_EQ(view->isColumnGrouping(), setUp);
        EXPECT_EQ(view->isBandSizing(), view == banded);
    }
}

} // namespace
