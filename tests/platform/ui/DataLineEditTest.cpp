// The data-bound line edit over an in-memory table: it follows the active row, typing edits the row
// (inserting into an empty table), the field's size limits typing, and a refused value goes to the
// error handler with the edit showing the field again.
#include "platform/db/DbError.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/ui/DataLineEdit.h"
#include "platform/ui/TurkishKeys.h"

#include <gtest/gtest.h>

using namespace db;

namespace {

// The table is filled before the edit that binds to it is made.
struct FilledTable {
    FilledTable()
    {
        t.addField("Adi", FieldType::String, 8);
        t.open();
        for (const char* name : {"iğne", "Kazan"}) {
            t.append();
            t["Adi"].setAsString(QString::fromUtf8(name));
            t.post();
        }
        t.first();
    }

    MemTable t;
};

struct BoundEdit : ::testing::Test, FilledTable {
    BoundEdit()
    {
        edit.errorHandler = [this](std::exception_ptr) { ++errors; };
    }

    platform::ui::DataLineEdit edit{t, QStringLiteral("Adi")};
    int errors = 0;
};

TEST_F(BoundEdit, ShowsTheActiveRowAndTypingChangesIt)
{
    EXPECT_EQ(edit.text(), QStringLiteral("iğne"));
    EXPECT_EQ(edit.maxLength(), 8);
    t.next();
    EXPECT_EQ(edit.text(), QStringLiteral("Kazan"));

    // Typing the first letter starts the edit and keeps what is being typed.
    edit.selectAll();
    edit.insert(QStringLiteral("K")); // as typing does: textEdited
    edit.insert(QStringLiteral("epçe"));
    EXPECT_EQ(t.state(), DataSetState::Edit);
    EXPECT_EQ(edit.text(), QStringLiteral("Kepçe"));
    EXPECT_EQ(t["Adi"].asString(), QStringLiteral("Kepçe"));
    t.post();
    t.first();
    EXPECT_EQ(edit.text(), QStringLiteral("iğne"));
    t.last();
    EXPECT_EQ(edit.text(), QStringLiteral("Kepçe"));

    // A value set by the program shows at once.
    t.edit();
    t["Adi"].setAsString(QStringLiteral("Tava"));
    EXPECT_EQ(edit.text(), QStringLiteral("Tava"));
    EXPECT_EQ(errors, 0);
}

TEST_F(BoundEdit, UpperCaseShowsTheValueByTheKeyLocalesRule)
{
    const platform::ui::ScopedKeyLocale turkish(platform::ui::kTurkishLocale);
    edit.setUpperCase(true);
    EXPECT_EQ(edit.text(), QStringLiteral("İĞNE"));
    EXPECT_EQ(t["Adi"].asString(), QStringLiteral("iğne"));
}

TEST_F(BoundEdit, TypingIntoAnEmptyTableInsertsAndARefusalGoesToTheHandler)
{
    t.emptyTable();
    EXPECT_EQ(edit.text(), QString());
    edit.insert(QStringLiteral("Yeni"));
    EXPECT_EQ(t.state(), DataSetState::Insert);
    EXPECT_EQ(t["Adi"].asString(), QStringLiteral("Yeni"));
    t.post();

    t["Adi"].setReadOnly(true);
    edit.insert(QStringLiteral("X"));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(edit.text(), QStringLiteral("Yeni"));
}

} // namespace
