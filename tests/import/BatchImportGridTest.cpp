// The main form in batch mode: "Dosya Yükle" imports the batch into the grid, and a tour type chosen in the
// grid's tour-type column is written back to xImport as soon as its editor closes.
#include "BatchImportTestSupport.h"

#include "import/CodeControl.h"
#include "import/ImportTables.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/GridModel.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

using namespace batchtest;

namespace {

class BatchImportGrid : public BatchFormFixture {
protected:
    void SetUp() override
    {
        startForm(QStringLiteral("1001"), [this] {
            dm->MSConnection.execute(QStringLiteral("insert into ShopMusTip (Kodu, Tanimi) values ('YAB', 'Yabancı')"));
            dm->MSConnection.execute(QStringLiteral("insert into ShopMusTip (Kodu, Tanimi) values ('YER', 'Yerli')"));
            dm->MSConnection.execute(
                QStringLiteral("insert into ShopMusTip (Kodu, Tanimi) values ('KNG', 'Kongre ve Fuar Grubu')"));
        });
        addHeader(1001, 501, QStringLiteral("PAM01"), 1);
        addLine({9001, 501, QStringLiteral("M001")});
        addLine({9002, 501, QStringLiteral("M002")});
        form->show();
        form->btnImportFile->click();
        QApplication::processEvents();
    }

    int tourTypeColumn() { return form->importGridModel().columnOf(QStringLiteral("ShpMusTipKodu")); }

    // Opens the tour-type editor of grid row `row`, chooses `code` and closes the editor with `key`.
    void chooseTourType(int row, const QString& code, int key)
    {
        const QModelIndex index = form->ImpGRD->model()->index(row, tourTypeColumn());
        form->ImpGRD->setCurrentIndex(index);
        form->ImpGRD->edit(index);
        auto* combo = qobject_cast<QComboBox*>(form->ImpGRD->indexWidget(index));
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(combo->findData(code));
        ASSERT_GE(combo->currentIndex(), 0);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(combo, &press);
        QApplication::processEvents();
        ASSERT_EQ(form->ImpGRD->indexWidget(index), nullptr) << "the editor is still open";
    }

    QString storedTourType(int recId)
    {
        return shopQuery(QStringLiteral("select ShpMusTipKodu from xImport where UrunTurEntRec_Id = ")
                         + QString::number(recId))
            ->asString(QStringLiteral("ShpMusTipKodu"));
    }
};

TEST_F(BatchImportGrid, ImportButtonFillsTheGridInBatchMode)
{
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(form->ImpGRD->model()->rowCount(), 2);
    EXPECT_FALSE(form->ImpGRD->isColumnHidden(tourTypeColumn()));
    EXPECT_TRUE(form->btnCodeControl->isEnabled());
    EXPECT_FALSE(form->ShopKaydetBTN->isEnabled());
}

// The tour type is chosen in the rows' cells: the column fitted to the grid's width is wide enough for the
// longest name before any is chosen, so that a chosen name is not cut.
TEST_F(BatchImportGrid, TheTourTypeColumnHoldsTheLongestName)
{
    form->resize(900, 500);
    QApplication::processEvents();
    const int longest = form->ImpGRD->fontMetrics().horizontalAdvance(QStringLiteral("Kongre ve Fuar Grubu"));
    EXPECT_GT(form->ImpGRD->columnWidth(tourTypeColumn()), longest);
}

// On a screen too narrow for every column's title and values, the grid scrolls sideways: the tour-type column,
// which the user fills in this mode, stays reachable with the mouse.
TEST_F(BatchImportGrid, ColumnsWiderThanTheGridScrollSideways)
{
    form->resize(500, 500);
    QApplication::processEvents();
    QScrollBar* bar = form->ImpGRD->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_TRUE(bar->isVisible());
    bar->setValue(bar->maximum());
    const QRect cell = form->ImpGRD->visualRect(form->ImpGRD->model()->index(0, tourTypeColumn()));
    EXPECT_TRUE(form->ImpGRD->viewport()->rect().intersects(cell));
}

TEST_F(BatchImportGrid, ChosenTourTypeIsWrittenBackWhenTheEditorCloses)
{
    db::QueryDataSet& rows = form->qryImport();
    const int recId = rows.valueAt(0, rows.field(QStringLiteral("UrunTurEntRec_Id")).index()).toInt();
    chooseTourType(0, QStringLiteral("YER"), Qt::Key_Return);
    EXPECT_EQ(rows.state(), db::DataSetState::Browse);
    EXPECT_EQ(rows.currentRow(), 0);   // written without leaving the row
    EXPECT_EQ(storedTourType(recId), QStringLiteral("YER"));
    EXPECT_EQ(form->ImpGRD->model()->index(0, tourTypeColumn()).data(Qt::DisplayRole).toString(),
              QStringLiteral("YER"));

    // Re-reading the rows, as code control does, keeps the choice.
    rows.close();
    rows.open();
    EXPECT_EQ(rows.value(QStringLiteral("ShpMusTipKodu")).toString(), QStringLiteral("YER"));
}

TEST_F(BatchImportGrid, EscapeLeavesTheRowUnchanged)
{
    db::QueryDataSet& rows = form->qryImport();
    const int recId = rows.valueAt(1, rows.field(QStringLiteral("UrunTurEntRec_Id")).index()).toInt();
    chooseTourType(1, QStringLiteral("YAB"), Qt::Key_Escape);
    EXPECT_EQ(rows.state(), db::DataSetState::Browse);
    EXPECT_EQ(storedTourType(recId), QString());
}

// Code control asks this before it enables the save in batch mode.
TEST_F(BatchImportGrid, AllRowsHaveTourTypeStopsAtTheFirstRowWithout)
{
    db::QueryDataSet& rows = form->qryImport();
    chooseTourType(0, QStringLiteral("YAB"), Qt::Key_Return);
    EXPECT_FALSE(import::AllRowsHaveTourType(rows));
    EXPECT_EQ(rows.currentRow(), 1);
    chooseTourType(1, QStringLiteral("YER"), Qt::Key_Return);
    EXPECT_TRUE(import::AllRowsHaveTourType(rows));
    EXPECT_TRUE(rows.eof());
}

} // namespace
