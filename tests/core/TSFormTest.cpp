/*
 * Tests how the form base class stores and restores its geometry in the FormSet key of an INI
 * section named after the form, how it places itself on first showing, which debug log lines it
 * writes, and when buttons get glyphs. makeForm builds forms through TSForm::create and points
 * them at the fixture's temporary IniFile. Each test then shows, moves, resizes or closes a form
 * and reads the stored string back through formSet. The stored value is top:left:width:height, so
 * move(70, 90) with resize(520, 310) gives "90:70:520:310". A TmDM alive in the scope turns on
 * glyphs, supplies the default settings file and, with "-d", the log lines.
 */
#include "core/LogFile.h"
#include "core/LorLibWidgets.h"
#include "core/MainDM.h"
#include "core/TSForm.h"
#include "platform/settings/IniFile.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using core::TSForm;
using platform::settings::IniFile;

namespace {

// Test form whose closing can be refused through refuseClose. Each FormClose call is counted in
// closeChecks. Its exit button is what the glyph test inspects.
class TestForm : public TSForm {
    Q_OBJECT

public:
    explicit TestForm(const QString& name)
    {
        setObjectName(name);
        // The button is created with the form as parent, so Qt deletes it together with the form.
        exitButton = new QPushButton(QStringLiteral("&Çıkış"), this);
        exitButton->setProperty(core::kHelpContextProperty, 6);
    }

    QPushButton* exitButton = nullptr;
    bool refuseClose = false;
    int closeChecks = 0;

protected:
    // The base class asks this hook before closing. Returning false keeps the form open, yet the
    // position is still written, as RefusedCloseStillStoresThePosition shows.
    bool FormClose() override
    {
        ++closeChecks;
        return !refuseClose;
    }
};

// A form whose content needs at least 300 x 250.
class ContentForm : public TSForm {
    Q_OBJECT

public:
    ContentForm()
    {
        setObjectName(QStringLiteral("ContentForm"));
        auto* content = new QLabel(this);
        // The label's minimum becomes the layout's minimum. A stored width of 100 is below 300, so
        // it is refused in that direction.
        content->setMinimumSize(300, 250);
        (new QVBoxLayout(this))->addWidget(content);
    }
};

// Form defaults to TestForm, and Args go to its constructor through create. ContentForm takes no
// arguments. The unique_ptr destroys the form at the end of the caller's scope.
template <class Form = TestForm, class... Args>
std::unique_ptr<Form> makeForm(IniFile& ini, Args&&... args)
{
    std::unique_ptr<Form> form(TSForm::create<Form>(std::forward<Args>(args)...));
    // This runs before any show(), and the tests check the restored position right after show().
    // The IniFile must outlive the form.
    form->setSettingsFile(&ini);
    return form;
}

QRect workArea()
{
    // availableGeometry leaves out areas such as task bars. The default centring test uses it,
    // while the screen-centred test uses the full geometry().
    return QGuiApplication::primaryScreen()->availableGeometry();
}

class TSFormTest : public testing::Test {
protected:
    testsupport::TempDir dir;
    // Members are built in declaration order, so dir exists before the INI path inside it is
    // taken.
    IniFile ini{dir.file(QStringLiteral("Shop.INI"))};

    QString formSet(const QString& section) const { return ini.readString(section, QStringLiteral("FormSet")); }
};

TEST_F(TSFormTest, ReopensWhereItWasClosed)
{
    {
        auto form = makeForm(ini, QStringLiteral("frmMatch"));
        form->show();
        form->move(70, 90);
        form->resize(520, 310);
        form->close();
        EXPECT_FALSE(form->isVisible());
    }
    // The inner scope has destroyed the form, so this reads what closing left in the file.
    EXPECT_EQ(formSet(QStringLiteral("frmMatch")), QStringLiteral("90:70:520:310"));

    auto again = makeForm(ini, QStringLiteral("frmMatch"));
    again->show();
    EXPECT_EQ(again->pos(), QPoint(70, 90));
    EXPECT_EQ(again->size(), QSize(520, 310));
}

TEST_F(TSFormTest, EveryWayOfClosingStoresThePosition)
{
    // Each entry pairs a label for the failure message with one way of ending a dialog. done(5)
    // stands for any result code.
    const std::pair<const char*, std::function<void(QDialog&)>> ways[] = {
        {"close", [](QDialog& d) { d.close(); }},
        {"accept", [](QDialog& d) { d.accept(); }},
        {"reject", [](QDialog& d) { d.reject(); }},
        {"done", [](QDialog& d) { d.done(5); }},
    };
    for (const auto& [name, closeIt] : ways) {
        const QString section = QStringLiteral("Form_") + QString::fromLatin1(name);
        auto form = makeForm(ini, section);
        form->show();
        form->move(12, 34);
        closeIt(*form);
        EXPECT_FALSE(form->isVisible()) << name;
        EXPECT_EQ(form->closeChecks, 1) << name;   // one closing, also where close() ends in reject()
        // Only the position was changed, so width and height stay at the designed 389 x 273 that
        // the centring test expects.
        EXPECT_EQ(formSet(section), QStringLiteral("34:12:389:273")) << name;
    }
}

TEST_F(TSFormTest, RefusedCloseStillStoresThePosition)
{
    // Both the close() path and the accept() path must go through FormClose, and both must store
    // before the refusal.
    for (const bool byModalResult : {false, true}) {
        auto form = makeForm(ini, QStringLiteral("ErrListForm"));
        form->refuseClose = true;
        form->show();
        form->move(5, 6);
        if (byModalResult)
            form->accept();
        else
            form->close();
        // The refusal keeps the form shown even though the geometry is already written.
        EXPECT_TRUE(form->isVisible()) << byModalResult;
        EXPECT_EQ(formSet(QStringLiteral("ErrListForm")), QStringLiteral("6:5:389:273")) << byModalResult;
        // The section is erased so that the next pass cannot pass on the value this pass wrote.
        ini.eraseSection(QStringLiteral("ErrListForm"));
    }
}

TEST_F(TSFormTest, WithoutStoredPositionOpensCentredWithItsDesignedSize)
{
    auto form = makeForm(ini, QStringLiteral("MailAdrForm"));
    form->show();
    EXPECT_EQ(form->size(), QSize(389, 273));
    // Integer centring in the work area. For example, 1920 x 1040 gives ((1920-389)/2,
    // (1040-273)/2) = (765, 383).
    EXPECT_EQ(form->pos(), QPoint((workArea().width() - 389) / 2, (workArea().height() - 273) / 2));
}

TEST_F(TSFormTest, SizeTooSmallForTheContentKeepsThePreviousSizeInThatDirection)
{
    // "10:20:100:400" means top 10, left 20, width 100, height 400.
    ini.writeString(QStringLiteral("ContentForm"), QStringLiteral("FormSet"), QStringLiteral("10:20:100:400"));
    auto form = makeForm<ContentForm>(ini);
    // This width of 389 is the previous size that survives when the stored width of 100 is
    // refused. The stored height of 400 is accepted.
    form->resize(389, 273);
    form->show();
    EXPECT_EQ(form->pos(), QPoint(20, 10));
    EXPECT_EQ(form->size(), QSize(389, 400));
}

TEST_F(TSFormTest, ScreenCentredFormIsCentredWithItsRestoredSize)
{
    ini.writeString(QStringLiteral("frmMatch"), QStringLiteral("FormSet"), QStringLiteral("10:20:500:300"));
    auto form = makeForm(ini, QStringLiteral("frmMatch"));
    // Screen centring replaces the stored position but keeps the stored size. It centres on the
    // whole screen, not the work area.
    form->setScreenCentred(true);
    form->show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(form->size(), QSize(500, 300));
    EXPECT_EQ(form->pos(), QPoint((screen.width() - 500) / 2, (screen.height() - 300) / 2));
}

// The "-d" lines go to the program's log; this test keeps a log of its own in its folder.
class TSFormDebugLog : public TSFormTest {
protected:
    // Declared before logPath, so the program log path is read after ownLog is in place.
    const core::ScopedLogExecutable ownLog{dir.file(QStringLiteral("tezmar"))};
    const QString logPath = core::programLogPath();

    // The log lines that name `formName`, without their time stamps.
    QStringList linesOf(const QString& formName) const
    {
        QFile f(logPath);
        QStringList lines;
        // A missing log gives an empty list, which is what the quiet checks compare against.
        if (!f.open(QIODevice::ReadOnly))
            return lines;
        // Lines are split on CRLF. Everything up to and including "] " is cut off, leaving text
        // such as "DoShow:frmMatch".
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))) {
            if (line.endsWith(formName))
                lines << line.mid(line.indexOf(QStringLiteral("] ")) + 2);
        }
        return lines;
    }

    void createShowAndClose(const QString& formName)
    {
        auto form = makeForm(ini, formName);
        form->show();
        form->close();
    }
};

TEST_F(TSFormDebugLog, LinesOfCreateShowAndCloseOnlyUnderTheSwitch)
{
    {
        // The switch is on only while this TmDM lives. It is destroyed at the end of the block,
        // before the quiet part.
        core::TmDM dm({QStringLiteral("-d")}, dir.path());
        createShowAndClose(QStringLiteral("frmMatch"));
        EXPECT_EQ(linesOf(QStringLiteral("frmMatch")),
                  QStringList({"DoCreate:frmMatch", "DoShow:frmMatch", "DoClose:frmMatch"}));

        // A form built without create() runs its creation at its first showing; each showing logs.
        TestForm plain(QStringLiteral("frmPlain"));
        plain.setSettingsFile(&ini);
        // Nothing is logged yet, because creation of a form built directly waits for its first
        // show().
        EXPECT_EQ(linesOf(QStringLiteral("frmPlain")), QStringList());
        plain.show();
        plain.hide();
        plain.show();
        // DoCreate appears once. Hiding writes no DoClose line, and the second show() logs DoShow
        // again.
        EXPECT_EQ(linesOf(QStringLiteral("frmPlain")),
                  QStringList({"DoCreate:frmPlain", "DoShow:frmPlain", "DoShow:frmPlain"}));
    }
    {
        // A data module without "-d", then no data module at all. Neither case may write lines for
        // frmQuiet.
        core::TmDM dm({}, dir.path());
        createShowAndClose(QStringLiteral("frmQuiet"));
    }
    createShowAndClose(QStringLiteral("frmQuiet"));   // no main data module
    EXPECT_EQ(linesOf(QStringLiteral("frmQuiet")), QStringList());
}

TEST_F(TSFormTest, ButtonsGetTheirGlyphsWhenTheMainDataModuleExists)
{
    {
        auto withoutDM = makeForm(ini, QStringLiteral("F"));
        // No TmDM exists yet, so the button stays without an icon.
        EXPECT_TRUE(withoutDM->exitButton->icon().isNull());
    }
    core::TmDM dm({}, dir.path());
    auto form = makeForm(ini, QStringLiteral("F"));
    EXPECT_FALSE(form->exitButton->icon().isNull());
}

TEST_F(TSFormTest, DefaultSettingsFileIsTheMainDataModules)
{
    core::TmDM dm({}, dir.path());
    {
        // setSettingsFile is never called, so the position must go to dm.ini().
        std::unique_ptr<TestForm> form(TSForm::create<TestForm>(QStringLiteral("HesapErrListForm")));
        form->show();
        form->move(3, 4);
        form->close();
    }
    EXPECT_EQ(dm.ini().readString(QStringLiteral("HesapErrListForm"), QStringLiteral("FormSet")),
              QStringLiteral("4:3:389:273"));
}

} // namespace

#include "TSFormTest.moc"
