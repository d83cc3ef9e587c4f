/*
 * Drives the settings a form keeps in a settings file, through a real IniFile in a temporary
 * folder. SaveFormSet and LoadFormSet keep a window's place as one FormSet entry, in a section
 * named after the form or given by the caller. SaveFormComponents and LoadFormComponents keep the
 * state of the form's marked standard controls as one key per control. Each test reads back what
 * was written, through the same calls, through IniFile or as the file's raw bytes, and checks the
 * cases where nothing is written or read.
 */
#include "core/FormSettings.h"
#include "core/FormSettingsComponents.h"
#include "core/LorLibWidgets.h"
#include "platform/settings/IniFile.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using platform::settings::IniFile;

namespace {

// Each test gets its own settings file in a fresh temporary folder. dir is declared before ini, so
// the folder exists when the file's path is taken from it.
class SettingsFixture : public testing::Test {
protected:
    testsupport::TempDir dir;
    IniFile ini{dir.file(QStringLiteral("Shop.INI"))};

    // The raw FormSet text of a section, in "top:left:width:height" order.
    QString formSet(const QString& section) const { return ini.readString(section, QStringLiteral("FormSet")); }
};

// Q_OBJECT gives the class its own meta-object, so the form reports TMainForm as its class name.
// That name alone is what keeps it from storing or loading its place below. The moc file included
// at the end compiles it.
class TMainForm : public QWidget {
    Q_OBJECT
};

// --- Window position and size --------------------------------------------------------------------------

using FormSetOnWidget = SettingsFixture;

TEST_F(FormSetOnWidget, StoresUnderTheFormsNameAndPutsItBack)
{
    QWidget form;
    form.setObjectName(QStringLiteral("frmMatch"));
    // move(80, 120) sets x 80 and y 120, which are stored as "120:80:600:400".
    form.move(80, 120);
    form.resize(600, 400);
    ASSERT_TRUE(core::SaveFormSet(form, {}, ini));
    EXPECT_EQ(formSet(QStringLiteral("frmMatch")), QStringLiteral("120:80:600:400"));

    QWidget again;
    again.setObjectName(QStringLiteral("frmMatch"));
    // Starting at 300 x 200 shows that loading sets the stored size too, not only the position.
    again.resize(300, 200);
    ASSERT_TRUE(core::LoadFormSet(again, {}, ini));
    EXPECT_EQ(again.pos(), QPoint(80, 120));
    EXPECT_EQ(again.size(), QSize(600, 400));

    // A section given by the caller takes the place of the form's name.
    ASSERT_TRUE(core::SaveFormSet(form, QStringLiteral("Other"), ini));
    EXPECT_EQ(formSet(QStringLiteral("Other")), QStringLiteral("120:80:600:400"));
}

// Both values fail to parse, one for its letters and one for its five parts. LoadFormSet gives
// false and neither moves nor resizes the form.
TEST_F(FormSetOnWidget, UnreadableEntryLeavesTheFormWhereItWas)
{
    for (const QString& value : {QStringLiteral("a:b:c:d"), QStringLiteral("1:2:3:4:5")}) {
        ini.writeString(QStringLiteral("F"), QStringLiteral("FormSet"), value);
        QWidget form;
        form.setObjectName(QStringLiteral("F"));
        form.move(11, 22);
        form.resize(333, 222);
        EXPECT_FALSE(core::LoadFormSet(form, {}, ini)) << value.toStdString();
        EXPECT_EQ(form.pos(), QPoint(11, 22));
        EXPECT_EQ(form.size(), QSize(333, 222));
    }
}

// With no FormSet entry LoadFormSet still gives true. The form keeps its size and is centred on
// the primary screen's available area, each half-difference truncated as integer division does.
TEST_F(FormSetOnWidget, AbsentEntryCentresOnTheWorkArea)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget form;
    form.setObjectName(QStringLiteral("ErrListForm"));
    form.resize(389, 273);
    ASSERT_TRUE(core::LoadFormSet(form, {}, ini));
    EXPECT_EQ(form.pos(), QPoint((area.width() - 389) / 2, (area.height() - 273) / 2));
    EXPECT_EQ(form.size(), QSize(389, 273));
}

// A fixed size, with the minimum equal to the maximum, is what hasDialogBorder reports here. Such
// a form takes the stored left 40 and top 30 and keeps its 300 x 200.
TEST_F(FormSetOnWidget, FixedSizeFormTakesOnlyItsPosition)
{
    ini.writeString(QStringLiteral("F"), QStringLiteral("FormSet"), QStringLiteral("30:40:500:350"));
    QWidget form;
    form.setObjectName(QStringLiteral("F"));
    form.setFixedSize(300, 200);
    ASSERT_TRUE(core::hasDialogBorder(form));
    ASSERT_TRUE(core::LoadFormSet(form, {}, ini));
    EXPECT_EQ(form.pos(), QPoint(40, 30));
    EXPECT_EQ(form.size(), QSize(300, 200));
}

// A Tag of -1, or the TMainForm class, keeps a form out of both calls. LoadFormSet gives false
// without moving it, SaveFormSet gives false without writing, and the entry written first stays
// unchanged.
TEST_F(FormSetOnWidget, TagMinusOneAndTheMainFormNeitherStoreNorLoad)
{
    ini.writeString(QStringLiteral("F"), QStringLiteral("FormSet"), QStringLiteral("30:40:500:350"));
    QWidget tagged;
    tagged.setProperty(core::kTagProperty, -1);
    TMainForm mainForm;
    // The static_cast gives the initializer list a single element type, QWidget*.
    for (QWidget* form : {&tagged, static_cast<QWidget*>(&mainForm)}) {
        form->setObjectName(QStringLiteral("F"));
        form->move(1, 2);
        EXPECT_FALSE(core::LoadFormSet(*form, {}, ini));
        EXPECT_EQ(form->pos(), QPoint(1, 2));
        EXPECT_FALSE(core::SaveFormSet(*form, {}, ini));
    }
    EXPECT_EQ(formSet(QStringLiteral("F")), QStringLiteral("30:40:500:350"));
}

TEST_F(FormSetOnWidget, FileThatCannotBeWrittenGivesFalse)
{
    // The file's folder does not exist, so the write fails and SaveFormSet reports it with false.
    IniFile unwritable(dir.file(QStringLiteral("missing-folder/Shop.INI")));
    QWidget form;
    form.setObjectName(QStringLiteral("F"));
    EXPECT_FALSE(core::SaveFormSet(form, {}, unwritable));
}

// --- Marked controls -----------------------------------------------------------------------------------

// A subclass of a standard control never takes part.
class OwnCheckBox : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;
};

// A form with one control of each kind, marked by Tag, by HelpContext, by both or by neither.
// Members are built in declaration order, and form comes first because add() parents every control
// to it.
struct ControlsForm {
    QWidget form;
    // Tag 1 marks a control for the normal save. Unmarked has Tag 0, and the help-context controls
    // below have Tag 0 with HelpContext 1.
    QCheckBox* araChk = add<QCheckBox>("AraChk", 1, 0);
    QCheckBox* unmarked = add<QCheckBox>("Unmarked", 0, 0);
    OwnCheckBox* subclass = add<OwnCheckBox>("Subclass", 1, 1);
    QComboBox* combo = add<QComboBox>("Combo", 1, 0);
    QRadioButton* radio = add<QRadioButton>("Radio", 1, 0);
    QLineEdit* edit = add<QLineEdit>("Edit", 1, 0);
    QLineEdit* helpEdit = add<QLineEdit>("HelpEdit", 0, 1);
    QComboBox* helpCombo = add<QComboBox>("HelpCombo", 0, 1);

    ControlsForm()
    {
        form.setObjectName(QStringLiteral("TuropRehForm"));
        // Three items, so that index 2 can be stored and an index such as 7 has no item.
        for (QComboBox* c : {combo, helpCombo})
            c->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // A checked auto-exclusive radio button ignores setChecked(false), so without this,
        // loading could not uncheck it.
        radio->setAutoExclusive(false);
    }

    template <class Control>
    Control* add(const char* name, int tag, int helpContext)
    {
        // The Qt parent is form, which deletes the control with itself.
        auto* c = new Control(&form);
        c->setObjectName(QString::fromLatin1(name));
        c->setProperty(core::kTagProperty, tag);
        c->setProperty(core::kHelpContextProperty, helpContext);
        return c;
    }
};

using MarkedControls = SettingsFixture;

TEST_F(MarkedControls, SaveWritesTagMarkedStandardControls)
{
    ControlsForm f;
    f.araChk->setChecked(true);
    f.unmarked->setChecked(true);
    f.subclass->setChecked(true);
    f.combo->setCurrentIndex(2);
    f.radio->setChecked(true);
    f.edit->setText(QStringLiteral("İçinde"));

    // Only controls with Tag 1 whose class is exactly a standard one are written. Unmarked has Tag
    // 0, Subclass is an OwnCheckBox, and Edit is left out because edits are not asked for. A
    // checked check box or radio button writes 1, and a combo box writes its index.
    core::SaveFormComponents(f.form, QStringLiteral("TuropGrid"), false, false, ini);
    QStringList keys = ini.readSection(QStringLiteral("TuropGrid"));
    keys.sort();
    EXPECT_EQ(keys, QStringList({"AraChk", "Combo", "Radio"}));   // no edits without WithEdits
    EXPECT_EQ(ini.readString(QStringLiteral("TuropGrid"), QStringLiteral("AraChk")), QStringLiteral("1"));
    EXPECT_EQ(ini.readString(QStringLiteral("TuropGrid"), QStringLiteral("Combo")), QStringLiteral("2"));
    EXPECT_EQ(ini.readString(QStringLiteral("TuropGrid"), QStringLiteral("Radio")), QStringLiteral("1"));

    // Edits are asked for this time, so Edit's text is written too, into the form's own section.
    // It is then looked for in the file's raw bytes, with its line ending in CR LF.
    core::SaveFormComponents(f.form, {}, false, true, ini);   // empty section: the form's name
    // Typed text is kept in the Turkish code page, as a settings file written on Windows holds it.
    QFile file(ini.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(QByteArray("Edit=\xDD\xE7inde\r\n")));
}

TEST_F(MarkedControls, HelpContextMarksInsteadOfTag)
{
    ControlsForm f;
    f.helpEdit->setText(QStringLiteral("X1"));
    f.helpCombo->setCurrentIndex(1);
    // With the third argument true, HelpContext marks the controls and Tag no longer does. Only
    // HelpEdit and HelpCombo, both Tag 0, are written, and an edit keeps its text as typed.
    core::SaveFormComponents(f.form, QStringLiteral("GSearchGridADMIN"), true, true, ini);
    QStringList keys = ini.readSection(QStringLiteral("GSearchGridADMIN"));
    keys.sort();
    EXPECT_EQ(keys, QStringList({"HelpCombo", "HelpEdit"}));   // Tag-1 controls do not count now
    EXPECT_EQ(ini.readString(QStringLiteral("GSearchGridADMIN"), QStringLiteral("HelpEdit")), QStringLiteral("X1"));
}

TEST_F(MarkedControls, LoadGivesDefaultsWhenAbsentAndStoredValuesBack)
{
    ControlsForm f;
    f.araChk->setChecked(true);
    f.combo->setCurrentIndex(2);
    f.radio->setChecked(true);
    f.edit->setText(QStringLiteral("typed"));
    // The section Empty holds nothing, so each control goes to its default, except the check box,
    // which stays as it was set.
    core::LoadFormComponents(f.form, QStringLiteral("Empty"), false, false, true, ini);
    EXPECT_TRUE(f.araChk->isChecked());     // a check box keeps its state
    EXPECT_EQ(f.combo->currentIndex(), 0);  // a combo box goes to its first item
    EXPECT_FALSE(f.radio->isChecked());     // a radio button is unchecked
    EXPECT_EQ(f.edit->text(), QString());   // an edit is emptied

    ControlsForm stored;
    stored.araChk->setChecked(false);
    stored.combo->setCurrentIndex(1);
    stored.radio->setChecked(true);
    stored.edit->setText(QStringLiteral("Şile"));
    // A second form saves different values into S, and loading them into the first form puts each
    // one back. The Turkish text survives the round trip through the file's code page.
    core::SaveFormComponents(stored.form, QStringLiteral("S"), false, true, ini);
    core::LoadFormComponents(f.form, QStringLiteral("S"), false, false, true, ini);
    EXPECT_FALSE(f.araChk->isChecked());
    EXPECT_EQ(f.combo->currentIndex(), 1);
    EXPECT_TRUE(f.radio->isChecked());
    EXPECT_EQ(f.edit->text(), QStringLiteral("Şile"));
}

TEST_F(MarkedControls, ComboIndexWithoutSuchItemSelectsNothing)
{
    ControlsForm f;
    // A stored index outside 0..2 leaves the combo box with no selection at all (-1). Setting
    // index 1 before each load shows that the -1 comes from the load and not from the previous
    // pass.
    for (const char* value : {"7", "-4"}) {
        f.combo->setCurrentIndex(1);
        ini.writeString(QStringLiteral("S"), QStringLiteral("Combo"), QString::fromLatin1(value));
        core::LoadFormComponents(f.form, QStringLiteral("S"), false, false, false, ini);
        EXPECT_EQ(f.combo->currentIndex(), -1) << value;
    }
}

TEST_F(MarkedControls, SaveToAFileThatCannotBeWrittenIsQuiet)
{
    ControlsForm f;
    IniFile unwritable(dir.file(QStringLiteral("missing-folder/Shop.INI")));
    // The missing folder makes the write fail, and SaveFormComponents, which returns nothing, lets
    // the failure pass without an exception.
    EXPECT_NO_THROW(core::SaveFormComponents(f.form, QStringLiteral("S"), false, true, unwritable));
}

} // namespace

#include "FormSettingsTest.moc"
