// The calculation error list and the data module's error-list writer.
#include "tour/TourDbFixture.h"
#include "tour/forms/HesapErrList.h"
#include "core/ErrorListFormFixture.h"
#include "core/ErrorListReport.h"
#include "tour/dm/TurRezDM.h"

#include "core/PreviewerForm.h"
#include "core/PreviewerShow.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/report/ReportViewer.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/ModalDialog.h"
#include "support/ScreenCheck.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <memory>
#include <stdexcept>

using tour::HesapHatasi;
using tour::TDMtr;
using tour::THesapErrListForm;

namespace tourtest {
namespace {

using errorlisttest::pageTexts;

// Builds an error row that differs from the others only in its tour, "T<i>", and its description,
// "Hata <i>". The region ALN, store M01, goods group HALI and guide R01 are the same in every row,
// so the print test can count them: ten rows give ten "ALN".
HesapHatasi numbered(int i)
{
    return {QStringLiteral("T%1").arg(i), kDayA, QStringLiteral("ALN"), QStringLiteral("SUN"), QStringLiteral("YAB"),
            QStringLiteral("Hata %1").arg(i), QStringLiteral("M01"), QStringLiteral("HALI"), QStringLiteral("R01")};
}

// Besides the database, this fixture gets from its bases the list under test as `form`, the
// separate list `errors` and the `column` reader that the tests use.
class HesapErrList : public TourDb, protected errorlisttest::ErrorListUnderTest<THesapErrListForm> {
protected:
    // Opens group A with visit 1 and its second sale (goods group DERI) current.
    void openVisitWithSale(TDMtr& m)
    {
        // Only group A's KAP heads of kDayA are read. The date parameter is set after the SQL and
        // before any dataset opens.
        m.ShpBas.setSql(QStringLiteral("Select * From ShpBas Where Tur='KAP' and Tarih=:Tarih"));
        m.ShpBas.setParam(QStringLiteral("Tarih"), kDayA);
        for (db::DataSet* d : {&m.ShpBas, &m.ShpMag, &m.ShpSat})
            d->open();
        // Visit 1 has two sales, so moving to the last one makes sale 2 (DERI) current.
        m.ShpSat.last();
    }
};

TEST_F(HesapErrList, WindowAsDesignedAndReadyForRows)
{
    // The global pointer names the fixture's form while it lives. FreedFormLeavesNoGlobalList
    // checks that it is cleared again.
    EXPECT_EQ(tour::HesapErrListForm, form.get());
    EXPECT_EQ(form->objectName(), QStringLiteral("HesapErrListForm"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Hata Listesi"));
    EXPECT_EQ(form->size(), QSize(1012, 583));
    EXPECT_EQ(form->Yazdir->text(), QStringLiteral("&Yazdır"));
    EXPECT_EQ(form->Cikis->text(), QStringLiteral("&Çıkış"));
    // The memory table is open and empty before any row arrives, so append can write at once.
    EXPECT_TRUE(form->MemHataList().isActive());
    EXPECT_EQ(form->MemHataList().recordCount(), 0);

    // The captions keep their trailing spaces as designed. There are eight columns, Açıklama is
    // the last, and no column is given to the region.
    auto* model = qobject_cast<db::GridModel*>(form->grid()->model());
    ASSERT_NE(model, nullptr);
    QStringList captions;
    for (int c = 0; c < model->columnCount(); ++c)
        captions << model->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions, (QStringList{"Tur ", "Tarih ", "Turop ", "Tur Tipi", "Mağaza", "Mal Grubu", "Rehber ",
                                     "Açıklama"}))
        << "the grid leaves the region out";
}

TEST_F(HesapErrList, ListNeverShownBuildsNoGridYetKeepsItsRowsAndItsShowingShowsThem)
{
    for (int i = 1; i <= 3; ++i)
        form->append(numbered(i));
    // Rows appended before the first showing go only into the memory table, so no grid widget
    // exists yet.
    EXPECT_EQ(form->HataGrid, nullptr);
    EXPECT_EQ(form->findChild<QTableView*>(), nullptr) << "a list only collecting rows has no grid";
    EXPECT_EQ(column(QStringLiteral("Aciklama")), (QStringList{"Hata 1", "Hata 2", "Hata 3"}));
    // `value(0)` gives an empty page if nothing was laid out, so a missing row fails the check
    // instead of indexing out of range.
    const QStringList printed = pageTexts(core::errorListReport(form->MemHataList(), kDayA).pages.value(0));
    EXPECT_TRUE(printed.contains(QStringLiteral("Hata 3"))) << "the rows print without the grid";

    form->show();
    ASSERT_NE(form->HataGrid, nullptr);
    EXPECT_TRUE(form->HataGrid->isVisible());
    // The grid is built at the first showing with focus and interactive column widths, below the
    // button panel.
    EXPECT_EQ(form->focusWidget(), form->HataGrid);
    EXPECT_EQ(form->HataGrid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    EXPECT_GT(form->HataGrid->y(), form->Yazdir->parentWidget()->y()) << "the grid stands under the buttons";
    const QAbstractItemModel* model = form->HataGrid->model();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 3);
    QStringList shown;
    for (int r = 0; r < model->rowCount(); ++r)
        shown << model->index(r, model->columnCount() - 1).data().toString();
    EXPECT_EQ(shown, (QStringList{"Hata 1", "Hata 2", "Hata 3"}));

    form->append(numbered(4));
    // The model's row count grows from 3 to 4 without a new showing, so the grid follows the
    // memory table while it is visible.
    EXPECT_EQ(model->rowCount(), 4) << "rows appended while shown appear in the grid";
}

// The date has no designed width; its column shows a whole date ("15/06/2…" was one cut in 64 pixels), as the
// grid measures its cells, while the designed columns keep their widths.
TEST_F(HesapErrList, TheDateStandsWholeInItsColumn)
{
    // One row is needed, or the date cell would be empty and the width comparison would prove
    // nothing.
    form->append(numbered(1));
    form->show();
    QTableView* grid = form->HataGrid;
    const auto* model = static_cast<const db::GridModel*>(grid->model());
    const int tarih = model->columnOf(QStringLiteral("Tarih"));
    ASSERT_FALSE(model->index(0, tarih).data().toString().isEmpty());
    // The cast calls the public QAbstractItemView declaration of sizeHintForColumn. Virtual
    // dispatch still reaches the table's own measurement.
    EXPECT_GE(grid->columnWidth(tarih), static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(tarih));
    // These two columns keep their designed widths, 79 and 200, while the date column is measured.
    EXPECT_EQ(grid->columnWidth(model->columnOf(QStringLiteral("Turop"))), 79);
    EXPECT_EQ(grid->columnWidth(model->columnOf(QStringLiteral("Aciklama"))), 200);
    testsupport::saveScreenshot(*form, QStringLiteral("HesapErrListForm"));
}

TEST_F(HesapErrList, FreedFormLeavesNoGlobalList)
{
    // Destroying the form clears the global pointer that the data module writes to when it has no
    // list of its own.
    form.reset();
    EXPECT_EQ(tour::HesapErrListForm, nullptr);
    TDMtr m(host);
    m.HataListesiModu = true;
    // With list mode on and neither a given list nor a global one, the writer throws
    // std::logic_error.
    EXPECT_THROW(m.HataListesineEkle(QStringLiteral("x"), false), std::logic_error)
        << "no list to write to is an error, not a crash";
}

TEST_F(HesapErrList, WriterTakesTheVisitOrTheSaleItConcerns)
{
    // This data module is built without a list, so its rows go to the fixture's form through the
    // global pointer.
    TDMtr m(host);   // writes to the global list, as in the import's recalculation
    m.HataListesiModu = true;
    openVisitWithSale(m);
    // The second argument chooses the row kind. `false` writes a visit row without a goods group,
    // and `true` takes the current sale's group, DERI here.
    m.HataListesineEkle(QStringLiteral("Satış olmayan mağaza turları için rehber girmelisiniz!"), false);
    m.HataListesineEkle(QStringLiteral("Satış hatası"), true);

    db::MemTable& t = form->MemHataList();
    ASSERT_EQ(t.recordCount(), 2);
    // Rows come back in the order they were written: the visit row first, then the sale row.
    t.first();
    EXPECT_EQ(t.field(QStringLiteral("Tur")).asString(), QStringLiteral("KAP"));
    EXPECT_EQ(t.field(QStringLiteral("Tarih")).asDateTime(), kDayA);
    EXPECT_EQ(t.field(QStringLiteral("Bolge")).asString(), QStringLiteral("ALN"));
    EXPECT_EQ(t.field(QStringLiteral("Turop")).asString(), QStringLiteral("SUN"));
    EXPECT_EQ(t.field(QStringLiteral("MusTipi")).asString(), QStringLiteral("YAB"));
    EXPECT_EQ(t.field(QStringLiteral("Magaza")).asString(), QStringLiteral("M01"));
    EXPECT_EQ(t.field(QStringLiteral("Rehber")).asString(), QStringLiteral("R01"));
    EXPECT_EQ(t.field(QStringLiteral("MalGrup")).asString(), QString()) << "a visit's row has no goods group, even with a sale current";
    EXPECT_EQ(t.field(QStringLiteral("Aciklama")).asString(),
              QStringLiteral("Satış olmayan mağaza turları için rehber girmelisiniz!"));
    t.next();
    EXPECT_EQ(t.field(QStringLiteral("MalGrup")).asString(), QStringLiteral("DERI"));
    EXPECT_EQ(t.field(QStringLiteral("Aciklama")).asString(), QStringLiteral("Satış hatası"));
}

TEST_F(HesapErrList, WriterPrefersTheListItWasGiven)
{
    // A module given a list writes there even though HataListesiModu is not set here. The global
    // form's table stays at zero rows.
    TDMtr m(host, &errors);
    openVisitWithSale(m);
    m.ShpMag.next();   // visit 2: store M02, guide R02, sale 3 (HALI)
    m.HataListesineEkle(QStringLiteral("a"), true);
    ASSERT_EQ(errors.rows.size(), 1u);
    EXPECT_EQ(errors.rows[0].Magaza, QStringLiteral("M02"));
    EXPECT_EQ(errors.rows[0].Rehber, QStringLiteral("R02"));
    EXPECT_EQ(errors.rows[0].MalGrup, QStringLiteral("HALI"));
    EXPECT_EQ(form->MemHataList().recordCount(), 0);
}

TEST_F(HesapErrList, RowsKeepTheirOrderAndFieldSizes)
{
    // Each value is longer than its field: Tur has 8 characters, MalGrup 17 and Aciklama 250.
    // Appending cuts them to 6, 15 and 200.
    HesapHatasi longRow = numbered(1);
    longRow.Tur = QStringLiteral("ABCDEFGH");
    longRow.MalGrup = QStringLiteral("0123456789ABCDEFG");
    longRow.Aciklama = QString(250, QLatin1Char('x'));
    form->append(longRow);
    for (int i = 2; i <= 3; ++i)
        form->append(numbered(i));
    EXPECT_EQ(column(QStringLiteral("Tur")), (QStringList{"ABCDEF", "T2", "T3"}));
    form->MemHataList().first();
    EXPECT_EQ(form->MemHataList().field(QStringLiteral("MalGrup")).asString().size(), 15);
    EXPECT_EQ(form->MemHataList().field(QStringLiteral("Aciklama")).asString().size(), 200);
}

TEST_F(HesapErrList, TenRowsPrintAsTenDetailLinesInOrder)
{
    for (int i = 1; i <= 10; ++i)
        form->append(numbered(i));
    // Ten rows with the report time 09:30 of kDayA fit on one page.
    const report::LaidOutReport printed = core::errorListReport(form->MemHataList(), QDateTime(kDayA.date(), QTime(9, 30)));
    ASSERT_EQ(printed.pages.size(), 1);
    const QStringList texts = pageTexts(printed.pages[0]);
    EXPECT_TRUE(texts.contains(QStringLiteral("HATA LİSTESİ")));
    // indexOf gives -1 for a missing text. Starting from -1 and requiring each index to be greater
    // catches both a missing row and a row out of order.
    int previous = -1;
    for (int i = 1; i <= 10; ++i) {
        const int at = texts.indexOf(QStringLiteral("Hata %1").arg(i));
        EXPECT_GT(at, previous) << "row " << i;
        previous = at;
    }
    EXPECT_EQ(texts.count(QStringLiteral("ALN")), 10) << "the region is printed";
    EXPECT_EQ(texts.count(QStringLiteral("M01")), 0) << "the store is not";
    EXPECT_EQ(texts.count(QStringLiteral("HALI")), 0) << "nor the goods group";
}

TEST_F(HesapErrList, PrintOpensThePreviewerAndExitClosesTheWindow)
{
    form->append(numbered(1));
    // The previewer is registered so that printing opens a TmyPrintPreview. It is unregistered
    // only after the runner's block has closed.
    core::registerReportPreviewer();
    int previews = 0;
    QStringList shown;
    {
        platform::ui::ScopedModalRunner runner([&](QDialog& dialog) {
            // Any other modal dialog is also rejected but is not counted, so `previews` counts
            // only previews.
            if (auto* preview = qobject_cast<core::TmyPrintPreview*>(&dialog)) {
                ++previews;
                shown = pageTexts(preview->viewer()->report().pages.value(0));
            }
            return int(QDialog::Rejected);
        });
        form->Yazdir->click();
    }
    core::unregisterReportPreviewer();
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(shown.contains(QStringLiteral("Hata 1")));

    form->show();
    // Exit hides the window and writes its FormSet entry under the HesapErrListForm section.
    form->Cikis->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(settings->readString(QStringLiteral("HesapErrListForm"), QStringLiteral("FormSet"), QString()).isEmpty());
}

} // namespace
} // namespace tourtest
