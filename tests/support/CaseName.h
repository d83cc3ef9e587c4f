#pragma once
// Names of parameterised tests, which gtest allows letters, digits and "_" only; without a name of its own a case
// is called by its index, and ctest showed the dump of its bytes beside it.
//   INSTANTIATE_TEST_SUITE_P(Cases, Suite, ::testing::ValuesIn(kCases), testsupport::CaseName());
//   INSTANTIATE_TEST_SUITE_P(Codes, Suite, ::testing::ValuesIn(kCodes),
//                            [](const auto& info) { return testsupport::nameOf(info.param.code); });
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <cctype>
#include <string>

namespace testsupport {

// A text as (a part of) a test's name: ASCII letters and digits stay, any other ASCII character becomes "_" and
// a character beyond ASCII its code point ("U0131"), so that texts differing only in Turkish letters keep
// names of their own. An empty text is "Empty".
inline std::string nameOf(const QString& text)
{
    if (text.isEmpty())
        return "Empty";
    std::string name;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80)
            name += std::isalnum(static_cast<unsigned char>(c)) ? char(c) : '_';
        else
            name += 'U' + QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')).toStdString();
    }
    return name;
}

inline std::string nameOf(const char* utf8)
{
    return nameOf(QString::fromUtf8(utf8));
}

// The name of a case that has a description of its own, `name`.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return nameOf(info.param.name);
    }
};

} // namespace testsupport
