// Fields: typed values and conversions, sizes, required fields, old values, calculated and lookup fields,
// validation and change handlers.
#include "DataSetTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace db;

namespace {

// One conversion. A value of some QVariant type is set on a field of the given type and size, then
// the stored value, whether it is null, and its text are checked.
struct ConversionCase {
    const char* name;
    FieldType type;
    int size;
    QVariant input;
    QVariant stored;        // invalid QVariant: null
    // The text asString gives. IntegerFromEmptyTextIsNull shows that a null field gives an empty
    // text.
    QString text;
};

class FieldConversion : public ::testing::TestWithParam<ConversionCase> {};

// A row is appended first, because writing a field needs the Insert or Edit state (see
// WritingNeedsEditOrInsertState).
TEST_P(FieldConversion, StoresTheFieldsTypeAndShowsItsText)
{
    const ConversionCase& c = GetParam();
    MemTable t;
    t.addField("F", c.type, c.size);
    t.open();
    t.append();
    t["F"].setValue(c.input);
    EXPECT_EQ(t["F"].value(), c.stored);
    EXPECT_EQ(t["F"].isNull(), !c.stored.isValid());
    EXPECT_EQ(t["F"].asString(), c.text);
}

// String and Bytes values are cut to size, while NumberAsText, at size 0, keeps "12" whole.
// Integer trims spaces and rounds 2.6 to 3 but 2.5 to 2. Float accepts a decimal comma or a point
// and shows a point. Date text is day/month/year, so "05/03/2024" is 5 March. Boolean accepts "Y"
// and a lower-case "n".
INSTANTIATE_TEST_SUITE_P(
    Types, FieldConversion,
    ::testing::Values(
        ConversionCase{"TextCutToSize", FieldType::String, 3, QString("ABCDE"), QString("ABC"), "ABC"},
        ConversionCase{"NumberAsText", FieldType::String, 0, 12, QString("12"), "12"},
        ConversionCase{"EmptyText", FieldType::String, 5, QString(""), QString(""), ""},
        ConversionCase{"IntegerFromPaddedText", FieldType::Integer, 0, QString(" 12 "), 12, "12"},
        ConversionCase{"IntegerFromEmptyTextIsNull", FieldType::Integer, 0, QString(""), QVariant(), ""},
        ConversionCase{"IntegerRoundsUp", FieldType::Integer, 0, 2.6, 3, "3"},
        ConversionCase{"IntegerRoundsTwoAndAHalfToTwo", FieldType::Integer, 0, 2.5, 2, "2"},
        ConversionCase{"FloatWithDecimalComma", FieldType::Float, 0, QString("1,5"), 1.5, "1.5"},
        ConversionCase{"FloatWithDecimalPoint", FieldType::Float, 0, QString("2.25"), 2.25, "2.25"},
        ConversionCase{"DateFromText", FieldType::DateTime, 0, QString("05/03/2024"), QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "05/03/2024"},
        ConversionCase{"DateTimeWithTime", FieldType::DateTime, 0, QDateTime(QDate(2024, 3, 5), QTime(14, 30)),
                       QDateTime(QDate(2024, 3, 5), QTime(14, 30)), "05/03/2024 14:30:00"},
        ConversionCase{"BooleanFromY", FieldType::Boolean, 0, QString("Y"), true, "True"},
        ConversionCase{"BooleanFromLowerN", FieldType::Boolean, 0, QString("n"), false, "False"},
        ConversionCase{"BytesCutToSize", FieldType::Bytes, 2, QByteArray("\xfd\xfe\xff"), QByteArray("\xfd\xfe"), QString::fromUtf8("ış")}),
    testsupport::CaseName());

// A refused text throws DbError and leaves the field null and the row unmodified. The failed set
// does not count as a change.
TEST(Field, RefusesTextThatIsNotOfItsType)
{
    MemTable t;
    t.addField("N", FieldType::Integer);
    t.addField("D", FieldType::DateTime);
    t.open();
    t.append();
    EXPECT_THROW(t["N"].setAsString("12a"), DbError);
    EXPECT_THROW(t["D"].setAsString("31/02/2024"), DbError);
    EXPECT_TRUE(t["N"].isNull());
    EXPECT_FALSE(t.isModified());
}

// Writing throws outside Edit and Insert, both on a freshly opened table and after post returns to
// Browse; the failed write leaves "A". field() throws for an unknown name, whereas findField
// returns nullptr.
TEST(Field, WritingNeedsEditOrInsertState)
{
    MemTable t;
    t.addField("Kod", FieldType::String, 5);
    t.open();
    EXPECT_THROW(t["Kod"].setAsString("A"), DbError);
    t.append();
    t["Kod"].setAsString("A");
    t.post();
    EXPECT_THROW(t["Kod"].setAsString("B"), DbError);
    EXPECT_EQ(t["Kod"].asString(), "A");
    EXPECT_THROW(t.field("Yok"), DbError);
}

// oldValue is the value held for the row before the current edit. Once the row is posted, the new
// value becomes the held one, so oldValue then reads 2.
TEST(Field, OldValueIsTheStoredValueUntilPosted)
{
    MemTable t;
    t.addField("Adet", FieldType::Integer);
    t.open();
    t.append();
    t["Adet"].setAsInteger(1);
    EXPECT_TRUE(t["Adet"].oldValue().isNull());   // a new row has no stored value
    t.post();
    t.edit();
    t["Adet"].setAsInteger(2);
    EXPECT_EQ(t["Adet"].oldValue(), 1);
    EXPECT_EQ(t["Adet"].value(), 2);
    t.post();
    EXPECT_EQ(t["Adet"].oldValue(), 2);
}

// beforePost runs before the required-field check, so a handler may fill in a required field. A
// missing Kod throws DbError with the field's name in the message. The state stays Insert and no
// row is added, so the caller can fill in Kod and post again.
TEST(Field, RequiredFieldIsCheckedAfterBeforePost)
{
    MemTable t;
    t.addField("Kod", FieldType::String, 5).setRequired(true);
    t.addField("Sira", FieldType::Integer).setRequired(true);
    t.open();
    // Sira is filled only while it is null, so the second post keeps 7 rather than setting it
    // again.
    t.beforePost = [](DataSet& ds) {
        if (ds["Sira"].isNull())
            ds["Sira"].setAsInteger(7);   // filled in before-post, as the program numbers rows
    };
    t.append();
    try {
        t.post();
        FAIL() << "post without Kod";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), "Field 'Kod' must have a value");
    }
    EXPECT_EQ(t.state(), DataSetState::Insert);
    EXPECT_EQ(t.recordCount(), 0);
    t["Kod"].setAsString("A");
    t.post();
    EXPECT_EQ(t["Sira"].asInteger(), 7);
    EXPECT_EQ(t.recordCount(), 1);
}

// onValidate runs after the new value is visible through f.value() and before onChange. Throwing
// from it rejects the value: the field returns to 4, and onChange is not called for -1, so changes
// stays at 1.
TEST(Field, ValidationSeesTheNewValueAndCanRefuseIt)
{
    MemTable t;
    t.addField("Adet", FieldType::Integer);
    t.open();
    QVariant seen;
    t["Adet"].onValidate = [&](Field& f) {
        seen = f.value();
        if (f.asInteger() < 0)
            throw dstest::Stop();
    };
    int changes = 0;
    t["Adet"].onChange = [&](Field&) { ++changes; };
    t.append();
    t["Adet"].setAsInteger(4);
    EXPECT_EQ(seen, 4);
    EXPECT_THROW(t["Adet"].setAsInteger(-1), dstest::Stop);
    EXPECT_EQ(seen, -1);
    EXPECT_EQ(t["Adet"].asInteger(), 4);
    EXPECT_EQ(changes, 1);
}

// GarantiTut = GirYet x GarHakKont, TopPax = Yet + Coc, recomputed on every change while editing.
struct CalcTable {
    // The handler is installed before open, so calculations also run as rows are read. calcs
    // counts the handler's calls for IsComputedForEveryRowRead.
    CalcTable()
    {
        t.addField("Yet", FieldType::Integer);
        t.addField("Coc", FieldType::Integer);
        t.addCalculatedField("TopPax", FieldType::Integer);
        // Captures this. A CalcTable must not be copied or moved after construction, or the
        // handler would update the counter of the object it was built in.
        t.onCalcFields = [this](DataSet& ds) {
            ++calcs;
            ds["TopPax"].setAsInteger(ds["Yet"].asInteger() + ds["Coc"].asInteger());
        };
        t.open();
    }
    MemTable t;
    int calcs = 0;
};

// Setting Yet to 2 while Coc is still null gives TopPax 2, so asInteger reads a null Coc as 0
// here. Setting Coc to 3 then gives 2 + 3 = 5.
TEST(CalculatedField, IsRecomputedOnEveryChangeWhileEditing)
{
    CalcTable c;
    c.t.append();
    EXPECT_TRUE(c.t["TopPax"].isNull());
    c.t["Yet"].setAsInteger(2);
    EXPECT_EQ(c.t["TopPax"].asInteger(), 2);
    c.t["Coc"].setAsInteger(3);
    EXPECT_EQ(c.t["TopPax"].asInteger(), 5);
    c.t.post();
    EXPECT_EQ(c.t["TopPax"].asInteger(), 5);

    // Written by hand it holds until the next change of a data field.
    c.t.edit();
    // The calculated field can be cleared by hand in Edit, and it is not recomputed at once.
    // Setting Yet to 4 recomputes it as 4 + 3 = 7. cancel restores the posted row, so TopPax reads
    // 5 again.
    c.t["TopPax"].clear();
    EXPECT_TRUE(c.t["TopPax"].isNull());
    c.t["Yet"].setAsInteger(4);
    EXPECT_EQ(c.t["TopPax"].asInteger(), 7);
    c.t.cancel();
    EXPECT_EQ(c.t["TopPax"].asInteger(), 5);
}

// Replaces CalcTable's handler with one that logs. The calculation fires between validate and
// change in the Calc state, and the dataset returns to Insert afterwards.
TEST(CalculatedField, RunsBetweenValidationAndChangeInTheCalcState)
{
    CalcTable c;
    dstest::EventLog log;
    log.attach(c.t, {"Yet"});
    c.t.onCalcFields = [&](DataSet& ds) {
        log.entries << "onCalcFields:" + dstest::stateName(ds.state());
        ds["TopPax"].setAsInteger(ds["Yet"].asInteger());
        EXPECT_THROW(ds["Yet"].setAsInteger(1), DbError);   // data fields are not written while calculating
    };
    c.t.append();
    log.take();
    c.t["Yet"].setAsInteger(3);
    EXPECT_EQ(log.take(), QStringList({"validate Yet=3:insert", "onCalcFields:calc", "change Yet=3:insert"}));
    EXPECT_EQ(c.t.state(), DataSetState::Insert);
}

// Closing and reopening reads the three rows back, and the handler runs once per row, so calcs is
// 3. valueAt counts rows from 0, so row 2 is the third row: Yet 3 + Coc 10 = 13.
TEST(CalculatedField, IsComputedForEveryRowRead)
{
    CalcTable c;
    for (int i = 1; i <= 3; ++i) {
        c.t.append();
        c.t["Yet"].setAsInteger(i);
        c.t["Coc"].setAsInteger(10);
        c.t.post();
    }
    c.t.close();
    c.calcs = 0;
    c.t.open();
    EXPECT_EQ(c.calcs, 3);
    EXPECT_EQ(c.t.valueAt(2, c.t["TopPax"].index()), 13);
}

TEST(LookupField, TakesTheResultOfTheMatchingRowAndIsEmptyOtherwise)
{
    MemTable stores;
    stores.addField("Kod", FieldType::String, 6);
    stores.addField("Tanim", FieldType::String, 30);
    stores.open();
    for (const auto& [kod, tanim] : {std::pair{"M1", "Çarşı"}, std::pair{"M2", "Liman"}}) {
        stores.append();
        stores["Kod"].setAsString(kod);
        stores["Tanim"].setAsString(QString::fromUtf8(tanim));
        stores.post();
    }
    stores.first();

    MemTable visits;
    visits.addField("Magaza", FieldType::String, 6);
    // LookupSpec lists, in order: the key field of visits, the lookup dataset, the key field
    // there, and the result field.
    visits.addLookupField("MagazaAdi", FieldType::String, 30, LookupSpec{"Magaza", &stores, "Kod", "Tanim"});
    visits.open();
    visits.append();
    visits["Magaza"].setAsString("M2");
    EXPECT_EQ(visits["MagazaAdi"].asString(), "Liman");
    EXPECT_EQ(stores["Kod"].asString(), "M1");   // the lookup does not move the lookup dataset
    visits["Magaza"].setAsString("m2");
    EXPECT_TRUE(visits["MagazaAdi"].isNull());   // exact match
    visits["Magaza"].setAsString("M1");
    visits.post();
    EXPECT_EQ(visits["MagazaAdi"].asString(), QString::fromUtf8("Çarşı"));

    // Once stores is closed, the lookup finds nothing after refresh, so the result is null rather
    // than the last value shown.
    stores.close();
    visits.refresh();
    EXPECT_TRUE(visits["MagazaAdi"].isNull());
}

// A lookup finds what the lookup dataset holds now: its rows edited, added, deleted and read again, the
// first of two rows of one code, and a code field holding other than texts.
TEST(LookupField, FollowsEveryChangeOfTheLookupDatasetsRows)
{
    MemTable stores;
    stores.addField("Kod", FieldType::String, 6);
    stores.addField("Tanim", FieldType::String, 30);
    stores.open();
    // Appends and posts one row to stores. nameOf calls DataSet::lookup directly, which gives an
    // empty text when no row matches.
    const auto add = [&stores](const char* kod, const char* tanim) {
        stores.append();
        stores["Kod"].setAsString(kod);
        stores["Tanim"].setAsString(tanim);
        stores.post();
    };
    add("M1", "Carsi");
    add("M2", "Liman");
    const auto nameOf = [&stores](const char* kod) {
        return stores.lookup("Kod", {QString::fromLatin1(kod)}, "Tanim").toString();
    };
    EXPECT_EQ(nameOf("M2"), "Liman");
    EXPECT_EQ(nameOf("M3"), "");

    add("M3", "Kale");
    EXPECT_EQ(nameOf("M3"), "Kale");
    // A second row with code M3. The lookup keeps returning the first matching row, and after that
    // row is removed it returns "Ikinci".
    add("M3", "Ikinci");
    EXPECT_EQ(nameOf("M3"), "Kale");   // the first row of the code

    ASSERT_TRUE(stores.locate("Kod", QString("M2")));
    stores.edit();
    stores["Tanim"].setAsString("Iskele");
    stores.post();
    EXPECT_EQ(nameOf("M2"), "Iskele");
    // Changing the key of a row moves its result from M2 to M9.
    stores.edit();
    stores["Kod"].setAsString("M9");
    stores.post();
    EXPECT_EQ(nameOf("M2"), "");
    EXPECT_EQ(nameOf("M9"), "Iskele");

    ASSERT_TRUE(stores.locate("Kod", QString("M3")));
    stores.remove();
    EXPECT_EQ(nameOf("M3"), "Ikinci");

    // A number asked for in a text code field is compared as its text.
    MemTable mixed;
    mixed.addField("Kod", FieldType::String, 6);
    mixed.addField("Tanim", FieldType::String, 30);
    mixed.open();
    mixed.append();
    mixed["Kod"].setAsString("7");
    mixed["Tanim"].setAsString("Yedi");
    mixed.post();
    EXPECT_EQ(mixed.lookup("Kod", {QString("7")}, "Tanim").toString(), "Yedi");
    // The integer 7 matches the text "7" held in the code field.
    EXPECT_EQ(mixed.lookup("Kod", {7}, "Tanim").toString(), "Yedi");
}

// The lookup's key and result columns come to other places, or go, as either dataset is read with other
// columns: the key read from a column without a field of the visits, the stores' columns made fields at open.
TEST(LookupField, FollowsTheColumnsOfEachReading)
{
    // stores gets its fields from columns at open. The key column of orders, MusteriKod, has no
    // declared field, so it is read by name.
    dstest::Db db;
    db.exec("insert into Musteri (Kod, Adi, Notlar) values ('M1', 'Carsi', 'Eski'), ('M2', 'Liman', 'Yeni')");
    db.exec("insert into Siparis (MusteriKod, Sira, Aciklama) values ('M2', 1, 'Bir')");
    QueryDataSet stores(db.connection.get());
    stores.setSql(QStringLiteral("select Kod, Adi from Musteri"));
    stores.open();
    QueryDataSet orders(db.connection.get());
    orders.setSql(QStringLiteral("select Sira, MusteriKod from Siparis"));
    orders.addField(QStringLiteral("Sira"), FieldType::Integer);
    orders.addLookupField(QStringLiteral("MagazaAdi"), FieldType::String, 30,
                          LookupSpec{QStringLiteral("MusteriKod"), &stores, QStringLiteral("Kod"), QStringLiteral("Adi")});
    orders.open();
    EXPECT_EQ(orders.field(QStringLiteral("MagazaAdi")).asString(), "Liman");

    // A null SQL leaves that dataset's SQL unchanged for the step.
    struct Reading {
        const char* storesSql;
        const char* ordersSql;
        const char* name;   // "!" when the result column is missing
    };
    // The steps, in order: stores gives Notlar under the name Adi, with other columns around it
    // (Yeni for M2). orders reorders its columns (still Yeni). stores holds only M1 (no match,
    // empty). orders reads a constant M1 as its key (Carsi). stores lacks Adi, so opening orders
    // throws.
    for (const Reading& r : {Reading{"select Notlar as Adi, ID, Kod from Musteri", nullptr, "Yeni"},
                             Reading{nullptr, "select Aciklama, MusteriKod, Sira from Siparis", "Yeni"},
                             Reading{"select Kod, Adi from Musteri where Kod = 'M1'", nullptr, ""},
                             Reading{"select Kod, Adi from Musteri", "select 'M1' as MusteriKod, Sira from Siparis", "Carsi"},
                             Reading{"select Kod from Musteri", nullptr, "!"}}) {
        // orders is closed first, so stores can be reread before orders maps its columns again on
        // open.
        orders.close();
        if (r.storesSql) {
            stores.close();
            stores.setSql(QString::fromLatin1(r.storesSql));
            stores.open();
        }
        if (r.ordersSql)
            orders.setSql(QString::fromLatin1(r.ordersSql));
        if (QLatin1String(r.name) == QLatin1String("!")) {
            EXPECT_THROW(orders.open(), DbError) << r.storesSql;
            continue;
        }
        orders.open();
        EXPECT_EQ(orders.field(QStringLiteral("MagazaAdi")).asString(), QString::fromLatin1(r.name))
            << (r.storesSql ? r.storesSql : r.ordersSql);
    }
}

} // namespace

namespace {

// Fields declared once on a definition and taken by two datasets: each has fields of its own with every
// setting of the definition's, found under the same names; a dataset with fields of its own takes them after
// its own.
TEST(SharedDefinition, EachDatasetHasItsOwnFieldsWithTheDefinitionsSettings)
{
    // The setters return the field, so several settings can be chained on one declaration.
    MemTable definition;
    definition.addField(QStringLiteral("Kodu"), FieldType::String, 6)
        .setRequired(true)
        .setDisplayLabel(QStringLiteral("Kod"));
    definition.addField(QStringLiteral("Tutar"), FieldType::Float)
        .setReadOnly(true)
        .setDisplayFormat(QStringLiteral("#,##0.00"));
    definition.addCalculatedField(QStringLiteral("Toplam"), FieldType::Float);

    // second declares Sira before taking the definition, so the definition's fields follow at an
    // offset of 1.
    MemTable first, second;
    second.addField(QStringLiteral("Sira"), FieldType::Integer);
    first.addFieldsOf(definition);
    second.addFieldsOf(definition);
    for (MemTable* t : {&first, &second}) {
        const int offset = t == &second ? 1 : 0;
        ASSERT_EQ(t->fieldCount(), 3 + offset);
        Field& kodu = t->field(QLatin1String("KODU"));
        // The copied field belongs to the dataset that took it, not to the definition.
        EXPECT_EQ(&kodu.dataSet(), t);
        EXPECT_EQ(kodu.index(), offset);
        EXPECT_EQ(kodu.size(), 6);
        EXPECT_TRUE(kodu.required());
        EXPECT_EQ(kodu.displayLabel(), QStringLiteral("Kod"));
        Field& tutar = t->field(QStringLiteral("tutar"));
        EXPECT_TRUE(tutar.readOnly());
        EXPECT_EQ(tutar.displayFormat(), QStringLiteral("#,##0.00"));
        EXPECT_EQ(t->field(QStringLiteral("Toplam")).kind(), FieldKind::Calculated);
    }
    EXPECT_EQ(second.field(QStringLiteral("Sira")).index(), 0);

    // A value written in one is the other's no more than the definition's.
    first.open();
    first.append();
    first.field(QStringLiteral("Kodu")).setAsString(QStringLiteral("A1"));
    first.post();
    second.open();
    EXPECT_TRUE(second.isEmpty());
    EXPECT_EQ(first.field(QStringLiteral("Kodu")).asString(), QStringLiteral("A1"));

    // KODU matches Kodu case-insensitively, so addFieldsOf throws.
    MemTable clash;
    clash.addField(QStringLiteral("KODU"), FieldType::String, 6);
    EXPECT_THROW(clash.addFieldsOf(definition), DbError);
    // Refused as a whole: none of the definition's names is taken.
    EXPECT_EQ(clash.fieldCount(), 1);
    EXPECT_EQ(clash.findField(QStringLiteral("Tutar")), nullptr);
    // Index 1 shows that no field taken in the failed call remains.
    EXPECT_EQ(clash.addField(QStringLiteral("Tutar"), FieldType::Float).index(), 1);
}

// A setting changed on a field taken from a definition is that field's alone: the definition and the other
// datasets that took it keep theirs, whichever setting it is.
TEST(SharedDefinition, ASettingChangedOnOneDatasetsFieldIsItsAlone)
{
    // master serves as the lookup dataset in the Lookup case.
    MemTable master;
    master.addField(QStringLiteral("Kod"), FieldType::String, 6);
    struct SettingCase {
        const char* name;
        std::function<void(Field&)> change;
        std::function<QString(const Field&)> read;   // the setting as a text, to compare
    };
    // Each change differs from the setting the definition gives. ASSERT_NE below fails any case
    // whose change leaves its setting as it was.
    const SettingCase cases[] = {
        {"Required", [](Field& f) { f.setRequired(false); },
         [](const Field& f) { return QString::number(f.required()); }},
        {"ReadOnly", [](Field& f) { f.setReadOnly(true); },
         [](const Field& f) { return QString::number(f.readOnly()); }},
        {"DisplayLabel", [](Field& f) { f.setDisplayLabel(QStringLiteral("Başka")); },
         [](const Field& f) { return f.displayLabel(); }},
        {"DisplayFormat", [](Field& f) { f.setDisplayFormat(QStringLiteral("0.0")); },
         [](const Field& f) { return f.displayFormat(); }},
        {"EditFormat", [](Field& f) { f.setEditFormat(QStringLiteral("0.###")); },
         [](const Field& f) { return f.editFormat(); }},
        {"EditMask", [](Field& f) { f.setEditMask(QStringLiteral("999")); },
         [](const Field& f) { return f.editMask(); }},
        {"Lookup",
         [&master](Field& f) {
             f.setLookup({QStringLiteral("A"), &master, QStringLiteral("Kod"), QStringLiteral("Kod")});
         },
         [](const Field& f) { return f.lookup().keyFields + QString::number(f.lookup().dataSet != nullptr); }},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Held by unique_ptr so the definition can be destroyed partway through each iteration.
        auto definition = std::make_unique<MemTable>();
        definition->addField(QStringLiteral("A"), FieldType::Integer)
            .setRequired(true)
            .setDisplayLabel(QStringLiteral("Alan"))
            .setDisplayFormat(QStringLiteral("#,##0"))
            .setEditFormat(QStringLiteral("0"))
            .setEditMask(QStringLiteral("99"));
        MemTable first, second;
        first.addFieldsOf(*definition);
        second.addFieldsOf(*definition);
        Field& changed = first.field(QStringLiteral("A"));
        const QString before = c.read(changed);
        c.change(changed);
        ASSERT_NE(c.read(changed), before) << "the case changes nothing";
        EXPECT_EQ(c.read(second.field(QStringLiteral("A"))), before);
        EXPECT_EQ(c.read(definition->field(QStringLiteral("A"))), before);

        // Taken again after the change, the definition gives its own; the settings outlive the definition.
        MemTable third;
        // third takes the definition after first's change and still gets the definition's own
        // setting. All three then keep their settings after the definition is destroyed.
        third.addFieldsOf(*definition);
        definition.reset();
        EXPECT_EQ(c.read(third.field(QStringLiteral("A"))), before);
        EXPECT_EQ(c.read(second.field(QStringLiteral("A"))), before);
        EXPECT_NE(c.read(first.field(QStringLiteral("A"))), before);
    }
}

// Fields taken from a definition stay where they are while more are declared: a reference to one stays valid
// and reads and writes its own value.
TEST(SharedDefinition, FieldsStayInPlaceAsOthersComeAndGo)
{
    MemTable definition;
    for (const char* name : {"A", "B", "C"})
        definition.addField(QString::fromLatin1(name), FieldType::Integer);
    MemTable t;
    t.addField(QStringLiteral("Once"), FieldType::String, 4);
    t.addFieldsOf(definition);
    Field& once = t.field(QStringLiteral("Once"));
    Field& b = t.field(QStringLiteral("B"));
    // Forty more fields are added after the references were taken. The references must stay valid,
    // so existing fields are not relocated as more are declared.
    for (int i = 0; i < 40; ++i)
        t.addField(QStringLiteral("X%1").arg(i), FieldType::Integer);
    MemTable more;
    more.addField(QStringLiteral("D"), FieldType::Integer);
    t.addFieldsOf(more);
    EXPECT_EQ(&t.field(QStringLiteral("Once")), &once);
    EXPECT_EQ(&t.field(QStringLiteral("B")), &b);
    // Indices run Once 0, A 1, B 2, C 3, X0 to X39 at 4 to 43, and D 44.
    EXPECT_EQ(b.index(), 2);
    EXPECT_EQ(t.field(QStringLiteral("D")).index(), 44);
    t.open();
    t.append();
    // Writes through the references held since before the additions. The reads after post show
    // that they reach the same values as a lookup by name.
    b.setAsInteger(7);
    once.setAsString(QStringLiteral("bir"));
    t.post();
    EXPECT_EQ(t.field(QStringLiteral("B")).asInteger(), 7);
    EXPECT_EQ(b.asInteger(), 7);
    EXPECT_EQ(once.asString(), QStringLiteral("bir"));
}

} // namespace
