// The lower part of the tour reservation form on group A: the grids' columns, titles, shading and check
// boxes, Enter and F2, the lookups of the ellipsis buttons, the row colours of returned sales, the export of
// the sales grid and the grid exits.
#include "TurRezFormFixture.h"

#include "core/LookupForm.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ModalDialog.h"
#include "support/TempDir.h"
#include "tour/forms/KomDtyGrid.h"
#include "tour/forms/TKomDtyForm.h"
#include "tour/forms/TMgzKomDtyForm.h"
#include "tour/forms/TMusRehTavForm.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QXmlStreamReader>

namespace {

using tourtest::TurRezFormTest;
using platform::ui::GridView;

// Builds the lower part, then seeds the rows the lookups below choose: guide R02, driver S01, two
// hotels in different regions (ALN and KEM) and tour operator TUI.
class TurRezFormGrids : public TurRezFormTest {
protected:
    TurRezFormGrids()
    {
        showScreen();
        // Seeded after the form is built, through the same connection, so the lookups read these
        // rows when they open.
        for (const char* row : {"INSERT INTO Rehber (Kodu, Adi) VALUES ('R02', 'Ayşe Kaya')",
                                "INSERT INTO Sofor (Kodu, Adi) VALUES ('S01', 'Ali Şen')",
                                "INSERT INTO Otel (Otel, Adi, Bolge) VALUES ('O01', 'Alanya Palace', 'ALN')",
                                "INSERT INTO Otel (Otel, Adi, Bolge) VALUES ('O02', 'Kemer Resort', 'KEM')",
                                "INSERT INTO TurOp (Kodu, Adi, Doviz) VALUES ('TUI', 'Tui', 'EUR')"})
            exec(QString::fromUtf8(row));
    }

    // The grid's cell of a field on the current row.
    static QModelIndex cell(const GridView* grid, const char* field)
    {
        const db::GridModel* model = grid->gridModel();
        // With no current row, currentRow gives a negative value. It is clamped to row 0 so the
        // cell stays valid.
        const int row = std::max(0, model->dataSet()->currentRow());
        return model->index(row, model->columnOf(QString::fromLatin1(field)));
    }

    // Moving the table's current index is what the edit-button handlers act on.
    static void select(const GridView* grid, const char* field) { grid->table()->setCurrentIndex(cell(grid, field)); }

    // A modal runner choosing the row of `key` in a lookup dialog, noting the dialog's class.
    platform::ui::ScopedModalRunner choose(const QString& key)
    {
        // Answers every modal dialog shown while the returned runner lives. Where one test needs
        // two runners, braces end the first before the next is made.
        return platform::ui::ScopedModalRunner([this, key](QDialog& d) {
            auto* lookup = dynamic_cast<core::TLookupDialog*>(&d);
            // A lookup dialog is recorded by its objectName and any other dialog by its class
            // name. This is how the tests tell which dialog opened.
            shown << (lookup ? d.objectName() : QString::fromLatin1(d.metaObject()->className()));
            if (!lookup)
                return int(QDialog::Rejected);
            // Showing the dialog first runs what it does when shown, such as the hotel filter,
            // before its rows are listed.
            d.show();   // what the dialog does at showing (the hotel filter) happens
            offered.clear();
            db::DataSet& q = lookup->query();
            // offered is cleared and refilled only when a lookup opens. An empty list therefore
            // means a lookup opened with no rows.
            for (q.first(); !q.eof(); q.next())
                offered << lookup->keyText();
            const bool found = q.locate(lookup->keyField().name(), key);
            d.hide();
            // Accepting only when the key was found lets a test see what the form does when the
            // chosen row is missing.
            return int(found ? QDialog::Accepted : QDialog::Rejected);
        });
    }

    // Dialogs opened, in order, since the test last cleared the list.
    QStringList shown;
    // Key texts of every row the last lookup offered.
    QStringList offered;
};

// Checks each listed column's title, its editable and checkable flags, and read-only shading
// through the grid model.
TEST_F(TurRezFormGrids, ColumnsShowTheirTitlesShadingAndCheckBoxes)
{
    openGroupA();
    enum Kind { Editable, ReadOnly, CheckBox };
    const struct {
        GridView* grid;
        const char* field;
        const char* title;
        Kind kind;
    } cases[] = {
        {form->ShpMagGrid, "Magaza", "Mağaza", Editable},
        {form->ShpMagGrid, "MagazaAdi", "Adı", ReadOnly},
        // Titles taken from the fields' display labels (the guides' fields have none: their name).
        {form->ShpMagGrid, "Rehber", "Rehber", Editable},
        {form->ShpMagGrid, "AyBas", "Giren\n!", CheckBox},
        {form->ShpMagGrid, "GarantiTut", "Garanti Tutarı", ReadOnly},
        {form->ShopGrid, "Rehber", "Rehber", Editable},
        {form->ShopGrid, "BilSatReh", "Bileti Satan Rehber", Editable},
        {form->ShopGrid, "Aciklama", "Açıklama", Editable},
        {form->ShpMagGrid, "GirYet", "Giren\nYetişkin", Editable},
        {form->ShpMagGrid, "GarHes", "Garanti (PP)\n!", CheckBox},
        {form->ShpMagGrid, "GarHakPP", "Garanti (PP)\nSonuç", ReadOnly},
        {form->ShpMagGrid, "KomDov", "Komisyon\nDöviz", ReadOnly},
        {form->ShopGrid, "MalGrup", "Mal / Grubu \nKodu", Editable},
        {form->ShopGrid, "MalGrpTanim", "Mal / Grubu \nTanımı", ReadOnly},
        {form->ShopGrid, "CiroiadeTut", "Ciro \nİade", Editable},
        {form->ShopGrid, "ManuelKomisyon", "M", CheckBox},
        {form->ShopGrid, "KomTut", "Komisyon\nTutar", ReadOnly},
        {form->ShopGrid, "DigerReh", "Diğer Kişi", Editable},
        {form->ShopGrid, "MusAdi", "Müşteri\nAdı", Editable},
        {form->MgzIcmGrid, "KomTop", "Komisyon\nToplam", ReadOnly},
        {form->MgzIcmGrid, "AyBasDov", "Ayak Bastı\nDöviz", ReadOnly},
        {form->ShpIcmgrid, "MalTanim", "Mal / Grubu\nTanımı", ReadOnly},
    };
    // Flags and background are read from row 0, because the column's kind does not depend on the
    // row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const db::GridModel* model = c.grid->gridModel();
        const int column = model->columnOf(QString::fromLatin1(c.field));
        ASSERT_GE(column, 0);
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), QString::fromUtf8(c.title));
        const Qt::ItemFlags flags = model->flags(model->index(0, column));
        EXPECT_EQ(bool(flags & Qt::ItemIsEditable), c.kind == Editable);
        EXPECT_EQ(bool(flags & Qt::ItemIsUserCheckable), c.kind == CheckBox);
        const QVariant back = model->index(0, column).data(Qt::BackgroundRole);
        // An invalid background is compared as an invalid QColor, so editable and check-box
        // columns must carry no colour at all.
        EXPECT_EQ(back.isValid() ? back.value<QColor>() : QColor(),
                  c.kind == ReadOnly ? tour::forms::kSaltOkunurRenk : QColor());
    }
    // The titles take two lines of the header.
    const QHeaderView* header = form->ShopGrid->table()->horizontalHeader();
    // Multi-line titles need a header at least two lines high.
    EXPECT_GE(header->sizeHint().height(), 2 * header->fontMetrics().height());
    // No column of the four grids falls back to its field's raw name, and every title fits its column.
    for (const GridView* grid : {form->ShpMagGrid, form->ShopGrid, form->MgzIcmGrid, form->ShpIcmgrid}) {
        const db::GridModel* model = grid->gridModel();
        const QHeaderView* titles = grid->table()->horizontalHeader();
        for (int c = 0; c < model->columnCount(); ++c) {
            const QString title = model->headerData(c, Qt::Horizontal).toString();
            const QString field = model->columns().at(c).fieldName;
            SCOPED_TRACE((grid->objectName() + QLatin1Char('.') + field).toStdString());
            // Rehber is the one column allowed to show its field's name, because that field has no
            // display label.
            if (title == field) {
                EXPECT_EQ(field, QStringLiteral("Rehber")) << "a raw field name as title";
            }
            // A section narrower than its size hint would cut its title off.
            EXPECT_GE(titles->sectionSize(c), titles->sectionSizeHint(c)) << "a clipped title";
        }
    }

    // A check box writes "Y" when ticked and "N" when cleared, as the field's own value.
    db::DataSet& visit = m().ShpMag;
    const QModelIndex garHes = cell(form->ShpMagGrid, "GarHes");
    // Setting the check state writes the field's string value, and reading the cell back gives the
    // same state.
    for (const auto& [state, value] : {std::pair{Qt::Checked, "Y"}, std::pair{Qt::Unchecked, "N"}}) {
        ASSERT_TRUE(form->ShpMagGrid->gridModel()->setData(garHes, state, Qt::CheckStateRole));
        EXPECT_EQ(visit.field(QStringLiteral("GarHes")).asString(), QLatin1String(value));
        EXPECT_EQ(garHes.data(Qt::CheckStateRole).toInt(), int(state));
    }
    // Cancelling drops the edit the check box started, so the stored visit is unchanged.
    visit.cancel();
}

// Enter on Magaza lands on MagazaAdi, the column after it. Enter inside the Rehber editor first
// writes R02 to the field and only then moves on to AyBas.
TEST_F(TurRezFormGrids, EnterMovesToTheNextCellAlsoFromAnEllipsisEditor)
{
    openGroupA();
    QTableView* table = form->ShpMagGrid->table();
    select(form->ShpMagGrid, "Magaza");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(table, &enter);
    EXPECT_EQ(table->currentIndex().column(), form->ShpMagGrid->gridModel()->columnOf(QStringLiteral("MagazaAdi")));

    select(form->ShpMagGrid, "Rehber");
    table->edit(table->currentIndex());
    // The editor is looked up under the viewport, where the view places it.
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("R02"));
    QApplication::sendEvent(editor, &enter);
    EXPECT_EQ(table->currentIndex().column(), form->ShpMagGrid->gridModel()->columnOf(QStringLiteral("AyBas")));
    EXPECT_EQ(m().ShpMag.field(QStringLiteral("Rehber")).asString(), QStringLiteral("R02"));
    m().ShpMag.cancel();
}

// The hotel rule (TurBolOtel) is set before the form is built again, so the new form reads it.
// Each case then opens its lookup, picks the key, and leaves the row in Edit with the key written.
TEST_F(TurRezFormGrids, EachLookupWritesItsField)
{
    exec(QStringLiteral("update ShopParam set TurBolOtel = 'Y'"));
    form = std::make_unique<tour::TTurRezForm>();
    showScreen();
    openGroupA();
    const struct {
        GridView* grid;
        const char* field;
        const char* key;
        const char* dialog;
        db::DataSet* rows;
    } cases[] = {
        {form->ShpMagGrid, "Magaza", "M03", "MagazaRehForm", &m().ShpMag},
        {form->ShpMagGrid, "Rehber", "R02", "RehberRehForm", &m().ShpMag},
        {form->ShopGrid, "Rehber", "R02", "RehberRehForm", &m().ShpSat},
        {form->ShopGrid, "BilSatReh", "R01", "RehberRehForm", &m().ShpSat},
        {form->ShopGrid, "DigerReh", "R02", "RehberRehForm", &m().ShpSat},
        {form->ShopGrid, "Sofor", "S01", "SoforRehForm", &m().ShpSat},
        {form->ShopGrid, "Otel", "O01", "OtelRehForm", &m().ShpSat},
        {form->ShopGrid, "MusTurop", "TUI", "TuropRehForm", &m().ShpSat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grid->objectName().toStdString()) + "." + c.field);
        select(c.grid, c.field);
        shown.clear();
        // The runner must exist before the click, because the lookup is modal and would otherwise
        // wait for the user.
        const auto runner = choose(QString::fromLatin1(c.key));
        if (c.grid == form->ShpMagGrid)
            form->ShpMagGridEditButtonClick();
        else
            form->ShopGridEditButtonClick();
        EXPECT_EQ(shown.join(','), QString::fromLatin1(c.dialog));
        EXPECT_EQ(c.rows->state(), db::DataSetState::Edit);
        EXPECT_EQ(c.rows->field(QString::fromLatin1(c.field)).asString(), QString::fromLatin1(c.key));
        // The row is cancelled so the next case starts from the stored row.
        c.rows->cancel();
    }
    // The hotels of the group's region only, with the company's region rule.
    select(form->ShopGrid, "Otel");
    // O02 is in region KEM, so it is not offered to group A (ALN). The locate fails, the dialog is
    // rejected, and nothing is written.
    const auto runner = choose(QStringLiteral("O02"));
    form->ShopGridEditButtonClick();
    EXPECT_EQ(offered.join(','), QStringLiteral("O01"));
    EXPECT_EQ(m().ShpSat.state(), db::DataSetState::Browse);
}

// Only goods of store M01's contract seasons that cover the visit day and match the group's
// customer type YAB may be offered.
TEST_F(TurRezFormGrids, GoodsGroupLookupOffersTheStoresContractGoodsOnTheVisitDayAndTourType)
{
    exec(QStringLiteral("INSERT INTO ShopMal (Kodu, Tanimi) VALUES ('ALTIN', 'Altın')"));
    exec(QStringLiteral("INSERT INTO ShopMal (Kodu, Tanimi) VALUES ('LOKUM', 'Lokum')"));
    // Store M01: season 1 covers the visit day, season 2 ended before it; store M02 also sells LOKUM.
    exec(QStringLiteral("INSERT INTO MagKont (RecNo, Magaza, SezNo, BasTarih, BitTarih) VALUES (1, 'M01', '1', :D, :D)"));
    // Season 2's start and end dates both fall ten days before the visit, so it ended before the
    // visit day.
    exec(QStringLiteral("INSERT INTO MagKont (RecNo, Magaza, SezNo, BasTarih, BitTarih) VALUES (2, 'M01', '2', :D, :D)"),
         tourtest::kDayA.addDays(-10));
    exec(QStringLiteral("INSERT INTO MagKont (RecNo, Magaza, SezNo, BasTarih, BitTarih) VALUES (3, 'M02', '1', :D, :D)"));
    for (const char* row : {"('M01', '1', 1, 'YAB', 'DERI')", "('M01', '1', 2, 'YAB', 'ALTIN')",
                            "('M01', '1', 3, 'YRL', 'HALI')", "('M01', '2', 1, 'YAB', 'HALI')",
                            "('M02', '1', 1, 'YAB', 'LOKUM')"})
        exec(QStringLiteral("INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu) VALUES ") +
             QString::fromLatin1(row));
    // The seed has sales for visit 1, so the goods are looked up for store M01.
    openGroupA();   // visit 1 of store M01 is current
    select(form->ShopGrid, "MalGrup");
    {
        const auto runner = choose(QStringLiteral("ALTIN"));
        form->ShopGridEditButtonClick();
    }
    // The order of the offered goods is not part of the rule, so the list is sorted before
    // comparing.
    offered.sort();
    // Season 1's YRL row (HALI), season 2's HALI and M02's LOKUM are all left out.
    EXPECT_EQ(offered.join(','), QStringLiteral("ALTIN,DERI"));
    EXPECT_EQ(m().ShpSat.field(QStringLiteral("MalGrup")).asString(), QStringLiteral("ALTIN"));
    m().ShpSat.cancel();
    // A store value that would end the text is only a value.
    exec(QStringLiteral("update ShpMag set Magaza = 'M0''1' where Sira = 1 and Tarih = :D"));
    openGroupA();
    const auto runner = choose(QStringLiteral("DERI"));
    form->ShopGridEditButtonClick();
    // Empty rather than the earlier ALTIN,DERI, which shows a lookup did open and offered nothing.
    EXPECT_EQ(offered.join(','), QString());
}

// KomTut opens the commission details dialog; the runner rejects it because it is not a lookup.
// Afterwards the credit commission set is left open.
TEST_F(TurRezFormGrids, CommissionDetailsAndCustomerLookupFromTheSalesGrid)
{
    openGroupA();
    select(form->ShopGrid, "KomTut");
    {
        const auto runner = choose(QString());
        form->ShopGridEditButtonClick();
    }
    EXPECT_EQ(shown.join(','), QStringLiteral("tour::forms::TKomDtyForm"));
    EXPECT_TRUE(m().ShpSatKrdKom.isActive());

    // Without a back-office database the customer lookup only warns.
    select(form->ShopGrid, "MusAdi");
    shown.clear();
    // Clears the back-office database name so the customer lookup has none to use.
    dm.TavlonDBName.clear();
    {
        const auto runner = choose(QString());
        form->ShopGridEditButtonClick();
    }
    // No dialog opened, and the one warning below explains why.
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts().at(0),
              QStringLiteral("Tavlon Entegrasyonu olmadığı için Tavlon Müşterilerini göremezsiniz."));
    EXPECT_EQ(m().ShpSat.state(), db::DataSetState::Browse);

    dm.TavlonDBName = QStringLiteral("TAVLON");
    {
        const auto runner = choose(QString());
        form->ShopGridEditButtonClick();
    }
    // shown was cleared before the first attempt and stayed empty, so it now holds only this
    // dialog.
    EXPECT_EQ(shown.join(','), QStringLiteral("tour::forms::TMusRehTavForm"));
    // Still one message: with the database set, no warning is added.
    EXPECT_EQ(messages.texts().size(), 1u);
}

// The edit button of the store summary opens a dialog only on KomTop. The dialog's title names the
// store, and the store commission set is open only while the dialog runs.
TEST_F(TurRezFormGrids, StoreCommissionDetailsOnlyFromTheCommissionColumnOfTheStoreSummary)
{
    openGroupA();
    ASSERT_FALSE(m().Magicm.isEmpty());
    QString caption;
    platform::ui::ScopedModalRunner runner([&](QDialog& d) {
        caption = d.windowTitle();
        EXPECT_TRUE(m().MgzSatKom.isActive());
        return int(QDialog::Rejected);
    });
    select(form->MgzIcmGrid, "CiroTop");
    form->MgzIcmGridEditButtonClick();
    // CiroTop opened no dialog, so the runner never set caption.
    EXPECT_TRUE(caption.isEmpty());
    select(form->MgzIcmGrid, "KomTop");
    form->MgzIcmGridEditButtonClick();
    EXPECT_EQ(caption, QStringLiteral("%1 Mağazası İçin Komisyon Detayları ")
                           .arg(m().Magicm.field(QStringLiteral("MagazaTanim")).asString()));
    // The store commission set is closed again after the dialog.
    EXPECT_FALSE(m().MgzSatKom.isActive());
}

// F2 only reaches the grid while the form is shown, active and holds focus on the table, so all
// three are set first.
TEST_F(TurRezFormGrids, F2OnAGridOpensItsLookup)
{
    openGroupA();
    form->show();
    QApplication::setActiveWindow(form.get());
    form->ShpMagGrid->table()->setFocus();
    select(form->ShpMagGrid, "Rehber");
    const auto runner = choose(QStringLiteral("R02"));
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(form->ShpMagGrid->table(), &f2);
    EXPECT_EQ(shown.join(','), QStringLiteral("RehberRehForm"));
    EXPECT_EQ(m().ShpMag.field(QStringLiteral("Rehber")).asString(), QStringLiteral("R02"));
    m().ShpMag.cancel();
    form->hide();
}

// A full return (return equal to the turnover, and nonzero) colours the row red, any other nonzero
// return yellow, and no return leaves the row without colour.
TEST_F(TurRezFormGrids, ReturnedSalesAndStoresAreColouredByExactComparison)
{
    openGroupA();
    const struct {
        double ciro, iade;
        QColor colour;
    } cases[] = {
        {100, 100, QColor(Qt::red)},
        {100, 40, QColor(Qt::yellow)},
        {100, 0, QColor()},
        {0, 0, QColor()},
        {100, 100 + 1e-9, QColor(Qt::yellow)},   // exact comparison: a hair's difference is a partial return
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ciro << "/" << c.iade);
        db::DataSet& sale = m().ShpSat;
        sale.edit();
        sale.field(QStringLiteral("CiroTut")).setValue(c.ciro);
        sale.field(QStringLiteral("CiroiadeTut")).setValue(c.iade);
        // Every column of the row, the shaded ones included.
        const QColor shaded = c.colour.isValid() ? c.colour : tour::forms::kSaltOkunurRenk;
        EXPECT_EQ(cell(form->ShopGrid, "MalGrup").data(Qt::BackgroundRole).value<QColor>(), c.colour);
        EXPECT_EQ(cell(form->ShopGrid, "KomTut").data(Qt::BackgroundRole).value<QColor>(), shaded);
        sale.cancel();

        // The store summary is posted rather than cancelled. Each case therefore overwrites the
        // previous one's values, and the colour comes from the stored row.
        db::DataSet& store = m().Magicm;
        store.edit();
        store.field(QStringLiteral("CiroTop")).setValue(c.ciro);
        store.field(QStringLiteral("CiroiadeTut")).setValue(c.iade);
        store.post();
        // Magaza on the store summary is a read-only column, so with no return it shows the
        // shading colour.
        EXPECT_EQ(cell(form->MgzIcmGrid, "Magaza").data(Qt::BackgroundRole).value<QColor>(), shaded);
    }
}

// The special characters in Aciklama make the export escape its text; a raw '<' or '&' would stop
// the XML reader below.
TEST_F(TurRezFormGrids, ExportWritesEverySaleAsAnHtmlTable)
{
    exec(QStringLiteral("update ShpSat set Aciklama = 'a < b & \"c\"' where Sira = 2 and Tarih = :D"));
    openGroupA();
    form->ShopGrid->setFilterText(form->ShopGrid->gridModel()->columnOf(QStringLiteral("MalGrup")),
                                  QStringLiteral("HALI"));   // a filter shown in the grid does not limit it
    testsupport::TempDir dir;
    platform::ui::FileDialogOptions asked;
    platform::ui::ScopedFileDialogHook hook([&](const platform::ui::FileDialogOptions& o, QWidget*) {
        asked = o;
        // The file name is given without an extension; the export is then read back as
        // satislar.xls.
        return dir.file(QStringLiteral("satislar"));
    });
    form->ExcelButClick();
    EXPECT_EQ(asked.mode, platform::ui::FileDialogOptions::Mode::Save);
    EXPECT_EQ(asked.filter, QStringLiteral("Excel Dosyası (*.Xls)|*.xls"));

    QFile file(dir.file(QStringLiteral("satislar.xls")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is read as XML, so the export must be well formed and not merely readable as HTML.
    QXmlStreamReader xml(&file);
    QList<QStringList> rows;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A tr starts a new row. A td or th adds its whole text to the current row, including the
        // text inside child elements.
        if (xml.name() == QLatin1String("tr"))
            rows.append(QStringList());
        else if (xml.name() == QLatin1String("td") || xml.name() == QLatin1String("th"))
            rows.last() << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Despite the HALI filter, both sales are exported, DERI included.
    ASSERT_EQ(rows.size(), 3);   // titles and the two sales of visit 1
    const db::GridModel* model = form->ShopGrid->gridModel();
    const int malGrup = model->columnOf(QStringLiteral("MalGrup"));
    // The title row has one cell per model column, hidden ones included.
    EXPECT_EQ(rows[0].size(), model->columnCount());
    EXPECT_EQ(rows[0][malGrup], QStringLiteral("Mal / Grubu Kodu"));   // the line break is a <br/>
    EXPECT_EQ(rows[1][malGrup], QStringLiteral("HALI"));
    EXPECT_EQ(rows[2][malGrup], QStringLiteral("DERI"));
    EXPECT_EQ(rows[2][model->columnOf(QStringLiteral("Aciklama"))], QStringLiteral("a < b & \"c\""));
    // An unticked check box is exported as the word "Hayır", not as the stored 'N'.
    EXPECT_EQ(rows[1][model->columnOf(QStringLiteral("ManuelKomisyon"))], QStringLiteral("Hayır"));

    // A cancelled dialog writes nothing.
    QFile::remove(file.fileName());
    // An empty file name from the dialog counts as cancelled.
    platform::ui::ScopedFileDialogHook cancel([](const platform::ui::FileDialogOptions&, QWidget*) { return QString(); });
    form->ExcelButClick();
    EXPECT_FALSE(QFile::exists(file.fileName()));
}

// Seeds a contract for M01 and the EUR currency, and gives the sales EUR turnover. The form is
// built again afterwards because it reads the currencies when it is built.
TEST_F(TurRezFormGrids, LeavingTheGridsPostsTheirRow)
{
    exec(QStringLiteral("INSERT INTO MagKont (RecNo, Magaza, SezNo, BasTarih, BitTarih) VALUES (1, 'M01', '1', :D, :D)"));
    exec(QStringLiteral("INSERT INTO DovCins (Doviz, Text) VALUES ('EUR', 'Euro')"));
    exec(QStringLiteral("UPDATE ShpSat SET CiroDov = 'EUR'"));
    form = std::make_unique<tour::TTurRezForm>();   // reads the currencies
    showScreen();
    openGroupA();
    db::DataSet& visit = m().ShpMag;
    const struct {
        QWidget* next;
        bool posted;
    } visitCases[] = {{form->MagSilBut, false}, {form->Cikis, false}, {form->ShopYeni, true}};
    for (const auto& c : visitCases) {
        SCOPED_TRACE(c.next->objectName().toStdString());
        visit.edit();
        visit.field(QStringLiteral("Aciklama")).setAsString(c.next->objectName());
        // The control that receives focus is passed in, and the grid decides from it whether to
        // post.
        form->ShpMagGridExit(c.next);
        EXPECT_EQ(visit.state() == db::DataSetState::Browse, c.posted);
        // An edit that was not posted is cancelled, so the next case starts a fresh edit.
        if (!c.posted)
            visit.cancel();
    }
    // Only the ShopYeni case posted, so its text is the one stored.
    EXPECT_EQ(scalar(QStringLiteral("select Aciklama from ShpMag where Sira = 1 and Tarih = :D")).toString(),
              QStringLiteral("ShopYeni"));

    db::DataSet& sale = m().ShpSat;
    // Setting the warned flag first shows that leaving the sales grid resets it.
    m().IadeKrediUyarildi = true;
    sale.edit();
    sale.field(QStringLiteral("Aciklama")).setAsString(QStringLiteral("çıkışta"));
    form->ShopGridExit();
    EXPECT_EQ(sale.state(), db::DataSetState::Browse);
    EXPECT_FALSE(m().IadeKrediUyarildi);
    EXPECT_EQ(scalar(QStringLiteral("select Aciklama from ShpSat where Sira = 1 and Tarih = :D")).toString(),
              QStringLiteral("çıkışta"));
}

// Focus moving between controls of the form counts as leaving the grid. The delete button is the
// exception, and focus going to another window does not count.
TEST_F(TurRezFormGrids, FocusMovingToAnotherControlOfTheFormIsTheGridsExit)
{
    exec(QStringLiteral("INSERT INTO MagKont (RecNo, Magaza, SezNo, BasTarih, BitTarih) VALUES (1, 'M01', '1', :D, :D)"));
    openGroupA();
    form->show();
    QApplication::setActiveWindow(form.get());
    db::DataSet& visit = m().ShpMag;
    QTableView* visits = form->ShpMagGrid->table();
    visits->setFocus();
    ASSERT_TRUE(visits->hasFocus());
    visit.edit();
    // The delete button keeps the edit, so the row is still in Edit afterwards.
    form->MagSilBut->setFocus();   // the delete button keeps the edit for itself
    EXPECT_EQ(visit.state(), db::DataSetState::Edit);
    visits->setFocus();
    // A separate top-level dialog takes focus without being part of the form.
    QDialog other;
    other.show();
    QApplication::setActiveWindow(&other);
    other.setFocus();   // another window: no exit
    ASSERT_EQ(QApplication::focusWidget(), &other);
    EXPECT_EQ(visit.state(), db::DataSetState::Edit);
    other.hide();
    QApplication::setActiveWindow(form.get());
    visits->setFocus();
    // Moving focus from the visits grid to the sales grid posts the visit row.
    form->ShopGrid->table()->setFocus();
    EXPECT_EQ(visit.state(), db::DataSetState::Browse);
    form->hide();
}

// The status bar labels follow the current visit: visit 1 (Halı Sarayı, 12 adults), then visit 2
// (Deri Dünyası, 8 adults).
TEST_F(TurRezFormGrids, StatusBarShowsTheCurrentVisit)
{
    openGroupA();
    EXPECT_EQ(form->MagazaAdi->text(), QStringLiteral("Halı Sarayı"));
    EXPECT_EQ(form->GirYet->text(), QStringLiteral("12"));
    m().ShpMag.next();
    EXPECT_EQ(form->MagazaAdi->text(), QStringLiteral("Deri Dünyası"));
    EXPECT_EQ(form->GirYet->text(), QStringLiteral("8"));
    // Visit 2 has no children, and the label shows nothing rather than a zero.
    EXPECT_EQ(form->GirCoc->text(), QString());
}

} // namespace
