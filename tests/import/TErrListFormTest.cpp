/*
 * Tests the error list form against a fixture that supplies the form, the column reader and the
 * settings store. The checks cover the window's layout, AddError appending rows in order and
 * cutting each field to its size, and Escape closing the window while the base form writes its
 * place to the settings. The last test prints 150 errors and catches the preview dialog with a
 * modal runner instead of a user. It checks that every laid-out page has the title, the page label
 * and its own number.
 */
#include "core/ErrorListFormFixture.h"
#include "core/PreviewerForm.h"
#include "core/PreviewerShow.h"
#include "import/TErrListForm.h"
#include "core/ErrorListReport.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/report/ReportViewer.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/ModalDialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>
#include <memory>

using import::TErrListForm;

namespace {

// A midnight date; the second error uses the next day, so its Tarih proves which row was read.
const QDateTime kDay(QDate(2026, 5, 10), QTime(0, 0));

class ErrListFormTest : public ::testing::Test, protected errorlisttest::ErrorListUnderTest<TErrListForm> {};

using errorlisttest::pageTexts;

TEST_F(ErrListFormTest, WindowAsDesigned)
{
    EXPECT_EQ(form->objectName(), QStringLiteral("ErrListForm"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Hata Listesi"));
    EXPECT_TRUE(form->isScreenCentred());
    EXPECT_FALSE(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form->Yazdir->text(), QStringLiteral("&Yazdır"));
    EXPECT_EQ(form->Cikis->text(), QStringLiteral("&Çıkış"));
    QTableView* grid = form->grid();
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);

    QStringList captions;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        captions << grid->model()->headerData(c, Qt::Horizontal).toString();
    // The comparison is exact, so the trailing blank on every caption but the last is part of the
    // design.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Tur "), QStringLiteral("Tarih "), QStringLiteral("Bolge "),
                                     QStringLiteral("Turop "), QStringLiteral("MusTipi "), QStringLiteral("Açıklama")}));
    EXPECT_EQ(grid->horizontalHeader()->palette().color(QPalette::ButtonText), QColor(0x80, 0, 0));
}

TEST_F(ErrListFormTest, ErrorsKeepTheirOrderAndTheFieldSizes)
{
    EXPECT_FALSE(form->HasErrors());
    EXPECT_EQ(form->errorCount(), 0);
    form->AddError(QStringLiteral("T1"), QStringLiteral("ANT"), kDay, QStringLiteral("OP1"), QStringLiteral("YAB"),
                   QStringLiteral("Bu tur kaydı mevcut."));
    EXPECT_TRUE(form->HasErrors());
    // Worked cut: "TURKODU9" becomes "TURKOD" (6), "ANTALYA" becomes "ANT" (3), "OPERATOR" becomes
    // "OPERAT" and "YABANCI" becomes "YABANC" (6 each), and the 250-character text is kept to 200.
    form->AddError(QStringLiteral("TURKODU9"), QStringLiteral("ANTALYA"), kDay.addDays(1), QStringLiteral("OPERATOR"),
                   QStringLiteral("YABANCI"), QString(250, QLatin1Char('x')));
    EXPECT_EQ(form->errorCount(), 2);
    EXPECT_EQ(column(QStringLiteral("Tur")), (QStringList{QStringLiteral("T1"), QStringLiteral("TURKOD")}));
    EXPECT_EQ(column(QStringLiteral("Bolge")), (QStringList{QStringLiteral("ANT"), QStringLiteral("ANT")}));
    EXPECT_EQ(column(QStringLiteral("Turop")), (QStringList{QStringLiteral("OP1"), QStringLiteral("OPERAT")}));
    EXPECT_EQ(column(QStringLiteral("MusTipi")), (QStringList{QStringLiteral("YAB"), QStringLiteral("YABANC")}));
    EXPECT_EQ(column(QStringLiteral("Aciklama"))[1].size(), 200);
    // Tarih is read from the table rather than the text column so the date value itself is
    // compared; last() moves to the second error.
    db::MemTable& t = form->MemHataList();
    t.last();
    EXPECT_EQ(t.field(QStringLiteral("Tarih")).asDateTime(), kDay.addDays(1));
}

TEST_F(ErrListFormTest, EscapePressesExitAndClosesTheWindow)
{
    form->AddError(QStringLiteral("T1"), QStringLiteral("ANT"), kDay, QStringLiteral("OP1"), QStringLiteral("YAB"),
                   QStringLiteral("Bu tur kaydı mevcut."));
    form->show();
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->focusWidget(), form->HataGrid) << "the grid has the focus when the window opens";
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &esc);
    EXPECT_FALSE(form->isVisible());
    // The empty default means any non-empty text proves that something was written under this
    // section and key when the window closed.
    EXPECT_TRUE(settings->readString(QStringLiteral("ErrListForm"), QStringLiteral("FormSet"), QString()).size() > 0)
        << "the base form keeps the window's place";
}

TEST_F(ErrListFormTest, PrintOpensTheReportInThePreviewerWithNumberedPages)
{
    // 150 rows make several pages.
    for (int i = 1; i <= 150; ++i)
        form->AddError(QStringLiteral("T%1").arg(i), QStringLiteral("ANT"), kDay, QStringLiteral("OP1"),
                       QStringLiteral("YAB"), QStringLiteral("Hata %1").arg(i));
    // The registration routes the Yazdir button's report to the preview dialog; it is undone once
    // the runner's scope has closed.
    core::registerReportPreviewer();
    report::LaidOutReport previewed;
    int previews = 0;
    {
        // The runner answers each modal dialog in place of a user, and the inner braces end it
        // right after the click. Returning Rejected closes the preview.
        platform::ui::ScopedModalRunner runner([&](QDialog& dialog) {
            auto* preview = qobject_cast<core::TmyPrintPreview*>(&dialog);
            EXPECT_NE(preview, nullptr) << dialog.metaObject()->className();
            if (preview) {
                ++previews;
                // The laid-out report is copied before the dialog is gone, so the pages can be
                // checked afterwards.
                previewed = preview->viewer()->report();
            }
            return int(QDialog::Rejected);
        });
        form->Yazdir->click();
    }
    core::unregisterReportPreviewer();

    ASSERT_EQ(previews, 1);
    ASSERT_GE(previewed.pages.size(), 2);
    for (int p = 0; p < previewed.pages.size(); ++p) {
        const QStringList texts = pageTexts(previewed.pages[p]);
        EXPECT_TRUE(texts.contains(QStringLiteral("HATA LİSTESİ")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Sayfa :")));
        // Page p of the list must show the number p + 1 beside the page label.
        EXPECT_TRUE(texts.contains(QString::number(p + 1))) << "page " << p + 1;
    }
    const QStringList first = pageTexts(previewed.pages[0]);
    EXPECT_LT(first.indexOf(QStringLiteral("Hata 1")), first.indexOf(QStringLiteral("Hata 2"))) << "rows in order";
    EXPECT_TRUE(pageTexts(previewed.pages.last()).contains(QStringLiteral("Hata 150")));
    // The 150 additions left row 150 current, and the same row must still be current after
    // printing.
    EXPECT_EQ(form->MemHataList().recNo(), 150) << "printing leaves the current row where it was";
}

} // namespace
