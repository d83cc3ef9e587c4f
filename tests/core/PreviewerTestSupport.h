#pragma once
// Shared pieces of the previewer tests: a three-page error list in a shown
// preview window, a file chooser that answers from a script, and key presses
// sent to a control of the window.
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QStringList>
#include <QToolButton>
#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "core/PreviewerForm.h"
#include "platform/report/HataListesiReport.h"
#include "platform/report/ReportRows.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/FileDialogs.h"

namespace previewertest {

// 150 error rows lay out into three pages.
inline report::LaidOutReport errorListReport(int rows = 150)
{
    report::ReportRows data(report::HataListesiReport::fieldNames());
    for (int i = 1; i <= rows; ++i)
        data.append({QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')), QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                     QStringLiteral("AYT"), QStringLiteral("OP%1").arg(i % 7), QStringLiteral("YERLİ"),
                     QStringLiteral("Tur grubu kilitli, kayıt %1 eklenemedi.").arg(i)});
    return report::HataListesiReport::build(data, QDateTime(QDate(2026, 3, 5), QTime(9, 7)));
}

// Answers each file dialog with the next scripted path ("" cancels) and
// records what was asked.
class ScriptedFileChooser {
public:
    ScriptedFileChooser()
        : scope_([this](const platform::ui::FileDialogOptions& request, QWidget*) {
              requests.push_back(request);
              if (answers.empty())
                  return QString();
              QString path = answers.front();
              answers.pop_front();
              return path;
          })
    {
    }

    std::deque<QString> answers;
    std::vector<platform::ui::FileDialogOptions> requests;

private:
    platform::ui::ScopedFileDialogHook scope_;
};

struct PreviewerFixture : testing::Test {
    core::TmyPrintPreview form;
    report::LaidOutReport laid = errorListReport();

    PreviewerFixture()
    {
        form.setReport(laid);
        form.resize(900, 700);
        form.show();
    }

    report::ReportViewer& viewer() { return *form.viewer(); }

    QToolButton* button(const char* name)
    {
        auto* found = form.findChild<QToolButton*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void click(const char* name)
    {
        if (QToolButton* b = button(name))
            b->click();
    }

    // A key pressed while `target` has the focus.
    static void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &event);
    }
};

} // namespace previewertest
