// Dates as a user types them on the tour reservation form: the header's date through its mask, the sales'
// dates in the grid as the grid shows them (two-digit years, read with the program's window), and a date that
// does not exist warned, cleared and stopped silently.
#include "TurRezFormFixture.h"

#include "platform/ui/DataEdit.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace tourtest {
namespace {

void type(QWidget& w, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&w, &press);
    }
}

class TurRezFormDates : public TurRezFormTest {
protected:
    TurRezFormDates()
    {
        showScreen();
        openGroupA();
    }
};

TEST_F(TurRezFormDates, TheHeaderDateTakesItsDigitsThroughTheMask)
{
    EXPECT_EQ(form->Tarih->displayText(), QStringLiteral("15/06/2026"));
    form->Tarih->setCursorPosition(0);
    type(*form->Tarih, QStringLiteral("16062026"));
    EXPECT_EQ(form->Tarih->displayText(), QStringLiteral("16/06/2026"));
    form->TarihExit();
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m().ShpBas.field(QStringLiteral("Tarih")).asDateTime(), kDayB);
    EXPECT_EQ(m().ShpMag.recordCount(), 1);
}

TEST_F(TurRezFormDates, SaleDatesAreTypedAsShownAndADayThatDoesNotExistIsWarnedAndCleared)
{
    platform::ui::GridView* grid = form->ShopGrid;
    db::GridModel* model = grid->gridModel();
    ASSERT_GT(model->recordRowCount(), 0);
    for (const char* name : {"IadeTar", "KrdTarih", "ThsTarih"}) {
        const QString fieldName = QString::fromLatin1(name);
        db::Field& field = m().ShpSat.field(fieldName);
        const QModelIndex cell = model->index(0, model->columnOf(fieldName));
        messages.clear();

        EXPECT_TRUE(model->setData(cell, QStringLiteral("20/05/26"))) << name;
        EXPECT_EQ(field.asDateTime(), QDateTime(QDate(2026, 5, 20), QTime(0, 0))) << name;
        EXPECT_EQ(cell.data().toString(), QStringLiteral("20/05/26")) << name;

        // The cell's editor types the field's own format through its mask, not Qt's date editor.
        grid->table()->setCurrentIndex(cell);
        grid->table()->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(grid->table()->indexWidget(cell));
        ASSERT_NE(editor, nullptr) << name;
        EXPECT_EQ(editor->inputMask(), QStringLiteral("99/99/99")) << name;
        EXPECT_EQ(editor->displayText(), QStringLiteral("20/05/26")) << name;
        QMetaObject::invokeMethod(grid->table(), "closeEditor", Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::RevertModelCache));

        EXPECT_FALSE(model->setData(cell, QStringLiteral("31/02/26"))) << name;
        ASSERT_EQ(messages.shown().size(), 1u) << name;
        EXPECT_EQ(messages.shown()[0].text, QStringLiteral("31/02/26 Hatalı tarih"));
        EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgWarning);
        EXPECT_TRUE(field.isNull()) << name;
        m().ShpSat.cancel();
    }
}

} // namespace
} // namespace tourtest
