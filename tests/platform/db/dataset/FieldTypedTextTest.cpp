// What a user types into a field: numbers in the Turkish notation, dates day first with the two-digit-year
// window, anything else refused in Turkish naming the field, never read with another magnitude or on another
// day; a field's own set-text handler takes the text instead.
#include "platform/db/DbError.h"
#include "platform/db/dataset/MemTable.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

using namespace db;

namespace {

struct TypedCase {
    const char* name;
    FieldType type;
    const char* typed;
    QVariant stored;        // invalid QVariant: null
    const char* refusal;    // "" when the text is taken
};

const QDateTime kMay14(QDate(2026, 5, 14), QTime(0, 0));

const TypedCase typedCases[] = {
    {"NumberWithDecimalComma", FieldType::Float, "12,5", 12.5, ""},
    {"NumberGroupedInThousands", FieldType::Float, "1.234,5", 1234.5, ""},
    {"NumberWithPointsBetweenGroups", FieldType::Float, "12.500", 12500.0, ""},
    {"EmptyNumberIsNull", FieldType::Float, " ", QVariant(), ""},
    {"DecimalPointRefused", FieldType::Float, "12.5", QVariant(),
     "'12.5' değeri 'Ciro Tutarı' alanı için geçerli bir sayı değil."},
    {"PointBeforeThreeDecimalsRefused", FieldType::Float, "0.125", QVariant(),
     "'0.125' değeri 'Ciro Tutarı' alanı için geçerli bir sayı değil."},
    {"EnglishGroupingRefused", FieldType::Float, "1,234.5", QVariant(),
     "'1,234.5' değeri 'Ciro Tutarı' alanı için geçerli bir sayı değil."},
    {"WholeNumberGrouped", FieldType::Integer, "1.500", 1500, ""},
    {"WholeNumberWithDecimalsRefused", FieldType::Integer, "1,5", QVariant(),
     "'1,5' değeri 'Ciro Tutarı' alanı için geçerli bir tam sayı değil."},
    {"DateWithFourDigitYear", FieldType::DateTime, "14/05/2026", kMay14, ""},
    {"DateWithTwoDigitYearInTheWindow", FieldType::DateTime, "14/05/26", kMay14, ""},
    {"UntouchedDateMaskIsNull", FieldType::DateTime, "  /  /  ", QVariant(), ""},
    {"DayThatDoesNotExistRefused", FieldType::DateTime, "31/02/26", QVariant(),
     "'31/02/26' değeri 'Ciro Tutarı' alanı için geçerli bir tarih değil."},
    {"DateInAnotherNotationRefused", FieldType::DateTime, "2026-05-14", QVariant(),
     "'2026-05-14' değeri 'Ciro Tutarı' alanı için geçerli bir tarih değil."},
    {"TextAsTyped", FieldType::String, "Ab,5", QString("Ab,5"), ""},
};

class FieldTypedText : public ::testing::TestWithParam<TypedCase> {};

TEST_P(FieldTypedText, IsReadInTheProgramsNotationOrRefusedNamingTheField)
{
    const TypedCase& c = GetParam();
    MemTable t;
    t.addField("F", c.type, 20).setDisplayLabel(QStringLiteral("Ciro|Tutarı"));
    t.open();
    t.append();
    t["F"].setValue(c.type == FieldType::String ? QVariant(QStringLiteral("eski")) : QVariant(7));
    const QVariant before = t["F"].value();
    const QString refusal = QString::fromUtf8(c.refusal);
    try {
        t["F"].setText(QString::fromUtf8(c.typed));
        EXPECT_TRUE(refusal.isEmpty()) << "taken, expected: " << c.refusal;
        EXPECT_EQ(t["F"].value(), c.stored);
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), refusal);
        EXPECT_EQ(t["F"].value(), before);   // a refused text changes nothing
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, FieldTypedText, ::testing::ValuesIn(typedCases), testsupport::CaseName());

TEST(FieldSetText, TheFieldsHandlerTakesTheTextInsteadOfItsOwnReading)
{
    MemTable t;
    t.addField("Tarih", FieldType::DateTime);
    t.open();
    t.append();
    QStringList handed;
    t["Tarih"].onSetText = [&handed](Field& f, const QString& text) {
        handed << text;
        f.setAsDateTime(kMay14);
    };
    t["Tarih"].setText(QStringLiteral("no date"));
    EXPECT_EQ(handed, QStringList{QStringLiteral("no date")});
    EXPECT_EQ(t["Tarih"].asDateTime(), kMay14);
}

TEST(FieldSetText, ValuesReadFromStorageKeepTheirDecimalPoint)
{
    // A number a database or a file holds as text is no typed text: "2.25" is two and a quarter there.
    MemTable t;
    t.addField("N", FieldType::Float);
    t.open();
    t.append();
    t["N"].setAsString(QStringLiteral("2.25"));
    EXPECT_EQ(t["N"].asFloat(), 2.25);
    EXPECT_THROW(t["N"].setText(QStringLiteral("2.25")), DbError);
}

} // namespace
