// The data-aware edit: it shows its field in the active row, typing starts the edit of the row, leaving it
// writes the text into the field before its exit is announced, and a refused edit undoes the keystroke.
#include "platform/db/dataset/MemTable.h"
#include "platform/ui/DataEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Types `text` into the widget key by key, as the keyboard does.
void type(QWidget& w, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&w, &press);
    }
}

class DataEditTest : public ::testing::Test {
protected:
    DataEditTest()
    {
        table.addField(QStringLiteral("Kod"), db::FieldType::String, 6);
        table.addField(QStringLiteral("Adet"), db::FieldType::Integer);
        table.open();
        for (const auto& [kod, adet] : {std::pair{"A1", 1}, std::pair{"B2", 2}}) {
            table.append();
            table.field(QStringLiteral("Kod")).setAsString(QString::fromLatin1(kod));
            table.field(QStringLiteral("Adet")).setAsInteger(adet);
            table.post();
        }
        table.first();
        edit.bind(&table, QStringLiteral("Adet"));
        edit.errorHandler = [this](std::exception_ptr) { ++errors; };
    }

    db::MemTable table;
    platform::ui::DataEdit edit;
    int errors = 0;
};

TEST_F(DataEditTest, ShowsTheFieldOfTheActiveRowAndFollowsIt)
{
    EXPECT_EQ(edit.text(), QStringLiteral("1"));
    table.next();
    EXPECT_EQ(edit.text(), QStringLiteral("2"));
    table.edit();
    table.field(QStringLiteral("Adet")).setAsInteger(7);
    EXPECT_EQ(edit.text(), QStringLiteral("7"));
    table.cancel();
    EXPECT_EQ(edit.text(), QStringLiteral("2"));
    table.close();
    EXPECT_EQ(edit.text(), QString());
    edit.unbind();
    table.open();
    EXPECT_EQ(edit.text(), QString());
}

TEST_F(DataEditTest, TypingEditsTheRowAndLeavingWritesTheFieldBeforeTheExit)
{
    QString seenAtExit;
    QObject::connect(&edit, &platform::ui::DataEdit::exited,
                     [&] { seenAtExit = table.field(QStringLiteral("Adet")).asString(); });
    edit.selectAll();
    type(edit, QStringLiteral("45"));
    EXPECT_EQ(table.state(), db::DataSetState::Edit);
    EXPECT_EQ(table.field(QStringLiteral("Adet")).asInteger(), 1);   // not written while typing
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&edit, &out);
    EXPECT_EQ(seenAtExit, QStringLiteral("45"));
    table.post();
    EXPECT_EQ(table.field(QStringLiteral("Adet")).asInteger(), 45);
}

TEST_F(DataEditTest, PostingTheRowTakesWhatWasTypedAndTheFieldsOwnTextHandlingApplies)
{
    table.field(QStringLiteral("Adet")).onSetText = [](db::Field& f, const QString& text) {
        f.setAsInteger(text.toInt() * 10);
    };
    edit.selectAll();
    type(edit, QStringLiteral("3"));
    table.post();
    EXPECT_EQ(table.field(QStringLiteral("Adet")).asInteger(), 30);
    EXPECT_EQ(edit.text(), QStringLiteral("30"));
    EXPECT_EQ(errors, 0);
}

TEST(DataEditMask, ADateIsTypedThroughItsFieldsMaskAndReadWithTheTwoDigitYearWindow)
{
    db::MemTable dates;
    dates.addField(QStringLiteral("Tarih"), db::FieldType::DateTime).setEditMask(QStringLiteral("99/99/9999"));
    dates.open();
    dates.append();
    dates.post();
    platform::ui::DataEdit edit;
    edit.bind(&dates, QStringLiteral("Tarih"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("  /  /    "));
    // The digits alone: the mask puts the separators between them.
    edit.setCursorPosition(0);
    type(edit, QStringLiteral("14052026"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("14/05/2026"));
    edit.updateRecord();
    dates.post();
    EXPECT_EQ(dates.field(QStringLiteral("Tarih")).asDateTime(), QDateTime(QDate(2026, 5, 14), QTime(0, 0)));
    EXPECT_EQ(edit.displayText(), QStringLiteral("14/05/2026"));
    // Emptied, the mask's separators alone clear the date.
    edit.selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&edit, &erase);
    EXPECT_EQ(edit.displayText(), QStringLiteral("  /  /    "));
    edit.updateRecord();
    EXPECT_TRUE(dates.field(QStringLiteral("Tarih")).isNull());
}

TEST_F(DataEditTest, ARefusedEditUndoesTheKeystroke)
{
    table.beforeEdit = [](db::DataSet&) { throw std::runtime_error("locked"); };
    type(edit, QStringLiteral("9"));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(edit.text(), QStringLiteral("1"));
    EXPECT_EQ(table.state(), db::DataSetState::Browse);
}

// An empty dataset: the first key starts a new row (the dataset leaves its browse state first, with no row
// of its own to take the text), the edit keeps every key typed, and the row takes the text when the edit is
// left or the row is posted.
TEST(DataEditOnAnEmptyDataSet, TheFirstKeyStartsANewRowAndTheRowTakesWhatWasTyped)
{
    enum class End { Leave, Post };
    for (const End end : {End::Leave, End::Post}) {
        const char* name = end == End::Leave ? "leaving the edit" : "posting the row";
        db::MemTable table;
        table.addField(QStringLiteral("Kod"), db::FieldType::String, 6);
        table.open();
        platform::ui::DataEdit edit;
        int errors = 0;
        edit.errorHandler = [&](std::exception_ptr) { ++errors; };
        edit.bind(&table, QStringLiteral("Kod"));
        type(edit, QStringLiteral("KAP"));
        EXPECT_EQ(table.state(), db::DataSetState::Insert) << name;
        EXPECT_EQ(edit.text(), QStringLiteral("KAP")) << name;
        if (end == End::Leave) {
            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(&edit, &out);
        }
        table.post();
        EXPECT_EQ(errors, 0) << name;
        ASSERT_EQ(table.rowCount(), 1) << name;
        EXPECT_EQ(table.field(QStringLiteral("Kod")).asString(), QStringLiteral("KAP")) << name;
        EXPECT_EQ(edit.text(), QStringLiteral("KAP")) << name;
    }
}

// Text put into the edit by the program and then written (updateRecord) starts the new row the same way.
TEST(DataEditOnAnEmptyDataSet, WritingTheEditIntoAnEmptyDataSetStartsTheRowWithTheText)
{
    db::MemTable table;
    table.addField(QStringLiteral("Kod"), db::FieldType::String, 6);
    table.open();
    platform::ui::DataEdit edit;
    edit.bind(&table, QStringLiteral("Kod"));
    type(edit, QStringLiteral("A"));
    table.cancel();
    EXPECT_EQ(edit.text(), QString()) << "a cancelled row shows the field again";
    type(edit, QStringLiteral("B"));
    edit.updateRecord();
    EXPECT_EQ(table.state(), db::DataSetState::Insert);
    EXPECT_EQ(table.field(QStringLiteral("Kod")).asString(), QStringLiteral("B"));
}

} // namespace
