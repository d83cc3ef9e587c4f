// Statements of the corpus give the rows the server gives, on the embedded engine over the real schema: small
// fixtures, the statement run with its parameters (dates bound as dates), read through a dataset without
// declared fields, as the program's lists read them; expected rows worked out by hand.
#include "CorpusFile.h"

#include "platform/db/Connection.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/text/TurkishText.h"
#include "support/TempDir.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

QVariant day(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

struct Insert {
    const char* sql;
    QVariantList values;   // bound to :v1, :v2, ... in order
};

struct RowsCase {
    const char* name;
    int entry;
    std::vector<Insert> fixture;
    QVariantMap params;         // over the entry's sample values, by name without ':'
    QStringList columns;        // the columns compared, in this order
    QStringList expected;       // one row each: the columns' values joined with '|'
    const char* check = nullptr;   // a statement that changes rows: the rows of this query afterwards
    bool unordered = false;     // the statement has no ORDER BY: rows are compared sorted
    // A row merged by DISTINCT may keep either spelling: texts are compared as the collation compares them,
    // upper-cased and without trailing blanks.
    bool collationForm = false;
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

const QDateTime kDay(QDate(2024, 3, 5), QTime(0, 0));

// A store's contracts: the one for the tour operator wins over the one without an operator; other stores,
// other seasons and a contract starting the day after do not count. The operator is stored in lower case.
#define CONTRACT "insert into MagKont (Magaza, SezNo, BasTarih, BitTarih, Turop, RecNo) values (:v1, :v2, :v3, :v4, :v5, :v6)"
const std::vector<Insert> contracts = {
    {CONTRACT, {"A1", "S23", day(2023, 1, 1), day(2023, 12, 31), "A1", 1}},
    {CONTRACT, {"A1", "S24", day(2024, 1, 1), day(2024, 12, 31), QVariant(), 2}},
    {CONTRACT, {"A1", "S24T", day(2024, 3, 5), day(2024, 3, 31), "a1", 3}},
    {CONTRACT, {"B2", "S24B", day(2024, 1, 1), day(2024, 12, 31), "A1", 4}},
    {CONTRACT, {"A1", "S24X", day(2024, 3, 6), day(2024, 3, 31), "A1", 5}},
};

#define SALE "insert into ShpSat (Tur, Tarih, Bolge, Operator, MusTipi, MgzSira, Sira, Magaza, Rehber) " \
             "values (:v1, :v2, :v3, :v4, :v5, 1, :v6, :v7, :v8)"
#define SALE_COMMISSION "insert into ShpSatKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira, Sira, KomAlan, " \
                        "TahKomTut, HakKomTut, KomDov) values (:v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8, :v9, :v10, :v11)"

// The commission rows of three sales of one tour group: sale 1 and 2 in store M1, sale 3 in store M2; the
// receiver OTEL has only empty amounts.
const std::vector<Insert> saleCommissions = {
    {SALE, {"T1", kDay, "AY", "TUI", "STD", 1, "M1", "R1"}},
    {SALE, {"T1", kDay, "AY", "TUI", "STD", 2, "M1", "R1"}},
    {SALE, {"T1", kDay, "AY", "TUI", "STD", 3, "M2", "R1"}},
    {SALE_COMMISSION, {"T1", kDay, "AY", "TUI", "STD", 1, 1, "TUR", 100.0, 80.0, "EUR"}},
    {SALE_COMMISSION, {"T1", kDay, "AY", "TUI", "STD", 1, 2, "OTEL", QVariant(), QVariant(), "EUR"}},
    {SALE_COMMISSION, {"T1", kDay, "AY", "TUI", "STD", 2, 3, "TUR", 10.5, 10.5, "EUR"}},
    {SALE_COMMISSION, {"T1", kDay, "AY", "TUI", "STD", 2, 4, "OTEL", QVariant(), QVariant(), "EUR"}},
    {SALE_COMMISSION, {"T1", kDay, "AY", "TUI", "STD", 3, 5, "TUR", 999.0, 999.0, "EUR"}},
};

// Commission rows of the tour group of the split's delete statements (key 'A1'): sale 1 on the day, sale 2 on
// the day, sale 1 on the day after.
const std::vector<Insert> commissionsToDelete = {
    {SALE_COMMISSION, {"A1", kDay, "A1", "A1", "A1", 1, 1, "TUR", 1.0, 1.0, "EUR"}},
    {SALE_COMMISSION, {"A1", kDay, "A1", "A1", "A1", 1, 2, "SEF", 1.0, 1.0, "EUR"}},
    {SALE_COMMISSION, {"A1", kDay, "A1", "A1", "A1", 2, 3, "TUR", 2.0, 2.0, "EUR"}},
    {SALE_COMMISSION, {"A1", day(2024, 3, 6), "A1", "A1", "A1", 1, 1, "TUR", 3.0, 3.0, "EUR"}},
};

#define CUSTOMER "insert into Musteri (MusNo, Turop, Voucher, MusTakipNo, Unvan, Adi) values (:v1, :v2, :v3, 'T', :v4, :v5)"
#define STAY "insert into RezOtel (Turop, Voucher, Sira, Otel, Bolge, GirisTarihi, CikisTarihi) " \
             "values (:v1, :v2, :v3, 'OT1', 'AY', :v4, :v5)"
#define CUSTOMER_STAY "insert into MusteriOpr (MusNo, RezSira) values (:v1, :v2)"

// Customers of TUI staying on the day: "Mr" and "MR" Ali share a voucher and a stay; Zeki is another
// operator's, Ömer left the day before.
const std::vector<Insert> customers = {
    {CUSTOMER, {1, "TUI", "V1", "Mr", "Ali"}},   {CUSTOMER, {2, "TUI", "V1", "MR", "Ali"}},
    {CUSTOMER, {3, "TUI", "V2", "Mrs", "Ayşe"}}, {CUSTOMER, {4, "TUI", "V3", "Mr", "Çetin"}},
    {CUSTOMER, {5, "TUI", "V4", "Mr", "Cem"}},   {CUSTOMER, {6, "TUI", "V5", "Mr", "Kâzım"}},
    {CUSTOMER, {7, "TUI", "V6", "Mr", "Kemal"}}, {CUSTOMER, {8, "TUI", "V7", "Mr", "Kaan"}},
    {CUSTOMER, {9, "OTH", "V8", "Mr", "Zeki"}},  {CUSTOMER, {10, "TUI", "V9", "Mr", "Ömer"}},
    {STAY, {"TUI", "V1", 1, day(2024, 3, 1), day(2024, 3, 8)}},
    {STAY, {"TUI", "V2", 2, day(2024, 3, 5), day(2024, 3, 12)}},
    {STAY, {"TUI", "V3", 3, day(2024, 2, 27), day(2024, 3, 5)}},
    {STAY, {"TUI", "V4", 4, day(2024, 3, 1), day(2024, 3, 8)}},
    {STAY, {"TUI", "V5", 5, day(2024, 3, 1), day(2024, 3, 8)}},
    {STAY, {"TUI", "V6", 6, day(2024, 3, 1), day(2024, 3, 8)}},
    {STAY, {"TUI", "V7", 7, day(2024, 3, 1), day(2024, 3, 8)}},
    {STAY, {"OTH", "V8", 8, day(2024, 3, 1), day(2024, 3, 8)}},
    {STAY, {"TUI", "V9", 9, day(2024, 2, 25), day(2024, 3, 4)}},
    {CUSTOMER_STAY, {1, 1}}, {CUSTOMER_STAY, {2, 1}}, {CUSTOMER_STAY, {3, 2}}, {CUSTOMER_STAY, {4, 3}},
    {CUSTOMER_STAY, {5, 4}}, {CUSTOMER_STAY, {6, 5}}, {CUSTOMER_STAY, {7, 6}}, {CUSTOMER_STAY, {8, 7}},
    {CUSTOMER_STAY, {9, 8}}, {CUSTOMER_STAY, {10, 9}},
};

#define GROUP "insert into ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet, Coc, Beb) values (:v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8)"
#define TOUR "insert into Tur (Kodu, Adi) values (:v1, :v2)"

// Tour groups of the day with a sale of guide Ahmet (one written AHMET); excluded: another day, no sale of
// Ahmet, a tour type that is not ST...
const std::vector<Insert> tourGroups = {
    {TOUR, {"T01", "Kapadokya"}}, {TOUR, {"T02", "Pamukkale"}}, {TOUR, {"T03", "Efes"}},
    {GROUP, {"T01", kDay, "AY", "TUI", "STD", 2, 1, QVariant()}},
    {GROUP, {"T02", kDay, "ANT", "TUR", "STD", 4, QVariant(), QVariant()}},
    {GROUP, {"T02", kDay, "AY", "TUR", "STD", 1, 1, 1}},
    {GROUP, {"T01", day(2024, 3, 6), "AY", "TUI", "STD", 1, 0, 0}},
    {GROUP, {"T03", kDay, "AY", "TUI", "STD", 1, 0, 0}},
    {GROUP, {"T01", kDay, "AY", "TUI", "XX", 1, 0, 0}},
    {SALE, {"T01", kDay, "AY", "TUI", "STD", 1, "M1", "Ahmet"}},
    {SALE, {"T02", kDay, "ANT", "TUR", "STD", 1, "M1", "AHMET"}},
    {SALE, {"T02", kDay, "AY", "TUR", "STD", 1, "M1", "Ahmet"}},
    {SALE, {"T01", day(2024, 3, 6), "AY", "TUI", "STD", 1, "M1", "Ahmet"}},
    {SALE, {"T03", kDay, "AY", "TUI", "STD", 1, "M1", "Mehmet"}},
    {SALE, {"T01", kDay, "AY", "TUI", "XX", 1, "M1", "Ahmet"}},
};

// Operator group names: accents, punctuation, digits, Turkish letters, a trailing blank and case variants.
#define GROUP_NAME "insert into TurOpGrp (Adi) values (:v1)"
const std::vector<Insert> groupNames = {
    {GROUP_NAME, {"Zeki"}}, {GROUP_NAME, {"ZEKİ"}}, {GROUP_NAME, {"Ümit"}}, {GROUP_NAME, {"umut"}},
    {GROUP_NAME, {"umut "}}, {GROUP_NAME, {"Çağ"}}, {GROUP_NAME, {"cafe"}}, {GROUP_NAME, {"A-Z"}},
    {GROUP_NAME, {"AZ"}}, {GROUP_NAME, {"A.B"}}, {GROUP_NAME, {"1A"}}, {GROUP_NAME, {"Âli"}},
    {GROUP_NAME, {"Ilgaz"}}, {GROUP_NAME, {"İnci"}},
};

#define PARTICIPANTS "insert into turkisi (Tur, Tarih, Bolge, TurOp, Yet, Coc, Beb, KatilanYet, KatilanCoc, " \
                     "KatilanBeb) values ('KAP', :v1, 'AY', 'TUI', :v2, :v3, :v4, :v5, :v6, :v7)"
const std::vector<Insert> participants = {
    {PARTICIPANTS, {kDay, 2, 1, 0, 2, 1, 0}},
    {PARTICIPANTS, {kDay, 3, 0, 1, 3, 0, 1}},
    {PARTICIPANTS, {day(2024, 3, 6), 9, 9, 9, 9, 9, 9}},
};

const RowsCase cases[] = {
    {"SplitContractLookup", 227, contracts, {{"Tarih", kDay}}, {"SezNo", "BasTarih"}, {"S24T|2024-03-05"}},
    {"SplitDeletesTheSalesOldRows", 65, commissionsToDelete, {{"Tarih", kDay}}, {"KomAlan", "ShpSira", "Tarih"},
     {"TUR|2|2024-03-05", "TUR|1|2024-03-06"},
     "select KomAlan, ShpSira, Tarih from ShpSatKom order by Tarih, Sira"},
    {"SaleDetailSums", 74, saleCommissions,
     {{"Tur", "T1"}, {"Bolge", "AY"}, {"Tarih", kDay}, {"TurOp", "TUI"}, {"MusTipi", "STD"}, {"Magaza", "M1"}},
     {"KomAlan", "TahKomTut", "HakKomTut", "KomDov"}, {"OTEL|0|0|EUR", "TUR|110.5|90.5|EUR"}, nullptr, true},
    {"CustomerList", 97, customers, {{"EkTarih", kDay}, {"EkTurop", "TUI"}}, {"MusAdi", "Adi", "Voucher", "Otel"},
     {"MR.ALİ|ALİ|V1|OT1", "MRS.AYŞE|AYŞE|V2|OT1", "MR.CEM|CEM|V4|OT1", "MR.ÇETİN|ÇETİN|V3|OT1",
      "MR.KAAN|KAAN|V7|OT1", "MR.KÂZIM|KÂZIM|V5|OT1", "MR.KEMAL|KEMAL|V6|OT1"},
     nullptr, false, true},
    {"TourHeaderList", 242, tourGroups,
     {{"srcTur", "T0%"}, {"srcBolge", "A%"}, {"srcTarih", kDay}, {"srcReh", "Ahmet"}, {"SrcTurOp", "TU%"},
      {"SrcMusTipi", "ST%"}}, {"Tur", "Adi", "Bolge", "Operator", "Rehber", "Pax"},
     {"T02|Pamukkale|AY|TUR|Ahmet|3", "T02|Pamukkale|ANT|TUR|AHMET|4", "T01|Kapadokya|AY|TUI|Ahmet|3"}},
    {"NameListOrderedByName", 8, groupNames, {}, {"Adi"},
     {"1A", "A.B", "ÂLİ", "AZ", "A-Z", "CAFE", "ÇAĞ", "ILGAZ", "İNCİ", "UMUT", "ÜMİT", "ZEKİ"}, nullptr, false, true},
    {"TransferParticipantSums", 41, participants,
     {{"tur", "KAP"}, {"Bolge", "AY"}, {"Tarih", kDay}, {"TurOp", "TUI"}}, {"Yet", "Coc", "Beb", "Toplam"},
     {"5|1|1|7"}},
};

QString text(const QVariant& v, bool collationForm)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd"));
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 12);
    QString s = v.toString();
    if (!collationForm)
        return s;
    while (s.endsWith(u' '))
        s.chop(1);
    return text::turkishUpper(s);
}

class CorpusRows : public ::testing::TestWithParam<RowsCase> {
protected:
    db::Connection& open(db::Connection& c, const char* database, const char* schema)
    {
        db::ConnectionSettings s;
        s.server = QStringLiteral("(embedded)");
        s.database = QLatin1String(database);
        s.folder = dir.path();
        s.schemaFile = QStringLiteral(TEZMAR_SOURCE_DIR "/src/schema/") + QLatin1String(schema);
        c.setStoredSettings(s);
        return c;
    }

    testsupport::TempDir dir;
    db::Connection shop{QStringLiteral("shop")};
    db::Connection backOffice{QStringLiteral("backoffice")};
};

TEST_P(CorpusRows, GiveTheServersRows)
{
    const RowsCase& k = GetParam();
    static const QMap<int, tsqltest::CorpusEntry> corpus = tsqltest::readCorpus(tsqltest::corpusPath());
    ASSERT_TRUE(corpus.contains(k.entry));
    const tsqltest::CorpusEntry& entry = corpus[k.entry];
    db::Connection& c = entry.database == QLatin1String("shop") ? open(shop, "SHOP", "shop.sql")
                                                                 : open(backOffice, "BACK", "backoffice.sql");
    for (const Insert& row : k.fixture) {
        db::ParamList values;
        for (int i = 0; i < row.values.size(); ++i)
            values.append({QStringLiteral("v%1").arg(i + 1), row.values[i]});
        c.execute(QString::fromUtf8(row.sql), values);
    }

    QVariantMap params;
    for (auto it = entry.params.constBegin(); it != entry.params.constEnd(); ++it)
        params.insert(it.key().mid(1), it.value());
    for (auto it = k.params.constBegin(); it != k.params.constEnd(); ++it)
        params.insert(it.key(), it.value());

    db::QueryDataSet ds(&c);
    if (k.check) {
        c.execute(entry.text, db::ParamList(params.keyValueBegin(), params.keyValueEnd()));
        ds.setSql(QString::fromUtf8(k.check));
    } else {
        ds.setSql(entry.text);
        for (auto it = params.constBegin(); it != params.constEnd(); ++it)
            ds.setParam(it.key(), it.value());
    }
    ds.open();
    QStringList rows;
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList values;
        for (const QString& column : k.columns)
            values << text(ds.field(column).value(), k.collationForm);
        rows << values.join(u'|');
    }
    QStringList expected = k.expected;
    if (k.unordered) {
        rows.sort();
        expected.sort();
    }
    EXPECT_EQ(rows, expected);
}

INSTANTIATE_TEST_SUITE_P(Statements, CorpusRows, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

}  // namespace
