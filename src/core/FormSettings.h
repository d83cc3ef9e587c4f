#pragma once
// A form's window position and size kept in the settings file under the form's name, key "FormSet".
//
// Geometry convention: top and left are the window's position as QWidget::pos()/move() give it (the outer
// frame's corner), width and height its size as QWidget::size()/resize() give it, so that a form put back
// from its entry has exactly the size it was stored with. The work area is that of the primary screen.
//
// A form takes part unless its "tag" property is -1 or its class is named TMainForm. A form "has a dialog
// border" when the user cannot resize it (its minimum and maximum sizes are equal): it takes only its
// position from the entry.
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

namespace platform::settings {
class IniFile;
}

namespace core {

// The int property of a control or form that the settings routines read as its Tag.
inline constexpr char kTagProperty[] = "tag";

inline constexpr char kFormSetKey[] = "FormSet";

// The program's settings file: the main data module's; without one, "Tavlon.INI" beside the executable.
platform::settings::IniFile& formSettingsFile();

// Whether `form` has a dialog border in the sense above.
bool hasDialogBorder(const QWidget& form);

// Writes the form's entry under `section` (empty: the form's objectName). True when it was written; any
// failure gives False.
bool SaveFormSet(QWidget& form, const QString& section, platform::settings::IniFile& settings);
bool SaveFormSet(QWidget& form, const QString& section = {});

// Moves and sizes the form from its entry (see formSetPlacement). True when the position was applied;
// False, with the form left as it was, when the form does not take part or the entry cannot be read.
bool LoadFormSet(QWidget& form, const QString& section, platform::settings::IniFile& settings);
bool LoadFormSet(QWidget& form, const QString& section = {});

// LoadFormSet that also tells what it applied: the form's rectangle taken from the entry, before the
// window system or the form's minimum size may have changed it.
std::optional<QRect> applyFormSet(QWidget& form, const QString& section, platform::settings::IniFile& settings);

} // namespace core
