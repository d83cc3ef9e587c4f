// The dataset grid model in a table view under the offscreen platform.
#include "platform/db/DbError.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/ui/GridModel.h"

#include <QTableView>
#include <gtest/gtest.h>

using namespace db;

namespace {

// Fixture with three posted rows, K1 to K3 with Adet 1 to 3 and Not left empty. The fourth and
// fifth values of each column decide, as the first test checks, whether it is shown and whether it
// is read-only: Kod is shown but read-only, Adet is shown and editable, and Not is hidden.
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
        // The dataset is put back on its first row before the model is attached, so the view
        // starts on row 0.
        t.first();
        model = std::make_unique<GridModel>(t, QVector<GridColumn>{{"Kod", "Kod", 60, true, true},
                                                                   {"Adet", "Adet", 40, true, false},
                                                                   {"Not", "Açıklama", 80, false, false}});
        // Rethrowing the exception_ptr gives the std::exception back, and its what() text is kept
        // so tests can compare the exact messages.
        model->errorHandler = [this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                errors << QString::fromUtf8(ex.what());
            }
        };
        // Attaching applies the declared widths and hidden columns to the view and ties the view's
        // current row to the dataset's current record.
        model->attach(&view);
    }
    // Qt gives -1 here when the view has no current index.
    int viewRow() const { return view.currentIndex().row(); }

    MemTable t;
    QTableView view;
    std::unique_ptr<GridModel> model;
    // Receives one entry for each refused value or failed post that reaches the error handler.
    QStringList errors;
};

TEST_F(Grid, ShowsTheRowsAndColumnsAsDeclared)
{
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("Açıklama"));
    EXPECT_EQ(model->index(1, 0).data().toString(), "K2");
    // EditRole gives the field's integer 3, not its display text.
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
    // Only the coloured column answers BackgroundRole; the other column returns an invalid
    // QVariant, and the display text is unchanged.
    EXPECT_EQ(painted.index(2, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(240, 251, 255));
    EXPECT_FALSE(painted.index(2, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(painted.index(2, 0).data().toString(), "K3");
}

TEST_F(Grid, ARowColourGoesOverTheColumnsColour)
{
    QVector<GridColumn> columns{{"Kod", "Kod", 60, true, true}, {"Adet", "Adet", 40}};
    columns[0].color = QColor(240, 251, 255);
    GridModel painted(t, columns);
    // An invalid QColor means "no row colour". Row 0 then falls back to the column colour, or to
    // nothing in the uncoloured column, while row 1 is red in both columns.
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
    // Both columns read the same empty Not field. Only the second one, which has both values, can
    // be ticked and cleared.
    GridModel boxes(t, {shown, ticked});
    // Without the cleared value the column only shows its state, as words.
    EXPECT_FALSE(boxes.flags(boxes.index(0, 0)) & Qt::ItemIsUserCheckable);
    // The empty field is not the checked value, so the read-only box shows the word for unticked.
    EXPECT_EQ(boxes.index(0, 0).data().toString(), QStringLiteral("Hayır"));
    EXPECT_TRUE(boxes.flags(boxes.index(0, 1)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(boxes.flags(boxes.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(boxes.index(0, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_FALSE(boxes.index(0, 1).data().isValid());   // the box alone is drawn
    // Ticking writes the checked value "Y" into the field, and clearing writes "N". The column
    // without an unchecked value refuses CheckStateRole entirely.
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
    // recNo counts from 1, so view row 0 is record 1.
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_EQ(t["Kod"].asString(), "K1");
}

TEST_F(Grid, AnEditIsPostedWhenTheRowIsLeft)
{
    view.setCurrentIndex(model->index(1, 1));
    // setData puts the dataset into Edit without posting. The post happens only when the view
    // moves to another row, and that move leaves the dataset on record 3.
    ASSERT_TRUE(model->setData(model->index(1, 1), 20));
    EXPECT_EQ(t.state(), DataSetState::Edit);
    EXPECT_EQ(model->index(1, 1).data().toString(), "20");
    view.setCurrentIndex(model->index(2, 1));
    EXPECT_EQ(t.state(), DataSetState::Browse);
    EXPECT_EQ(t.recNo(), 3);
    // The test goes back to record 2, which is view row 1, to see that 20 was stored.
    t.setRecNo(2);
    EXPECT_EQ(t["Adet"].asInteger(), 20);
}

TEST_F(Grid, ARefusedValueGoesToTheErrorHandler)
{
    // "abc" is not an integer, so the value is refused, its message names the text, and the field
    // keeps 1.
    EXPECT_FALSE(model->setData(model->index(0, 1), "abc"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("abc"));
    EXPECT_EQ(t["Adet"].asInteger(), 1);
    EXPECT_FALSE(model->setData(model->index(0, 0), "X"));   // a read-only column
}

TEST_F(Grid, AFailedPostKeepsTheViewOnTheRow)
{
    // Every post throws. When the view tries to leave row 0, the post fails, its message goes to
    // the handler, the dataset stays in Edit on record 1, and the view does not move.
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
    // Inserting while on the second record shows an empty row at index 1 and pushes K2 down.
    // Cancel removes that row again.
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
    // Once the dataset is destroyed, the model reports no rows and a null dataSet.
    other.reset();
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(m.dataSet(), nullptr);
}


// Cells write numbers and dates in their fields' display formats with the program's separators; a number's
// editor starts from its edit format and what is typed back is read in the same separators.
struct FormattedGrid : ::testing::Test {
    // The enum order matches both the field order in t and the column order of the model, so one
    // value indexes t.field() and model->index alike.
    enum Column { Tutar, Oran, Tarih, Gun, Adet, Kod };

    FormattedGrid()
    {
        // The empty third section of the display format shows a zero as empty text. The edit
        // format drops trailing zeros, so 1234.5 is edited as "1.234,5" and -80 as "-80".
        t.addField("Tutar", FieldType::Float).setDisplayFormat("#,##0.00;;''").setEditFormat("#,###.##");
        t.addField("Oran", FieldType::Float);
        t.addField("Tarih", FieldType::DateTime).setDisplayFormat("dd/mm/yy");
        t.addField("Gun", FieldType::DateTime);
        t.addField("Adet", FieldType::Integer).setDisplayFormat("#,##0");
        t.addField("Kod", FieldType::String, 10);
        t.open();
        // A single record; every case reads and writes row 0.
        t.append();
        t.post();
        model = std::make_unique<GridModel>(t, QVector<GridColumn>{{"Tutar", "Tutar"}, {"Oran", "Oran"},
                                                                   {"Tarih", "Tarih"}, {"Gun", "Gün"},
                                                                   {"Adet", "Adet"}, {"Kod", "Kod"}});
        model->errorHandler = [this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                errors << QString::fromUtf8(ex.what());
            }
        };
    }

    // Edits and posts, so each case starts in Browse with the given value stored.
    void store(Column column, const QVariant& value)
    {
        t.edit();
        t.field(column).setValue(value);
        t.post();
    }

    MemTable t;
    std::unique_ptr<GridModel> model;
    QStringList errors;
};

TEST_F(FormattedGrid, CellsShowTheFieldsFormatsAndEditorsStartFromTheEditFormat)
{
    const QDateTime day(QDate(2026, 6, 15), QTime(0, 0));
    const QDateTime afternoon(QDate(2026, 6, 15), QTime(14, 30, 15));
    const struct {
        Column column;
        QVariant value;
        const char* shown;
        QVariant edited;
    } cases[] = {
        {Tutar, 1234.5, "1.234,50", QStringLiteral("1.234,5")},
        {Tutar, 12.345, "12,35", QStringLiteral("12,35")},
        {Tutar, -80.0, "-80,00", QStringLiteral("-80")},
        {Tutar, 0.0, "", QString()},
        {Tutar, QVariant(), "", QVariant()},
        {Oran, 12.345, "12,345", QStringLiteral("12,345")},   // no format: the general text
        {Oran, 250.5, "250,5", QStringLiteral("250,5")},
        // A date is edited as its cell shows it, in the field's own format.
        {Tarih, day, "15/06/26", QStringLiteral("15/06/26")},
        {Tarih, QVariant(), "", QString()},
        {Gun, afternoon, "15/06/2026 14:30", QStringLiteral("15/06/2026 14:30")},
        {Gun, day, "15/06/2026", QStringLiteral("15/06/2026")},
        {Adet, 1234, "1.234", 1234},
        {Kod, QStringLiteral("Ab"), "Ab", QStringLiteral("Ab")},
    };
    // Each case checks the display text, shownText and the editor's start value. For example,
    // 12.345 is shown as "12,35", and an unformatted date-time drops its seconds and also drops a
    // midnight time.
    for (const auto& c : cases) {
        store(c.column, c.value);
        const QModelIndex cell = model->index(0, c.column);
        EXPECT_EQ(cell.data().toString(), QString::fromUtf8(c.shown)) << c.column << " " << c.shown;
        EXPECT_EQ(model->shownText(0, c.column), QString::fromUtf8(c.shown)) << c.column << " " << c.shown;
        EXPECT_EQ(cell.data(Qt::EditRole), c.edited) << c.column << " " << c.shown;
    }
}

TEST_F(FormattedGrid, TypedNumbersAndDatesAreReadInTheProgramsNotation)
{
    const QDateTime july1(QDate(2026, 7, 1), QTime(0, 0));
    const struct {
        Column column;
        QVariant before;
        const char* typed;
        QVariant stored;
    } cases[] = {
        {Tutar, 1.0, "1.234,5", 1234.5},
        {Tutar, 1.0, "2.500", 2500.0},
        {Oran, 1.0, "12,5", 12.5},
        {Oran, 1.0, "", QVariant()},
        {Adet, 1, "1.500", 1500},
        {Tarih, QVariant(), "01/07/26", july1},          // as the cell shows it
        {Tarih, QVariant(), "1/7/2026", july1},
        {Gun, QVariant(), "01/07/2026 14:30", QDateTime(QDate(2026, 7, 1), QTime(14, 30))},
        {Tarih, july1, "  /  /  ", QVariant()},          // a date mask emptied
    };
    for (const auto& c : cases) {
        store(c.column, c.before);
        // setData only edits the field; the explicit post writes it. "2.500" becomes 2500 because
        // the dot is the thousands separator, and empty text or an emptied date mask stores a null
        // value.
        ASSERT_TRUE(model->setData(model->index(0, c.column), QString::fromUtf8(c.typed))) << c.typed;
        t.post();
        EXPECT_EQ(t.field(c.column).value(), c.stored) << c.typed;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FormattedGrid, TextsInAnotherNotationAreRefusedInTurkishAndChangeNothing)
{
    const struct {
        Column column;
        const char* typed;
        const char* message;
    } cases[] = {
        {Oran, "12.5", "'12.5' değeri 'Oran' alanı için geçerli bir sayı değil."},
        {Tutar, "0.125", "'0.125' değeri 'Tutar' alanı için geçerli bir sayı değil."},
        {Tutar, "1,234.5", "'1,234.5' değeri 'Tutar' alanı için geçerli bir sayı değil."},
        {Adet, "1,5", "'1,5' değeri 'Adet' alanı için geçerli bir tam sayı değil."},
        {Tarih, "31/02/26", "'31/02/26' değeri 'Tarih' alanı için geçerli bir tarih değil."},
        {Gun, "2026-07-01", "'2026-07-01' değeri 'Gun' alanı için geçerli bir tarih değil."},
    };
    for (const auto& c : cases) {
        // Number fields start from 7 and date fields from a date, so a refusal can be told apart
        // from an empty field.
        const QVariant before = t.field(c.column).type() == FieldType::DateTime
                                    ? QVariant(QDateTime(QDate(2026, 6, 15), QTime(0, 0)))
                                    : QVariant(7);
        store(c.column, before);
        errors.clear();
        EXPECT_FALSE(model->setData(model->index(0, c.column), QString::fromUtf8(c.typed))) << c.typed;
        EXPECT_EQ(errors, QStringList{QString::fromUtf8(c.message)}) << c.typed;
        // The field is read after cancel, and it must still hold the value stored before the
        // refused text.
        t.cancel();
        // A Float field holds the stored 7 as 7.0.
        const QVariant kept = t.field(c.column).type() == FieldType::Float ? QVariant(7.0) : before;
        EXPECT_EQ(t.field(c.column).value(), kept) << c.typed;
    }
}

TEST_F(FormattedGrid, AnEditorLeftAsItOpenedWritesNothingBack)
{
    // The edit format shows two decimals of an amount stored with three: leaving the cell keeps them.
    store(Tutar, 12.345);
    const QModelIndex cell = model->index(0, Tutar);
    // Writing back the unchanged editor text "12,35" starts no edit and keeps all three decimals.
    // A different text, "12,34", does start an edit and stores 12.34.
    ASSERT_TRUE(model->setData(cell, cell.data(Qt::EditRole)));
    EXPECT_EQ(t.state(), DataSetState::Browse);
    EXPECT_EQ(t["Tutar"].asFloat(), 12.345);
    ASSERT_TRUE(model->setData(cell, QStringLiteral("12,34")));
    EXPECT_EQ(t.state(), DataSetState::Edit);
    EXPECT_EQ(t["Tutar"].asFloat(), 12.34);
}

} // namespace
