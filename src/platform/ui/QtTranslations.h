#pragma once
// Qt's own texts (the buttons of the standard dialogs, the file, print and colour dialogs, context menus)
// in Turkish, whatever the machine's locale: the program speaks Turkish throughout.
class QCoreApplication;
class QTranslator;

namespace platform::ui {

// Installs Qt's Turkish translations on `app` and returns them (owned by `app`); null when they are not
// installed on this machine (Qt's texts then stay English).
QTranslator* installQtTranslations(QCoreApplication& app);

} // namespace platform::ui
