// Upper-casing of typed keys under the Turkish and any other locale, and the
// filter that applies it to a form's widgets.
#include "platform/ui/TurkishKeys.h"
#include "support/CaseName.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

// One row of the table: a locale number, the character typed and the character the upper-casing
// must give.
struct KeyCase {
    int locale;
    char16_t typed;
    char16_t expected;
};

class TypedKeyUpperCase : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TypedKeyUpperCase, ByLocale)
{
    // Each case is checked twice, once with the locale passed in and once through the key locale
    // set by ScopedKeyLocale; both must agree.
    const KeyCase& c = GetParam();
    EXPECT_EQ(upperCaseTypedKey(QChar(c.typed), c.locale), QChar(c.expected))
        << "locale " << c.locale << " typed U+" << std::hex << int(c.typed);
    ScopedKeyLocale locale(c.locale);
    EXPECT_EQ(upperCaseTypedKey(QChar(c.typed)), QChar(c.expected)) << "through the start-up locale";
}

// "Locale1055_i", "Locale1055_U0131": the locale and the typed character.
std::string keyCaseName(const ::testing::TestParamInfo<KeyCase>& info)
{
    return "Locale" + std::to_string(info.param.locale) + "_" + testsupport::nameOf(QString(QChar(info.param.typed)));
}

// Under locale 1055 dotted i becomes İ and dotless ı becomes I. The other Turkish letters and é
// take their capitals, ß gives a single S, and capitals, digits and space pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Turkish, TypedKeyUpperCase,
    ::testing::Values(KeyCase{1055, u'i', u'İ'}, KeyCase{1055, u'ı', u'I'}, KeyCase{1055, u'a', u'A'},
                      KeyCase{1055, u'z', u'Z'}, KeyCase{1055, u'ç', u'Ç'}, KeyCase{1055, u'ğ', u'Ğ'},
                      KeyCase{1055, u'ş', u'Ş'}, KeyCase{1055, u'ö', u'Ö'}, KeyCase{1055, u'ü', u'Ü'},
                      KeyCase{1055, u'é', u'É'}, KeyCase{1055, u'ß', u'S'}, KeyCase{1055, u'I', u'I'},
                      KeyCase{1055, u'İ', u'İ'}, KeyCase{1055, u'7', u'7'}, KeyCase{1055, u' ', u' '}),
    keyCaseName);

// In these cases any locale other than 1055 raises only a to z, so i becomes I, while ı, ç, ş, ğ,
// é and д stay as typed.
INSTANTIATE_TEST_SUITE_P(
    Other, TypedKeyUpperCase,
    ::testing::Values(KeyCase{1033, u'i', u'I'}, KeyCase{1033, u'a', u'A'}, KeyCase{1033, u'z', u'Z'},
                      KeyCase{1033, u'ı', u'ı'}, KeyCase{1033, u'ç', u'ç'}, KeyCase{1033, u'ş', u'ş'},
                      KeyCase{1033, u'é', u'é'}, KeyCase{1033, u'A', u'A'}, KeyCase{0, u'q', u'Q'},
                      KeyCase{0, u'ğ', u'ğ'}, KeyCase{1049, u'д', u'д'}, KeyCase{1033, u'7', u'7'}),
    keyCaseName);

TEST(KeyLocale, ScopedLocaleGivesBackTheStartUpOne)
{
    // Two scoped locales are nested here; when both leave the scope, keyLocale() gives the
    // start-up locale again.
    const int startUp = keyLocale();
    {
        ScopedKeyLocale turkish(kTurkishLocale);
        EXPECT_EQ(keyLocale(), kTurkishLocale);
        ScopedKeyLocale other(1033);
        EXPECT_EQ(keyLocale(), 1033);
    }
    EXPECT_EQ(keyLocale(), startUp);
}

// Sends one KeyPress per character, carrying the character as the event text with Qt::Key_unknown,
// directly to the widget. No focus or event loop is needed, and the line edit inserts the event's
// text.
void type(QWidget* target, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(target, &press);
    }
}

class TurkishKeyFilter : public ::testing::Test {
protected:
    TurkishKeyFilter()
    {
        // The line edit is a child of form, which is where the filter is attached; outside has no
        // parent and so lies outside the form.
        auto* layout = new QVBoxLayout(&form);
        edit = new QLineEdit(&form);
        layout->addWidget(edit);
    }
    QWidget form;
    QLineEdit* edit;
    QLineEdit outside;
};

TEST_F(TurkishKeyFilter, UpperCasesWhatIsTypedIntoTheFormsWidgets)
{
    ScopedKeyLocale locale(kTurkishLocale);
    new TurkishUpperCaseKeys(&form);
    type(edit, "istanbul ılıca 12");
    EXPECT_EQ(edit->text(), "İSTANBUL ILICA 12");
}

TEST_F(TurkishKeyFilter, FollowsTheLocale)
{
    ScopedKeyLocale locale(1033);
    new TurkishUpperCaseKeys(&form);
    type(edit, "izmir ışık");
    // Under 1033 the Latin letters are raised but ı and ş are kept, so "izmir ışık" becomes "IZMIR
    // ışıK".
    EXPECT_EQ(edit->text(), "IZMIR ışıK");
}

TEST_F(TurkishKeyFilter, ReachesWidgetsAddedLaterAndNothingOutsideTheForm)
{
    ScopedKeyLocale locale(kTurkishLocale);
    new TurkishUpperCaseKeys(&form);
    // This editor is created after the filter and must still be reached by it.
    auto* cellEditor = new QLineEdit(&form); // as a grid opens its cell editor
    type(cellEditor, "şişli");
    type(&outside, "şişli");
    EXPECT_EQ(cellEditor->text(), "ŞİŞLİ");
    EXPECT_EQ(outside.text(), "şişli");
}

TEST_F(TurkishKeyFilter, ActsOnlyWhileItExists)
{
    ScopedKeyLocale locale(kTurkishLocale);
    auto* filter = new TurkishUpperCaseKeys(&form);
    type(edit, "a");
    // Deleting the filter ends its effect: the first "a" was raised and the second is kept as
    // typed.
    delete filter;
    type(edit, "a");
    EXPECT_EQ(edit->text(), "Aa");
}

} // namespace
