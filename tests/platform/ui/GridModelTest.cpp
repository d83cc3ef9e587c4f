// The dataset grid model in a table view under the offscreen platform.
#include "platform/db/DbError.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/ui/GridModel.h"

#include <QTableView>
#include <gtest/gtest.h>

using namespace db;

namespace {

struct Grid : ::testing::Test {
    void SetUp() override
    {
        t.addField("Kod", FieldType::String, 5);
        t.addField("Adet", FieldType::Integer);
        t.addField("Not", FieldType::String, 10);
        t.open();
        for (int i = 1; i <= 3; ++i) {
            t.append();
            t["Kod"].setAsString(QStringLiteral("K%1").arg(i));
            t["Adet"].setAsInteger(i);
            t.post();
        }
        t.first();
        model = std::make_unique<GridModel>(t, QVector<GridColumn>{{"Kod", "Kod", 60, true, true},
                                                                   {"Adet", "Adet", 40, true, false},
                                                                   {"Not", "Açıklama", 80, false, false}});
        model->errorHandler = [this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                errors << QString::fromUtf8(ex.what());
            }
        };
        model->attach(&view);
    }
    int viewRow() const { return view.currentIndex().row(); }

    MemTable t;
    QTableView view;
    std::unique_ptr<GridModel> model;
    QStringList errors;
};

TEST_F(Grid, ShowsTheRowsAndColumnsAsDeclared)
{
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("Açıklama"));
    EXPECT_EQ(model->index(1, 0).data().toString(), "K2");
    EXPECT_EQ(model->index(2, 1).data(Qt::EditRole), 3);
    EXPECT_EQ(view.columnWidth(0), 60);
    EXPECT_TRUE(view.isColumnHidden(2));
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
}

TEST_F(Grid, AColumnWithAColourPaintsItsCellsOnly)
{
    QVector<GridColumn> columns{{"Kod", "Kod", 60, true, true}, {"Adet", "Adet", 40, true, true}};
    columns[0].color = QColor(240, 251, 255);
    GridModel painted(t, columns);
    EXPECT_EQ(painted.index(2, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(240, 251, 255));
    EXPECT_FALSE(painted.index(2, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(painted.index(2, 0).data().toString(), "K3");
}

TEST_F(Grid, ARowColourGoesOverTheColumnsColour)
{
    QVector<GridColumn> columns{{"Kod", "Kod", 60, true, true}, {"Adet", "Adet", 40}};
    columns[0].color = QColor(240, 251, 255);
    GridModel painted(t, columns);
    painted.rowColor = [](int row) { return row == 1 ? QColor(Qt::red) : QColor(); };
    EXPECT_EQ(painted.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(painted.index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(painted.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(240, 251, 255));
    EXPECT_FALSE(painted.index(0, 1).data(Qt::BackgroundRole).isValid());
}

TEST_F(Grid, ACheckBoxWithBothValuesIsTickedAndClearedByTheUser)
{
    GridColumn shown{"Not", "Gösterilen", 40};
    shown.editor = ColumnEditor::CheckBox;
    shown.checkedValue = QStringLiteral("Y");
    GridColumn ticked = shown;
    ticked.uncheckedValue = QStringLiteral("N");
    GridModel boxes(t, {shown, ticked});
    // Without the cleared value the column only shows its state, as words.
    EXPECT_FALSE(boxes.flags(boxes.index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(boxes.index(0, 0).data().toString(), QStringLiteral("Hayır"));
    EXPECT_TRUE(boxes.flags(boxes.index(0, 1)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(boxes.flags(boxes.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(boxes.index(0, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_FALSE(boxes.index(0, 1).data().isValid());   // the box alone is drawn
    ASSERT_TRUE(boxes.setData(boxes.index(0, 1), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(t["Not"].asString(), QStringLiteral("Y"));
    EXPECT_EQ(boxes.index(0, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    ASSERT_TRUE(boxes.setData(boxes.index(0, 1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(t["Not"].asString(), QStringLiteral("N"));
    EXPECT_FALSE(boxes.setData(boxes.index(0, 0), Qt::Checked, Qt::CheckStateRole));
}

TEST_F(Grid, ViewFollowsTheDataSetAndTheDataSetTheView)
{
    EXPECT_EQ(viewRow(), 0);
    t.next();
    t.next();
    EXPECT_EQ(viewRow(), 2);
    view.setCurrentIndex(model->index(0, 1));
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_EQ(t["Kod"].asString(), "K1");
}

TEST_F(Grid, AnEditIsPostedWhenTheRowIsLeft)
{
    view.setCurrentIndex(model->index(1, 1));
    ASSERT_TRUE(model->setData(model->index(1, 1), 20));
    EXPECT_EQ(t.state(), DataSetState::Edit);
    EXPECT_EQ(model->index(1, 1).data().toString(), "20");
    view.setCurrentIndex(model->index(2, 1));
    EXPECT_EQ(t.state(), DataSetState::Browse);
    EXPECT_EQ(t.recNo(), 3);
    t.setRecNo(2);
    EXPECT_EQ(t["Adet"].asInteger(), 20);
}

TEST_F(Grid, ARefusedValueGoesToTheErrorHandler)
{
    EXPECT_FALSE(model->setData(model->index(0, 1), "abc"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("abc"));
    EXPECT_EQ(t["Adet"].asInteger(), 1);
    EXPECT_FALSE(model->setData(model->index(0, 0), "X"));   // a read-only column
}

TEST_F(Grid, AFailedPostKeepsTheViewOnTheRow)
{
    t.beforePost = [](DataSet&) { throw DbError(ErrorCategory::Statement, 2627, {}, "duplicate"); };
    ASSERT_TRUE(model->setData(model->index(0, 1), 5));
    view.setCurrentIndex(model->index(2, 1));
    EXPECT_EQ(errors, QStringList{"duplicate"});
    EXPECT_EQ(t.state(), DataSetState::Edit);
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_EQ(viewRow(), 0);
}

TEST_F(Grid, ARowBeingInsertedIsShownAtItsPlace)
{
    t.next();
    t.insert();
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(viewRow(), 1);
    EXPECT_TRUE(model->index(1, 0).data().toString().isEmpty());
    EXPECT_EQ(model->index(2, 0).data().toString(), "K2");
    t.cancel();
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(1, 0).data().toString(), "K2");
}

TEST_F(Grid, ClosingAndDestroyingTheDataSetEmptiesTheGrid)
{
    t.close();
    EXPECT_EQ(model->rowCount(), 0);
    t.open();
    EXPECT_EQ(model->rowCount(), 3);
    auto other = std::make_unique<MemTable>();
    other->addField("Kod", FieldType::String, 5);
    other->open();
    other->append();
    other->post();
    GridModel m(*other, {{"Kod", "Kod"}});
    EXPECT_EQ(m.rowCount(), 1);
    other.reset();
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(m.dataSet(), nullptr);
}

} // namespace
