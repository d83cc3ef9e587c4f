#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform::ui {

QTranslator* installQtTranslations(QCoreApplication& app)
{
    // "qt_tr" names the catalogues of every Qt module (qtbase_tr and the others) and loads them.
    auto* translator = new QTranslator(&app);
    const bool loaded = translator->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qt"),
                                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!loaded || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace platform::ui
