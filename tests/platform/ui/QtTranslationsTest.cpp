// Qt's own texts in Turkish whatever the locale: the standard buttons that Qt's dialogs and message boxes
// show, under an English default locale.
#include "platform/ui/QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(QtTranslations, StandardButtonsSpeakTurkishUnderAnEnglishLocale)
{
    // The default locale is saved first and restored at the end, so tests that run later in the
    // same process keep the locale they started with.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The caller owns the returned translator: the test removes it from the application and
    // deletes it itself at the end.
    QTranslator* translator = platform::ui::installQtTranslations(*qApp);
    ASSERT_NE(translator, nullptr) << "Qt's Turkish translations are not installed (qt6-translations-l10n)";

    const struct { QDialogButtonBox::StandardButton button; const char* english; } cases[] = {
        {QDialogButtonBox::Cancel, "Cancel"}, {QDialogButtonBox::Open, "Open"},
        {QDialogButtonBox::Save, "Save"},     {QDialogButtonBox::Close, "Close"},
    };
    QDialogButtonBox box;
    for (const auto& c : cases) {
        // The mnemonic ampersand is removed before comparing, so a text such as "&Open" compares
        // as "Open".
        const QString text = box.addButton(c.button)->text().remove(QLatin1Char('&'));
        EXPECT_FALSE(text.isEmpty()) << c.english;
        // Every button only has to differ from its English text; Cancel alone is checked against
        // an exact Turkish word below.
        EXPECT_NE(text, QString::fromLatin1(c.english)) << "still English";
    }
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("İptal"));

    QCoreApplication::removeTranslator(translator);
    delete translator;
    QLocale::setDefault(before);
}

} // namespace
