// The two tour header lists as dialogs on the demo data.
#include "TavlonDemoFixture.h"
#include "platform/ui/ScriptedMessageService.h"
#include "support/FocusTakingMessages.h"
#include "support/ScreenCheck.h"
#include "tour/forms/TgRehForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

namespace tourformstest {
namespace {

using TgReh = TavlonDemo;

QStringList listed(tour::TTgRehDialog& form)
{
    QStringList rows;
    for (form.TurList.first(); !form.TurList.eof(); form.TurList.next())
        rows << form.TurList.field(QStringLiteral("Tur")).asString() + QLatin1Char(' ') +
                    form.TurList.field(QStringLiteral("Tarih")).asString();
    return rows;
}

// The back office's list (`tavlon`) or the shop's, shown.
std::unique_ptr<tour::TTgRehDialog> shownList(bool tavlon)
{
    std::unique_ptr<tour::TTgRehDialog> form;
    if (tavlon)
        form = std::make_unique<tour::TTgRehFormTav>();
    else
        form = std::make_unique<tour::TTgRehForm>();
    form->show();
    return form;
}

TEST_F(TgReh, BackOfficeListShowsTheCallersTourFirstThenSearchesAndReturnsTheChosenRow)
{
    tour::TTgRehFormTav form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Turlar ( Tavlon )"));
    form.TurKod = QStringLiteral("PAM");
    form.show();
    EXPECT_EQ(listed(form), (QStringList{"PAM 21/05/2026", "PAM 14/05/2026"}));

    form.edit(QStringLiteral("srcTur"))->setText(QStringLiteral("ef"));
    EXPECT_EQ(form.edit(QStringLiteral("srcTur"))->text(), QStringLiteral("EF"));
    form.AraSpeed()->click();
    EXPECT_EQ(listed(form), (QStringList{"EFS 16/05/2026", "EFS 16/05/2026"})) << "the caller's tour no longer applies";

    form.edit(QStringLiteral("srcTur"))->clear();
    form.ChkTurPaket()->click();
    EXPECT_EQ(listed(form), QStringList{"BLN 15/05/2026"}) << "ticking searches at once";
    form.ChkTurPaket()->click();
    EXPECT_EQ(listed(form).size(), 5);

    form.TurList.first();
    form.TurList.next();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form.TurGrid(), &enter);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.TurList.field(QStringLiteral("Tur")).asString(), QStringLiteral("EFS"));
    EXPECT_EQ(form.TurList.field(QStringLiteral("Bolge")).asString(), QStringLiteral("MRM"));
    EXPECT_EQ(form.TurList.field(QStringLiteral("Tarih")).asString(), QStringLiteral("16/05/2026"));
}

// F5 searches from any control of the dialog, also from one that is no search field.
TEST_F(TgReh, F5OnAControlThatIsNoSearchFieldSearches)
{
    tour::TTgRehFormTav form;
    form.TurKod = QStringLiteral("PAM");
    form.show();
    ASSERT_EQ(listed(form).size(), 2);
    form.edit(QStringLiteral("srcTur"))->setText(QStringLiteral("EFS"));
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(form.SecBut(), &f5);
    EXPECT_EQ(listed(form), (QStringList{"EFS 16/05/2026", "EFS 16/05/2026"}));
}

TEST_F(TgReh, EnterAndDownMoveToTheNextEditUpBackAndTheGridKeepsItsArrows)
{
    platform::ui::ScriptedMessageService messages;
    tour::TTgRehFormTav form;
    form.TurKod = QStringLiteral("PAM");
    form.show();
    form.activateWindow();
    ASSERT_EQ(form.TurList.rowCount(), 2);
    auto press = [](QWidget* target, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    QLineEdit* tur = form.edit(QStringLiteral("srcTur"));
    tur->setFocus();
    press(tur, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.edit(QStringLiteral("srcBolge")));
    press(form.focusWidget(), Qt::Key_Down);
    EXPECT_EQ(form.focusWidget(), form.edit(QStringLiteral("srcTarih")));
    press(form.focusWidget(), Qt::Key_Up);
    EXPECT_EQ(form.focusWidget(), form.edit(QStringLiteral("srcBolge")));
    EXPECT_EQ(tur->text(), QString());
    // In the list Down moves the row and the focus stays.
    form.TurGrid()->setFocus();
    form.TurGrid()->setCurrentIndex(form.TurGrid()->model()->index(0, 0));
    press(form.TurGrid(), Qt::Key_Down);
    EXPECT_EQ(form.focusWidget(), form.TurGrid());
    EXPECT_EQ(form.TurGrid()->currentIndex().row(), 1);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(TgReh, DateEditRefusesATextThatIsNoDate)
{
    platform::ui::ScriptedMessageService messages;
    struct Case {
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {{"31/02/2006", false}, {"05/03/2006", true}, {"", true}, {"99/99/2006", false}};
    for (bool tavlon : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (tavlon ? " back office" : " shop"));
            const std::unique_ptr<tour::TTgRehDialog> form = shownList(tavlon);
            QLineEdit* date = form->edit(QStringLiteral("srcTarih"));
            date->setText(QString::fromLatin1(c.typed));
            messages.clear();
            EXPECT_EQ(form->srcTarihExit(), c.accepted);
            EXPECT_EQ(messages.texts(), c.accepted ? QStringList{} : QStringList{"Hatalı Tarih. Kontrol ediniz."});
            if (!c.accepted) {
                form->AraSpeed()->click();
                EXPECT_EQ(messages.texts().size(), 2) << "the search stops with the same message";
            }
        }
    }
}

// The date check's message box takes the focus from the date edit, as the real one does: that is no exit of
// the edit, so F5 on a bad date shows one message, and the focus is back in the edit after it.
TEST_F(TgReh, F5OnABadDateShowsOneMessageAndTheFocusReturnsToTheDate)
{
    for (bool tavlon : {false, true}) {
        SCOPED_TRACE(tavlon ? "back office" : "shop");
        testsupport::FocusTakingMessages messages;
        const std::unique_ptr<tour::TTgRehDialog> form = shownList(tavlon);
        QApplication::setActiveWindow(form.get());
        QLineEdit* date = form->edit(QStringLiteral("srcTarih"));
        date->setFocus();
        date->setText(QStringLiteral("31/02/2006"));
        QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        QApplication::sendEvent(date, &f5);
        EXPECT_EQ(messages.texts(), QStringList{"Hatalı Tarih. Kontrol ediniz."});
        EXPECT_EQ(QApplication::focusWidget(), date);

        // A press of "Ara (F5)" with the mouse, and in the back office of "Ürün Paket", which searches too: one
        // message as well.
        QList<QAbstractButton*> searching{form->AraSpeed()};
        if (tavlon)
            searching << form->ChkTurPaket();
        for (QAbstractButton* button : searching) {
            SCOPED_TRACE(button->text().toStdString());
            messages.clear();
            // Near the left edge (a check box reacts only on its box and text), through the window as a real
            // press comes: the window gives the focus to a control that takes it on a click.
            const QPoint at = button->mapTo(form.get(), QPoint(8, button->height() / 2));
            QWindow* window = form->windowHandle();
            QMouseEvent down(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(window, &down);
            QMouseEvent up(QEvent::MouseButtonRelease, at, window->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
            const bool checked = button->isChecked();
            QApplication::sendEvent(window, &up);
            if (button->isCheckable()) {
                EXPECT_NE(button->isChecked(), checked) << "clicked";
            }
            EXPECT_EQ(messages.texts(), QStringList{"Hatalı Tarih. Kontrol ediniz."});
            EXPECT_EQ(QApplication::focusWidget(), date);
        }

        // Leaving the edit for the list: the exit check, once, and the focus back.
        messages.clear();
        form->TurGrid()->setFocus();
        EXPECT_EQ(messages.texts(), QStringList{"Hatalı Tarih. Kontrol ediniz."});
        EXPECT_EQ(QApplication::focusWidget(), date);
        form->hide();
    }
}

// "Tur|Kodu" and "Tur|Adı" are titles of two lines; the columns share the list's width in proportion to their
// designed widths, none narrower than its title, so every column is in view without a scroll bar.
TEST_F(TgReh, TitlesOfTwoLinesAndColumnsFittedToTheList)
{
    for (bool tavlon : {false, true}) {
        SCOPED_TRACE(tavlon ? "back office" : "shop");
        const std::unique_ptr<tour::TTgRehDialog> form = shownList(tavlon);
        QTableView* grid = form->TurGrid();
        const QHeaderView* header = grid->horizontalHeader();
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tur\nKodu"));
        EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tur\nAdı"));
        EXPECT_GE(header->height(), 2 * header->fontMetrics().height());
        int total = 0;
        for (int c = 0; c < header->count(); ++c) {
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
                << grid->model()->headerData(c, Qt::Horizontal).toString().toStdString();
            total += header->sectionSize(c);
        }
        EXPECT_LE(total, grid->viewport()->width());
        EXPECT_GE(total, grid->viewport()->width() - 2) << "the columns fill the list";
        // The back office's tours at start, in 478 pixels: the values are whole too ("21/0…" was the date cut),
        // but for the tour's name, the widest designed column, which takes what is left.
        if (tavlon) {
            ASSERT_GT(grid->model()->rowCount(), 0);
            for (int c = 0; c < header->count(); ++c) {
                if (c == 1)
                    continue;
                EXPECT_GE(header->sectionSize(c), static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(c))
                    << grid->model()->headerData(c, Qt::Horizontal).toString().toStdString();
            }
        }
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
        // Wider, the columns follow.
        form->resize(form->width() + 100, form->height());
        QApplication::processEvents();
        int wider = 0;
        for (int c = 0; c < header->count(); ++c)
            wider += header->sectionSize(c);
        EXPECT_GT(wider, total);
        form->resize(form->width() - 100, form->height());
        QApplication::processEvents();
        testsupport::saveScreenshot(*form, tavlon ? QStringLiteral("TgRehFormTav") : QStringLiteral("TgRehForm"));
        EXPECT_TRUE(testsupport::layoutFaults(*form).isEmpty()) << testsupport::layoutFaults(*form).join(", ").toStdString();
        form->hide();
    }
}

// The date search edit shows a whole date, from its first digit (")5/2026" and "5/06/2026" were dates scrolled
// in edits too narrow), beside the other search edits.
TEST_F(TgReh, TheDateEditShowsAWholeDate)
{
    for (bool tavlon : {false, true}) {
        SCOPED_TRACE(tavlon ? "back office" : "shop");
        const std::unique_ptr<tour::TTgRehDialog> form = shownList(tavlon);
        QLineEdit* date = form->edit(QStringLiteral("srcTarih"));
        const QString text = QStringLiteral("28/12/2000");
        date->setText(text);   // the cursor at its end, where a narrow edit scrolls
        QApplication::processEvents();
        const QImage drawn = date->grab().toImage();
        const QRect inside(3, date->height() / 4, date->width() - 6, date->height() / 2);
        const auto [left, right] = testsupport::inkSpan(drawn, inside, [](QColor p) { return qGray(p.rgb()) < 100; });
        ASSERT_GE(right, 0) << "no text drawn";
        EXPECT_GE(right - left + 1, date->fontMetrics().tightBoundingRect(text).width() - 2);
        EXPECT_TRUE(testsupport::layoutFaults(*form).isEmpty()) << testsupport::layoutFaults(*form).join(", ").toStdString();
        form->hide();
    }
}

TEST_F(TgReh, SavedGroupsListIsEmptyOnAFreshShopAndOkGivesEmptyValues)
{
    tour::TTgRehForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Turlar"));
    form.show();
    EXPECT_TRUE(form.TurList.isActive());
    EXPECT_EQ(form.TurList.recordCount(), 0);
    form.SecBut()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(form.TurList.field(QStringLiteral("Tur")).asString().isEmpty());
    EXPECT_TRUE(form.TurList.field(QStringLiteral("Operator")).asString().isEmpty());
}

} // namespace
} // namespace tourformstest
