/*
 * Saves and restores a form's position and size as one text under kFormSetKey. The section is the
 * given one or, when that is empty, the form's object name. formSetText and formSetPlacement make
 * and read the text against the primary screen's available geometry. Nothing is saved or restored
 * for a form tagged -1, for the class TMainForm, when there is no screen, or when the section name
 * is empty. The file is the main data module's ini, or Tavlon.INI beside the executable when mDM
 * is null.
 */
#include "core/FormSettings.h"

#include "core/FormSettingsGeometry.h"
#include "core/MainDM.h"
#include "platform/settings/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace core {

namespace {

QString unqualifiedClassName(const QWidget& form)
{
    const QString name = QString::fromLatin1(form.metaObject()->className());
    // For core::TMainForm this gives TMainForm. A name without a colon gives lastIndexOf -1, so
    // mid(0) keeps the whole name.
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

bool takesPart(const QWidget& form)
{
    return form.property(kTagProperty).toInt() != -1 && unqualifiedClassName(form) != QLatin1String("TMainForm");
}

std::optional<QRect> workArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return screen->availableGeometry();
}

QString sectionOf(const QWidget& form, const QString& section)
{
    return section.isEmpty() ? form.objectName() : section;
}

} // namespace

platform::settings::IniFile& formSettingsFile()
{
    if (mDM)
        return mDM->ini();
    // Made on the first call made while mDM is null, and reused after that.
    static platform::settings::IniFile fallback(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Tavlon.INI")));
    return fallback;
}

bool hasDialogBorder(const QWidget& form)
{
    // A form whose minimum and maximum sizes are equal cannot be resized, and counts as having a
    // dialog border.
    return form.minimumSize() == form.maximumSize();
}

bool SaveFormSet(QWidget& form, const QString& section, platform::settings::IniFile& settings)
{
    const QString name = sectionOf(form, section);
    const std::optional<QRect> area = workArea();
    if (!takesPart(form) || !area || name.isEmpty())
        return false;
    try {
        settings.writeString(name, QString::fromLatin1(kFormSetKey),
                             formSetText(QRect(form.pos(), form.size()), *area));
        return true;
    } catch (...) {
        return false;
    }
}

bool SaveFormSet(QWidget& form, const QString& section)
{
    return SaveFormSet(form, section, formSettingsFile());
}

std::optional<QRect> applyFormSet(QWidget& form, const QString& section, platform::settings::IniFile& settings)
{
    const QString name = sectionOf(form, section);
    const std::optional<QRect> area = workArea();
    if (!takesPart(form) || !area || name.isEmpty())
        return std::nullopt;
    // Only TRezMainForm asks formSetPlacement for the default origin.
    const bool originDefault = unqualifiedClassName(form) == QLatin1String("TRezMainForm");
    const std::optional<QRect> placement =
        formSetPlacement(settings.readString(name, QString::fromLatin1(kFormSetKey)), form.size(), *area,
                         hasDialogBorder(form), originDefault);
    if (placement) {
        // The form is moved and then resized to the placement; without a placement it keeps its
        // geometry.
        form.move(placement->topLeft());
        form.resize(placement->size());
    }
    return placement;
}

bool LoadFormSet(QWidget& form, const QString& section, platform::settings::IniFile& settings)
{
    return applyFormSet(form, section, settings).has_value();
}

bool LoadFormSet(QWidget& form, const QString& section)
{
    return LoadFormSet(form, section, formSettingsFile());
}

} // namespace core
