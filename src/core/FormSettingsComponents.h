#pragma once
// The values of a form's marked controls kept in the settings file, one key per control (its objectName)
// under a section (empty: the form's objectName).
//
// A control is marked when its "tag" property is 1, or, with `useHelpContext`, when its "helpContext"
// property is 1. Only controls whose class is exactly one of these take part, not subclasses:
//   QComboBox    its current index ("-1" when none); loaded: the stored integer (default 0), -1 when the
//                combo has no such item
//   QCheckBox    its checked state, "1" or "0"; loaded: default its current state
//   QRadioButton its checked state, "1" or "0"; loaded: default unchecked
//   QLineEdit    its text (also a line edit with an input mask), only `withEdits`; loaded: default empty
// In load mode each grid view that takes it (platform::ui::GridView::isSetupOnLoad) first gets its common
// set-up (SetupTableView, or SetupBandedView for a view with bands); other grids are left as they are.
// Controls are visited in the order of QObject::findChildren. A write that fails ends the work there; the
// controls done so far stay done. Nothing is reported.
#include <QString>

class QWidget;

namespace platform::settings {
class IniFile;
}

namespace core {

enum class ComponentSettingsMode { Save, Load };

// `keepVisibility` concerns grid column layouts, which no form of this program keeps; it is accepted for the
// callers' sake and has no effect.
void FormComponentSettings(QWidget& form, ComponentSettingsMode mode, const QString& section,
                           bool keepVisibility, bool useHelpContext, bool withEdits,
                           platform::settings::IniFile& settings);

void SaveFormComponents(QWidget& form, const QString& section, bool useHelpContext, bool withEdits,
                        platform::settings::IniFile& settings);
void LoadFormComponents(QWidget& form, const QString& section, bool keepVisibility, bool useHelpContext,
                        bool withEdits, platform::settings::IniFile& settings);

// The same on the program's settings file (formSettingsFile()).
void SaveFormComponents(QWidget& form, const QString& section, bool useHelpContext, bool withEdits);
void LoadFormComponents(QWidget& form, const QString& section, bool keepVisibility, bool useHelpContext,
                        bool withEdits);

} // namespace core
