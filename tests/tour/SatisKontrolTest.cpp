// The sale's checks as one table, on screen and in batch mode: the messages in order, the column selected
// for each, and whether the sale is written.
#include "SaleFixture.h"
#include "support/CaseName.h"

using platform::ui::SilentStop;

namespace tourtest {
namespace {

// The warning comes before any other message and selects kStoreColumn. The table shows it does not
// make a sale invalid on its own: cases whose only message is this text still have valid set to
// true. Comparisons are exact, so the trailing space is part of the expected text.
const QString kWarning = QStringLiteral("İade ve kredi tutarı toplamı ciro tutarından büyük olamaz. İşlem iptal "
                                        "edilmeden devam edecektir. Lütfen kontrol ediniz. ");
// Rehber, BilSatReh and DigerReh all report this same text, so only the selected field in
// CheckCase::fields tells the three guide checks apart.
const QString kGuideNotFound = QStringLiteral("Rehber kodu bulunamadı.");
const QString kNoCurrency = QStringLiteral("Döviz belirtmelisiniz.");
// Both the turnover currency and the credit currency report this text for a code that is not
// defined.
const QString kUnknownCurrency = QStringLiteral("Doviz tipi bulunamadı veya tanımlı değil");
// This is the name selected() builds from a store-visit grid column by prefixing "ShpMag.".
const QString kStoreColumn = QStringLiteral("ShpMag.Magaza");

// CheckCase is one row of the table. messages and fields are parallel lists compared whole and in
// order, and valid decides whether the on-screen post must throw.
struct CheckCase {
    const char* name;
    // Order matters because setting a nonzero KrdTut fills KrdDov from the turnover currency.
    // "credit without currency" therefore sets KrdTut first and clears KrdDov after it.
    std::vector<std::pair<const char*, QVariant>> values;   // set on sale 1 in this order
    QStringList messages;                                    // reported, in order
    QStringList fields;                                      // the field of each
    // A warning alone keeps a case valid. Returns of 300 plus credit of 800 make 1100 against a
    // turnover of 1000, so the warning shows but the sale posts. Credit of 700 makes exactly 1000
    // and does not warn, while 700.01 does. Returns of 1000.01 alone also add the returns message
    // and make the sale invalid.
    bool valid;
};

// A null value, used to clear a field.
const QVariant kNone;
// Cases with a nonzero credit also set this date, so that the missing-credit-date check stays
// quiet.
const QVariant kJul1 = QDateTime(QDate(2026, 7, 1), QTime(0, 0));

// Sale 1 as every case starts from: guide R01, goods group HALI, 1000 EUR, no returns, no credit.
const CheckCase kCases[] = {
    {"valid", {}, {}, {}, true},
    {"credit currency differs", {{"KrdDov", QStringLiteral("USD")}},
     {QStringLiteral("Kredi döviz cinsi, ciro döviz cinsinden farklı olamaz.")}, {QStringLiteral("KrdDov")}, false},
    {"returns and credit above the turnover warn",
     {{"CiroiadeTut", 300}, {"KrdTut", 800}, {"KrdTarih", kJul1}}, {kWarning}, {kStoreColumn}, true},
    {"returns and credit below the turnover", {{"CiroiadeTut", 300}, {"KrdTut", 600}, {"KrdTarih", kJul1}}, {}, {},
     true},
    {"returns and credit equal to the turnover", {{"CiroiadeTut", 300}, {"KrdTut", 700}, {"KrdTarih", kJul1}}, {}, {},
     true},
    {"returns and credit just above the turnover", {{"CiroiadeTut", 300}, {"KrdTut", 700.01}, {"KrdTarih", kJul1}},
     {kWarning}, {kStoreColumn}, true},
    {"no guide", {{"Rehber", kNone}}, {QStringLiteral("Rehber kodu boş geçilemez.")}, {QStringLiteral("Rehber")}, false},
    {"unknown guide", {{"Rehber", QStringLiteral("R99")}}, {kGuideNotFound}, {QStringLiteral("Rehber")}, false},
    {"unknown ticket guide", {{"BilSatReh", QStringLiteral("R99")}}, {kGuideNotFound}, {QStringLiteral("BilSatReh")},
     false},
    {"known ticket guide", {{"BilSatReh", QStringLiteral("R01")}}, {}, {}, true},
    {"unknown other guide", {{"DigerReh", QStringLiteral("R99")}}, {kGuideNotFound}, {QStringLiteral("DigerReh")},
     false},
    {"unknown driver", {{"Sofor", QStringLiteral("S99")}}, {QStringLiteral("Şoför kodu bulunamadı.")},
     {QStringLiteral("Sofor")}, false},
    {"unknown hotel", {{"Otel", QStringLiteral("O99")}}, {QStringLiteral("Otel Kodu Bulunamadı.")},
     {QStringLiteral("Otel")}, false},
    {"unknown customer operator", {{"MusTurop", QStringLiteral("XXX")}}, {QStringLiteral("Operatör Kodu Bulunamadı.")},
     {QStringLiteral("MusTurop")}, false},
    {"known customer operator", {{"MusTurop", QStringLiteral("SUN")}}, {}, {}, true},
    {"no goods group", {{"MalGrup", kNone}}, {QStringLiteral("Mal / Grup belirtmelisiniz.")},
     {QStringLiteral("MalGrup")}, false},
    {"unknown goods group", {{"MalGrup", QStringLiteral("YOK")}}, {QStringLiteral("Mal / Grup kodu bulunamadı.")},
     {QStringLiteral("MalGrup")}, false},
    {"another known goods group", {{"MalGrup", QStringLiteral("DERI")}}, {}, {}, true},
    {"returns equal to the turnover", {{"CiroiadeTut", 1000}}, {}, {}, true},
    {"returns just above the turnover", {{"CiroiadeTut", 1000.01}},
     {kWarning, QStringLiteral("İade tutarı ciro tutarında büyük olamaz")},
     {kStoreColumn, QStringLiteral("CiroiadeTut")}, false},
    {"returns above the turnover", {{"CiroiadeTut", 1200}},
     {kWarning, QStringLiteral("İade tutarı ciro tutarında büyük olamaz")},
     {kStoreColumn, QStringLiteral("CiroiadeTut")}, false},
    {"turnover without currency", {{"CiroDov", kNone}}, {kNoCurrency}, {QStringLiteral("CiroDov")}, false},
    {"credit without currency", {{"KrdTut", 250}, {"KrdDov", kNone}, {"KrdTarih", kJul1}}, {kNoCurrency},
     {QStringLiteral("KrdDov")}, false},
    {"credit of 0 needs neither date nor currency", {{"KrdTut", 0}, {"KrdDov", kNone}}, {}, {}, true},
    {"credit without date", {{"KrdTut", 250}}, {QStringLiteral("Kredili satış tarihini belirtmelisiniz.")},
     {QStringLiteral("KrdTarih")}, false},
    {"unknown turnover currency", {{"CiroDov", QStringLiteral("XYZ")}}, {kUnknownCurrency}, {QStringLiteral("CiroDov")},
     false},
    {"unknown credit currency", {{"CiroTut", 0}, {"CiroDov", kNone}, {"KrdDov", QStringLiteral("XYZ")}},
     {kUnknownCurrency}, {QStringLiteral("KrdDov")}, false},
    {"returns without turnover or currency", {{"CiroTut", 0}, {"CiroDov", kNone}, {"CiroiadeTut", 50}},
     {kWarning, kNoCurrency}, {kStoreColumn, QStringLiteral("CiroDov")}, false},
    {"returns without turnover", {{"CiroTut", 0}, {"CiroiadeTut", 50}}, {kWarning}, {kStoreColumn}, true},
};

// Each instance opens the group and leaves sale 1 in edit with its case's values applied, so the
// tests only have to post.
class SatisKontrol : public SaleEvents, public ::testing::WithParamInterface<CheckCase> {
protected:
    SatisKontrol()
    {
        // The recalculation's mode leaves the split and the visit out: only the checks are looked at here.
        recHost.topluHesap = true;
        openGroup();
        // Sale 1 is the row the table's starting values describe.
        m->ShpSat.locate(QStringLiteral("Sira"), 1);
        // The dataset must be in edit before set() writes fields of the current row.
        m->ShpSat.edit();
        for (const auto& [name, value] : GetParam().values)
            set(m->ShpSat, name, value);
    }
    // The fields selected on screen, the store visit's column named as the checks name it.
    QStringList selected() const
    {
        // Only the warning selects a column of the store-visit grid, and it comes first.
        QStringList fields;
        // recHost.columns holds bare grid column names, so each gets the same prefix kStoreColumn
        // carries.
        for (const QString& column : recHost.columns)
            fields << QStringLiteral("ShpMag.") + column;
        // shopColumns already uses the checks' names. For example, "returns without turnover or
        // currency" expects ShpMag.Magaza followed by CiroDov.
        return fields + recHost.shopColumns;
    }
};

TEST_P(SatisKontrol, OnScreenAFailingCheckStopsThePost)
{
    const CheckCase& c = GetParam();
    // A failing check ends the post with SilentStop, after its messages have been shown.
    if (c.valid)
        EXPECT_NO_THROW(m->ShpSat.post());
    else
        EXPECT_THROW(m->ShpSat.post(), SilentStop);
    // The whole list is compared, so an extra, missing or reordered message fails the case.
    EXPECT_EQ(messages.texts(), c.messages);
    // Every shown message is an error, the warning included.
    for (const platform::ui::ShownMessage& shown : messages.shown())
        EXPECT_EQ(shown.kind, platform::ui::MsgError);
    EXPECT_EQ(selected(), c.fields);
    // A refused post leaves the sale in Edit so it can be corrected; a written sale returns to
    // Browse.
    EXPECT_EQ(m->ShpSat.state(), c.valid ? db::DataSetState::Browse : db::DataSetState::Edit);
    // On screen, nothing goes to the error list.
    EXPECT_TRUE(errors.rows.empty());
}

TEST_P(SatisKontrol, InBatchModeErrorsAreListedAndTheSaleIsWritten)
{
    const CheckCase& c = GetParam();
    // In batch mode, messages become error rows and post() does not throw, even for an invalid
    // case.
    m->HataListesiModu = true;
    m->KomisyonYenidenHesapla = true;   // left over from an earlier post
    // No throw expectation is needed here, since an exception would fail the test anyway.
    m->ShpSat.post();
    QStringList texts;
    for (const tour::HesapHatasi& e : errors.rows) {
        texts << e.Aciklama;
        // Every error row carries the group type KAP.
        EXPECT_EQ(e.Tur, QStringLiteral("KAP"));
    }
    // Batch mode lists the same messages in the same order as the screen, the warning included.
    EXPECT_EQ(texts, c.messages);
    EXPECT_TRUE(messages.shown().empty());
    // The sale is written even when it is invalid.
    EXPECT_EQ(m->ShpSat.state(), db::DataSetState::Browse);
    // A sale in error decides no new split.
    if (!c.valid) {
        EXPECT_FALSE(m->KomisyonYenidenHesapla);
    }
}

// CaseName is given to gtest as the name generator for the instances.
INSTANTIATE_TEST_SUITE_P(Cases, SatisKontrol, ::testing::ValuesIn(kCases), testsupport::CaseName());

} // namespace
} // namespace tourtest
