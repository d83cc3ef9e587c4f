/*
 * Keeps the values of a form's marked controls in the settings file and, when loading, gives the
 * form's grid views their common set-up. FormComponentSettings walks every descendant widget once.
 * Grid views go to SetupTableView or SetupBandedView. Each other control that is named and marked
 * goes to saveControl or loadControl, which pick the value by the control's exact class. The Save
 * and Load wrappers only fix the mode, and those without a file argument use formSettingsFile().
 */
#include "core/FormSettingsComponents.h"

#include "core/FormSettings.h"
#include "core/GridSetup.h"
#include "core/LorLibWidgets.h"
#include "platform/settings/IniFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <typeinfo>

namespace core {

namespace {

bool isMarked(const QWidget& control, bool useHelpContext)
{
    // With useHelpContext only the help-context property counts and the tag is ignored; a missing
    // property reads as 0, so a control without it is never marked.
    const char* property = useHelpContext ? kHelpContextProperty : kTagProperty;
    return control.property(property).toInt() == 1;
}

template <class Exact>
Exact* exactly(QWidget* control)
{
    // typeid of the dereferenced widget gives its dynamic class, so a subclass of Exact gives null
    // here, unlike qobject_cast; control must not be null.
    return typeid(*control) == typeid(Exact) ? static_cast<Exact*>(control) : nullptr;
}

void saveControl(QWidget* control, const QString& section, bool withEdits, platform::settings::IniFile& ini)
{
    const QString key = control->objectName();
    // The tests match exact classes and exclude each other, so their order does not matter; a line
    // edit without withEdits, or a control of any other class, writes nothing.
    if (auto* combo = exactly<QComboBox>(control))
        ini.writeInteger(section, key, combo->currentIndex());
    else if (auto* check = exactly<QCheckBox>(control))
        ini.writeBool(section, key, check->isChecked());
    else if (auto* radio = exactly<QRadioButton>(control))
        ini.writeBool(section, key, radio->isChecked());
    else if (auto* edit = exactly<QLineEdit>(control); edit && withEdits)
        ini.writeString(section, key, edit->text());
}

void loadControl(QWidget* control, const QString& section, bool withEdits, const platform::settings::IniFile& ini)
{
    const QString key = control->objectName();
    if (auto* combo = exactly<QComboBox>(control)) {
        const int index = ini.readInteger(section, key, 0);
        // The stored index is checked against the items the combo has now. With 3 items, a stored
        // 5 or -1 gives -1 (no selection) and a stored 2 selects the last item. An absent key
        // gives 0, the first item, or -1 for an empty combo.
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    } else if (auto* check = exactly<QCheckBox>(control)) {
        // The current state is the default, so an absent key leaves the box unchanged.
        check->setChecked(ini.readBool(section, key, check->isChecked()));
    } else if (auto* radio = exactly<QRadioButton>(control)) {
        radio->setChecked(ini.readBool(section, key, false));
    } else if (auto* edit = exactly<QLineEdit>(control); edit && withEdits) {
        edit->setText(ini.readString(section, key));
    }
}

} // namespace

void FormComponentSettings(QWidget& form, ComponentSettingsMode mode, const QString& section,
                           bool /*keepVisibility*/, bool useHelpContext, bool withEdits,
                           platform::settings::IniFile& settings)
{
    const QString name = section.isEmpty() ? form.objectName() : section;
    try {
        for (QWidget* control : form.findChildren<QWidget*>()) {
            // Grid views are never saved or loaded as values, marked or not, and in Save mode they
            // are left untouched.
            if (auto* grid = qobject_cast<platform::ui::GridView*>(control)) {
                // Table and banded views get their common set-up when the form loads its settings; a plain
                // data grid stays as its form made it.
                if (mode == ComponentSettingsMode::Load && grid->isSetupOnLoad())
                    grid->isBanded() ? SetupBandedView(*grid) : SetupTableView(*grid);
                continue;
            }
            // A control without a name has no key of its own.
            if (control->objectName().isEmpty() || !isMarked(*control, useHelpContext))
                continue;
            if (mode == ComponentSettingsMode::Save)
                saveControl(control, name, withEdits, settings);
            else
                loadControl(control, name, withEdits, settings);
        }
    } catch (...) {
        // The settings are a convenience: a file that cannot be written ends the work quietly.
    }
}

void SaveFormComponents(QWidget& form, const QString& section, bool useHelpContext, bool withEdits,
                        platform::settings::IniFile& settings)
{
    FormComponentSettings(form, ComponentSettingsMode::Save, section, false, useHelpContext, withEdits, settings);
}

void LoadFormComponents(QWidget& form, const QString& section, bool keepVisibility, bool useHelpContext,
                        bool withEdits, platform::settings::IniFile& settings)
{
    FormComponentSettings(form, ComponentSettingsMode::Load, section, keepVisibility, useHelpContext, withEdits,
                          settings);
}

void SaveFormComponents(QWidget& form, const QString& section, bool useHelpContext, bool withEdits)
{
    SaveFormComponents(form, section, useHelpContext, withEdits, formSettingsFile());
}

void LoadFormComponents(QWidget& form, const QString& section, bool keepVisibility, bool useHelpContext,
                        bool withEdits)
{
    LoadFormComponents(form, section, keepVisibility, useHelpContext, withEdits, formSettingsFile());
}

} // namespace core
