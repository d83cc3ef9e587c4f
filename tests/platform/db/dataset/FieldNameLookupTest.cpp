// Finding a field or a column by name: the same names match as under a case-insensitive comparison of the
// two texts, for declared fields, for fields made from columns at open and for columns read without a field.
#include "DataSetTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace db;

namespace {

struct NameCase {
    const char* declared;   // UTF-8
    const char* asked;
};

QString utf16(const char* text)
{
    return QString::fromUtf8(text);
}

// Turkish letters, which case-insensitive comparison does not fold as the Turkish alphabet does (I and ı,
// İ and i stay apart), letters that fold to ASCII (the Kelvin sign), a letter outside the basic plane given
// as a surrogate pair, and lone surrogates.
const NameCase kNames[] = {
    {"Aciklama", "ACIKLAMA"},    {"Aciklama", "aciklama"},     {"Aciklama", "Aciklam"},
    {"Açıklama", "AÇIKLAMA"},    {"Açıklama", "açıklama"},     {"Açıklama", "Açiklama"},
    {"İl", "il"},                {"İl", "İL"},                 {"ŞÖFÖR", "şöför"},
    {"Kodu", "\u212Aodu"},       {"Straße", "STRASSE"},        {"Straße", "STRAẞE"},
    {"\U00010400x", "\U00010428X"}, {"ID", "Id"},              {"ID", "IDX"},
    // Longer names, whose letters are taken in groups: a letter that is not ASCII, or a pair of surrogates,
    // at any place, and names that differ only after their first letters.
    {"MagazaKodu", "MAGAZA\u212AODU"}, {"KodNumarasi", "\u212Aodnumarasi"}, {"GRÖSSEwert", "grössewert"},
    {"abcdefgh\u017F", "ABCDEFGHS"}, {"\U00010400abcdefgh", "\U00010428ABCDEFGH"}, {"MagazaKodu", "MagazaKodi"},
    {"OperatorKodu", "OPERATORKODU"}, {"OperatorKodu", "OperatorKod"},
};

class FieldNameLookup : public ::testing::TestWithParam<NameCase> {};

TEST_P(FieldNameLookup, FindsWhatTheCaseInsensitiveComparisonMatches)
{
    const QString declared = utf16(GetParam().declared);
    const QString asked = utf16(GetParam().asked);
    const bool same = declared.compare(asked, Qt::CaseInsensitive) == 0;
    MemTable t;
    t.addField(QStringLiteral("Other"), FieldType::Integer);
    Field& f = t.addField(declared, FieldType::String, 20);
    EXPECT_EQ(t.findField(asked), same ? &f : nullptr);
    EXPECT_EQ(t.findField(declared), &f);
    EXPECT_EQ(t.hasValue(asked), same);
    // A name written in the program as Latin-1 text is found alike.
    if (std::all_of(asked.cbegin(), asked.cend(), [](QChar c) { return c.unicode() <= 0xff; })) {
        const QByteArray latin1 = asked.toLatin1();
        EXPECT_EQ(t.findField(QLatin1String(latin1)), same ? &f : nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, FieldNameLookup, ::testing::ValuesIn(kNames), [](const auto& info) {
    return testsupport::nameOf(info.param.declared) + "_Asked_" + testsupport::nameOf(info.param.asked);
});

TEST(FieldNameLookup, LoneSurrogatesMatchOnlyThemselves)
{
    const QString high(QChar(0xD801));
    const QString low(QChar(0xDC00));
    MemTable t;
    Field& a = t.addField(QStringLiteral("A") + high, FieldType::Integer);
    Field& b = t.addField(low + QStringLiteral("B"), FieldType::Integer);
    EXPECT_EQ(t.findField(QStringLiteral("a") + high), &a);
    EXPECT_EQ(t.findField(low + QStringLiteral("b")), &b);
    EXPECT_EQ(t.findField(QStringLiteral("a") + low), nullptr);
    EXPECT_EQ(t.findField(high + low), nullptr);
}

// A name asked for again from the same characters is found without hashing it anew: characters changed in
// their place since (another text where the last one was) find their own field, or none.
TEST(FieldNameLookup, ANameAskedAgainFromChangedCharactersFindsItsOwnField)
{
    MemTable t;
    Field& tur = t.addField(QStringLiteral("Tur"), FieldType::String, 6);
    Field& tar = t.addField(QStringLiteral("Tar"), FieldType::String, 6);
    QString asked = QStringLiteral("Tur");
    asked.detach();
    const QChar* place = asked.constData();
    char latin1[] = "Tur";
    struct Step {
        char second;
        Field* found;
    };
    for (const Step& step : {Step{'u', &tur}, Step{'a', &tar}, Step{'A', &tar}, Step{'x', nullptr}, Step{'u', &tur}}) {
        asked[1] = QLatin1Char(step.second);
        latin1[1] = step.second;
        ASSERT_EQ(asked.constData(), place);
        EXPECT_EQ(t.findField(asked), step.found) << step.second;
        EXPECT_EQ(t.findField(QLatin1String(latin1)), step.found) << step.second;
    }
    // The first letter changed, the others as last found.
    asked[0] = QLatin1Char('G');
    latin1[0] = 'G';
    EXPECT_EQ(t.findField(asked), nullptr);
    EXPECT_EQ(t.findField(QLatin1String(latin1)), nullptr);
    // The fields of another declaration under the same names.
    MemTable other;
    Field& otherTar = other.addField(QStringLiteral("TAR"), FieldType::Integer);
    EXPECT_EQ(other.findField(QLatin1String("Tar")), &otherTar);
    EXPECT_EQ(t.findField(QLatin1String("Tar")), &tar);
}

// Datasets declared from one definition and then each given fields of their own: the same characters asked of
// each find that dataset's field or none, however often they were asked of the others.
TEST(FieldNameLookup, DatasetsDeclaredFromOneDefinitionEachFindTheirOwnFields)
{
    MemTable definition;
    definition.addField(QStringLiteral("Kod"), FieldType::String, 6);
    MemTable first;
    first.addFieldsOf(definition);
    Field& firstOwn = first.addField(QStringLiteral("Tutar"), FieldType::Float);
    MemTable second;
    second.addFieldsOf(definition);
    Field& secondOwn = second.addField(QStringLiteral("Adet"), FieldType::Integer);
    const QLatin1String tutar("Tutar");
    const QLatin1String adet("Adet");
    const QString kod = QStringLiteral("KOD");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(first.findField(tutar), &firstOwn);
        EXPECT_EQ(second.findField(tutar), nullptr);
        EXPECT_EQ(second.findField(adet), &secondOwn);
        EXPECT_EQ(first.findField(adet), nullptr);
        EXPECT_EQ(first.findField(kod), &first.field(0));
        EXPECT_EQ(second.findField(kod), &second.field(0));
        EXPECT_EQ(definition.findField(tutar), nullptr);
    }
}

TEST(FieldNameLookup, ManyFieldsAreEachFoundUnderTheirOwnName)
{
    MemTable t;
    for (int i = 0; i < 300; ++i)
        t.addField(QStringLiteral("Alan%1").arg(i), FieldType::Integer);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(t.findField(QStringLiteral("ALAN%1").arg(i))->index(), i) << i;
    EXPECT_EQ(t.findField(QStringLiteral("Alan300")), nullptr);
    EXPECT_THROW(t.addField(QStringLiteral("alan7"), FieldType::Integer), DbError);
}

struct ColumnNames : ::testing::Test {
    void SetUp() override
    {
        db.exec("insert into Musteri (Kod, Adi) values ('A', 'Bir')");
    }
    dstest::Db db;
};

TEST_F(ColumnNames, FieldsMadeFromColumnsAreFoundWhileOpenAndGoWithTheClose)
{
    QueryDataSet q(db.connection.get());
    q.setSql(QStringLiteral("select Kod, Adi as [Adı] from Musteri"));
    q.open();
    ASSERT_NE(q.findField(QStringLiteral("KOD")), nullptr);
    EXPECT_EQ(q.field(QStringLiteral("adı")).asString(), QStringLiteral("Bir"));
    EXPECT_EQ(q.findField(QStringLiteral("ADI")), nullptr);   // dotless ı is not I
    q.close();
    EXPECT_EQ(q.findField(QStringLiteral("Kod")), nullptr);
    q.setSql(QStringLiteral("select Adi from Musteri"));
    q.open();
    EXPECT_EQ(q.findField(QStringLiteral("Kod")), nullptr);
    EXPECT_EQ(q.field(QStringLiteral("ADI")).asString(), QStringLiteral("Bir"));
}

TEST_F(ColumnNames, ColumnsWithoutAFieldAreReadByName)
{
    QueryDataSet q(db.connection.get());
    q.setSql(QStringLiteral("select Kod, Adi, Kod as Kod2 from Musteri"));
    q.addField(QStringLiteral("Kod"), FieldType::String, 10);
    q.open();
    EXPECT_EQ(q.findField(QStringLiteral("Adi")), nullptr);
    EXPECT_EQ(q.value(QStringLiteral("ADI")).toString(), QStringLiteral("Bir"));
    EXPECT_EQ(q.value(QStringLiteral("kod2")).toString(), QStringLiteral("A"));
    EXPECT_FALSE(q.hasValue(QStringLiteral("Yok")));
    q.close();
    EXPECT_FALSE(q.hasValue(QStringLiteral("Adi")));
}

// Each reading maps its columns to the fields again where the columns or the fields changed since the last.
TEST_F(ColumnNames, ReadingAgainFollowsChangedColumnsAndFields)
{
    QueryDataSet q(db.connection.get());
    q.addField(QStringLiteral("Kod"), FieldType::String, 10);
    q.setSql(QStringLiteral("select Kod, Adi from Musteri"));
    q.open();
    q.close();
    q.open();   // the same columns on the same fields
    EXPECT_EQ(q.field(QStringLiteral("Kod")).asString(), QStringLiteral("A"));
    EXPECT_EQ(q.value(QStringLiteral("Adi")).toString(), QStringLiteral("Bir"));
    q.close();

    q.setSql(QStringLiteral("select Adi, Kod from Musteri"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("Kod")).asString(), QStringLiteral("A"));
    EXPECT_EQ(q.value(QStringLiteral("Adi")).toString(), QStringLiteral("Bir"));
    q.close();

    // A field declared since takes its column.
    q.addField(QStringLiteral("Adi"), FieldType::String, 2);
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("Adi")).asString(), QStringLiteral("Bi"));
    EXPECT_EQ(q.field(QStringLiteral("Kod")).asString(), QStringLiteral("A"));
    q.close();

    // A reading that lacks a declared field's column still fails.
    q.setSql(QStringLiteral("select Kod from Musteri"));
    EXPECT_THROW(q.open(), DbError);
}

} // namespace
