// The C library prints and reads numbers in C conventions in every program of the project, whatever the
// locale it runs in (the test programs set it up as the program does, in their shared main); its other
// categories and Qt's locale stay the environment's. Run under tr_TR.UTF-8 and C.UTF-8.
#include <QLocale>
#include <QString>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(CLibraryNumbers, PrintfAndStrtodUseThePointWhateverTheLocale)
{
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.16G|%.3f", 1500.5, -0.125);
    EXPECT_STREQ(printed, "1500.5|-0.125");
    char* end = nullptr;
    const char* typed = "1234.5;";
    EXPECT_EQ(std::strtod(typed, &end), 1234.5);
    EXPECT_EQ(*end, ';');
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_STREQ(std::localeconv()->thousands_sep, "");
}

TEST(CLibraryNumbers, TheOtherCategoriesAndQtsLocaleFollowTheEnvironment)
{
    // The character classes are the environment's: set again from it, they do not change.
    const std::string characterTypes = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "");
    EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), characterTypes);
    // Qt's locale is that of the environment's language (Turkish under tr_TR.UTF-8, typed keys are
    // upper-cased by it), not the C one the numbers were switched to.
    const QString environment = QString::fromLocal8Bit(characterTypes.c_str()).section(QLatin1Char('.'), 0, 0);
    EXPECT_EQ(QLocale::system().language(), QLocale(environment).language()) << characterTypes;
}

} // namespace
