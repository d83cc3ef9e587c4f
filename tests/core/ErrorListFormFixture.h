#pragma once
// What the tests of the two error lists (the save's and the calculation's) share: a list built as the
// program builds it, keeping its window's place in a settings file of the test's own; the values of one
// field in every row; the texts of a printed page.
#include "core/TSForm.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/report/LaidOutReport.h"
#include "platform/settings/IniFile.h"
#include "support/TempDir.h"

#include <QStringList>
#include <memory>

namespace errorlisttest {

// Every text of a report page, in the order drawn.
inline QStringList pageTexts(const report::ReportPage& page)
{
    QStringList out;
    for (const report::DrawItem& item : page.items)
        if (item.kind == report::DrawItem::Kind::Text)
            out << item.text;
    return out;
}

// A test fixture's part that holds the list under test; it comes after the fixture's other bases, so that
// what they set up is there before the list is built.
template <class List>
class ErrorListUnderTest {
protected:
    ErrorListUnderTest()
        : settings(std::make_unique<platform::settings::IniFile>(settingsDir.file(QStringLiteral("Form.INI")))),
          form(core::TSForm::create<List>())
    {
        form->setSettingsFile(settings.get());
    }

    // The text of `field` in every row, in the list's order.
    QStringList column(const QString& field)
    {
        QStringList out;
        db::MemTable& t = form->MemHataList();
        for (t.first(); !t.eof(); t.next())
            out << t.field(field).asString();
        return out;
    }

    testsupport::TempDir settingsDir;
    std::unique_ptr<platform::settings::IniFile> settings;
    std::unique_ptr<List> form;
};

} // namespace errorlisttest
