// The demo folder: settings file, fresh databases, and master data whose references all resolve.
#include "DemoFolderFixture.h"

#include <tuple>

namespace {

using demotest::DemoFolder;

// Keys of one section of an INI text, as the settings file holds them.
QMap<QString, QString> iniSection(const QByteArray& bytes, const QString& section)
{
    // Reads an INI text with Latin-1, one byte per character. A later duplicate key replaces the
    // earlier one in the map.
    QMap<QString, QString> keys;
    bool inSection = false;
    for (QString line : QString::fromLatin1(bytes).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        // Every header line resets inSection, so keys stop at the next section. Lines before any
        // header are ignored.
        if (line.startsWith(QLatin1Char('[')))
            inSection = line == QLatin1Char('[') + section + QLatin1Char(']');
        else if (inSection && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

TEST_F(DemoFolder, SettingsFileNamesTheEmbeddedDatabasesThatExist)
{
    const QMap<QString, QString> db = iniSection(fileBytes(demo::kSettingsFile), QStringLiteral("DB Settings"));
    EXPECT_EQ(db.value(QStringLiteral("ServerType")), QStringLiteral("1"));
    EXPECT_EQ(db.value(QStringLiteral("ServerName")), QStringLiteral("(embedded)"));
    EXPECT_EQ(db.value(QStringLiteral("SecurtyType")), QStringLiteral("0"));
    EXPECT_EQ(db.value(QStringLiteral("LoginPassword")), QStringLiteral("ZUREK47MQ"));
    // These are ASSERTs, so a name mismatch stops the test before the file checks below.
    ASSERT_EQ(db.value(QStringLiteral("DataBaseName")), demo::kShopDatabase);
    ASSERT_EQ(db.value(QStringLiteral("TavlonDBName")), demo::kBackOfficeDatabase);
    EXPECT_TRUE(QFile::exists(dir.file(demo::kShopDatabase + QStringLiteral(".db"))));
    EXPECT_TRUE(QFile::exists(dir.file(demo::kBackOfficeDatabase + QStringLiteral(".db"))));

    // The program writes its start and stop stamps into the file.
    QFile ini(dir.file(demo::kSettingsFile));
    // Opening for append shows the file can be written.
    EXPECT_TRUE(ini.open(QIODevice::Append));
}

TEST_F(DemoFolder, PreparingAgainStartsFresh)
{
    // Baseline count taken before the changes that preparing again must undo.
    const int regions = count(shop, QStringLiteral("select count(*) from Bolge"));
    shop.execute(QStringLiteral("insert into Bolge (KOD, ADI) values ('XYZ', 'Deneme')"));
    backOffice.execute(QStringLiteral("delete from ShopEnt"));
    // Both connections are closed before the folder is prepared again. The later counts reuse the
    // same Connection objects.
    shop.close();
    backOffice.close();
    QFile ini(dir.file(demo::kSettingsFile));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    // A section the program itself would add. Its absence afterwards shows that the settings file
    // was rewritten.
    ini.write("[Start&Stop]\r\nStart=14/05/2026 09:00\r\n");
    ini.close();

    // Called without a preparation mode, and the checks below expect a fresh result.
    demo::prepareDemoFolder(dir.path());

    EXPECT_EQ(count(shop, QStringLiteral("select count(*) from Bolge")), regions);
    EXPECT_EQ(count(shop, QStringLiteral("select count(*) from Bolge where KOD = 'XYZ'")), 0);
    // ShopEnt holds its two demo rows again after all of them were deleted.
    EXPECT_EQ(count(backOffice, QStringLiteral("select count(*) from ShopEnt")), 2);
    EXPECT_FALSE(fileBytes(demo::kSettingsFile).contains("Start&Stop"));
}

TEST_F(DemoFolder, PreparingAgainKeepsWhatTheUserDidUnlessAFreshDemoIsAsked)
{
    // What the user did in the demo: a saved tour group with its visit, a window position.
    shop.execute(QStringLiteral("insert into ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet, Kilit) "
                                "values ('T1', :D, 'ANT', 'T1', 'YAB', 10, 'N')"),
                 {{QStringLiteral("D"), QDateTime(QDate(2026, 5, 10), QTime(0, 0))}});
    // A visit row for the same tour, date and region as the header inserted above.
    shop.execute(QStringLiteral("insert into ShpMag (Tur, Tarih, Bolge, Sira, Operator, MusTipi, Magaza) "
                                "values ('T1', :D, 'ANT', 1, 'T1', 'YAB', 'M1')"),
                 {{QStringLiteral("D"), QDateTime(QDate(2026, 5, 10), QTime(0, 0))}});
    // Closed so that the INI file write and the later preparations do not run against an open shop
    // connection.
    shop.close();
    QFile ini(dir.file(demo::kSettingsFile));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("[frmTezmar]\r\nLeft=120\r\n");
    ini.close();
    // Gathers three marks of user work: the header row, the visit row and the window key. They are
    // compared as one tuple.
    const auto userWork = [&] {
        return std::tuple{count(shop, QStringLiteral("select count(*) from ShpBas where Tur = 'T1'")),
                          count(shop, QStringLiteral("select count(*) from ShpMag where Tur = 'T1'")),
                          fileBytes(demo::kSettingsFile).contains("Left=120")};
    };
    ASSERT_EQ(userWork(), std::tuple(1, 1, true));

    // KeepExisting on a folder that already holds the demo returns false and leaves everything as
    // it was.
    EXPECT_FALSE(demo::prepareDemoFolder(dir.path(), demo::Preparation::KeepExisting));
    EXPECT_EQ(userWork(), std::tuple(1, 1, true)) << "an existing demo is kept";
    // Closed again before the Fresh preparation below.
    shop.close();

    // Fresh returns true and removes both rows and the window key.
    EXPECT_TRUE(demo::prepareDemoFolder(dir.path(), demo::Preparation::Fresh));
    EXPECT_EQ(userWork(), std::tuple(0, 0, false)) << "a fresh demo was asked for";

    // A folder without the demo gets one either way.
    testsupport::TempDir empty;
    // An empty folder is prepared even under KeepExisting, and the call returns true.
    EXPECT_TRUE(demo::prepareDemoFolder(empty.path(), demo::Preparation::KeepExisting));
    EXPECT_TRUE(QFile::exists(empty.file(demo::kShopDatabase + QStringLiteral(".db"))));
}

TEST_F(DemoFolder, MasterTablesHoldData)
{
    // Every listed master table must hold at least one row.
    for (const char* table : {"Bolge", "BolgeGrp", "Rehber", "Tur", "TurOp", "TurOpGrp", "Magaza", "ShopMusTip",
                              "Otel", "Sofor", "ShopMal", "ShopKomAl", "DovCins", "Doviz", "MagKont", "MagKontMal",
                              "MagKontKom"})
        EXPECT_GT(count(shop, QStringLiteral("select count(*) from ") + QLatin1String(table)), 0) << table;

    db::Query param(&shop);
    param.setSql(QStringLiteral("select BaseCurr, KurTipi, BankNo from ShopParam"));
    param.open();
    ASSERT_EQ(param.recordCount(), 1);
    // ShopParam's single row must name one of these two base currencies.
    EXPECT_TRUE(QStringList({QStringLiteral("TRL"), QStringLiteral("EUR")}).contains(param.asString(QStringLiteral("BaseCurr"))));
    EXPECT_FALSE(param.isNull(QStringLiteral("KurTipi")));
    EXPECT_FALSE(param.isNull(QStringLiteral("BankNo")));
}

// Each statement counts the rows whose reference does not resolve.
TEST_F(DemoFolder, ShopReferencesResolve)
{
    // Each query counts the rows whose reference finds no target row, so every count must be zero.
    const struct {
        const char* what;
        const char* sql;
    } checks[] = {
        {"contract store", "select count(*) from MagKont k where not exists (select 1 from Magaza m where m.Kodu = k.Magaza)"},
        {"contract operator", "select count(*) from MagKont k where isnull(k.Turop,'') <> '' "
                              "and not exists (select 1 from TurOp o where o.Kodu = k.Turop)"},
        {"contract currencies", "select count(*) from MagKont k where "
                                "(k.GarHakDov is not null and not exists (select 1 from DovCins d where d.Doviz = k.GarHakDov)) "
                                "or (k.AyBasDov is not null and not exists (select 1 from DovCins d where d.Doviz = k.AyBasDov))"},
        {"goods group contract", "select count(*) from MagKontMal g where not exists "
                                 "(select 1 from MagKont k where k.Magaza = g.Magaza and k.SezNo = g.SezNo)"},
        {"goods group tour type", "select count(*) from MagKontMal g where not exists "
                                  "(select 1 from ShopMusTip t where t.Kodu = g.MusTipi)"},
        {"goods group", "select count(*) from MagKontMal g where not exists (select 1 from ShopMal m where m.Kodu = g.MalGrubu)"},
        {"receiver goods group", "select count(*) from MagKontKom r where not exists (select 1 from MagKontMal g "
                                 "where g.Magaza = r.Magaza and g.SezNo = r.SezNo and g.Sira = r.MalSira)"},
        {"receiver", "select count(*) from MagKontKom r where not exists (select 1 from ShopKomAl a where a.Kodu = r.KomAlan)"},
        {"receiver source", "select count(*) from MagKontKom r where r.Nerden <> 'Ciro' and not exists "
                            "(select 1 from MagKontKom s where s.Magaza = r.Magaza and s.SezNo = r.SezNo "
                            "and s.MalSira = r.MalSira and s.KomAlan = r.Nerden)"},
        {"no-sale receiver contract", "select count(*) from SatisYok s where not exists "
                                      "(select 1 from MagKont k where k.Magaza = s.Magaza and k.SezNo = s.SezNo)"},
        {"no-sale receiver", "select count(*) from SatisYok s where not exists (select 1 from ShopKomAl a where a.Kodu = s.KomAlan)"},
        {"fee band contract", "select count(*) from MagKontAyBasti b where not exists "
                              "(select 1 from MagKont k where k.Magaza = b.magaza and k.SezNo = b.SezNo)"},
        {"pre-payment store", "select count(*) from OnOdeKesTar t where not exists (select 1 from Magaza m where m.Kodu = t.Magaza)"},
        {"store region", "select count(*) from Magaza m where not exists (select 1 from Bolge b where b.KOD = m.Bolge)"},
        {"hotel region", "select count(*) from Otel o where not exists (select 1 from Bolge b where b.KOD = o.Bolge)"},
        {"region group member", "select count(*) from BolgeGrp g where not exists (select 1 from Bolge b where b.KOD = g.Bolge)"},
        {"guide type", "select count(*) from Rehber r where not exists (select 1 from RehTipi t where t.Kod = r.RehTipi)"},
        {"operator currency", "select count(*) from TurOp o where not exists (select 1 from DovCins d where d.Doviz = o.Doviz)"},
        {"base currency", "select count(*) from ShopParam p where not exists (select 1 from DovCins d where d.Doviz = p.BaseCurr)"},
    };
    // The what label names the failing check in the message.
    for (const auto& check : checks)
        EXPECT_EQ(count(shop, QString::fromLatin1(check.sql)), 0) << check.what;
}

TEST_F(DemoFolder, NamesKeepEveryTurkishLetter)
{
    // The name is bound as a parameter, so its letters go through parameter binding rather than
    // the SQL text.
    EXPECT_EQ(count(shop, QStringLiteral("select count(*) from Magaza where Kodu = 'M001' and Adi = :Adi"),
                    {{QStringLiteral("Adi"), QStringLiteral("Halı Sarayı")}}),
              1);
    QString names;
    for (const char* sql : {"select ADI from Bolge", "select Adi from BolgeGrp", "select Adi from Rehber",
                            "select Adi from Magaza", "select Adi from Tur", "select Adi from Otel",
                            "select Adi from Sofor", "select Tanimi from ShopMal", "select Tanimi from ShopKomAl"})
        for (const auto& row : rows(shop, QString::fromLatin1(sql)))
            names += row.value(0).toString();
    // Each of the twelve letters must appear somewhere in the concatenated names of all the listed
    // tables.
    for (const QChar letter : QStringLiteral("İıŞşĞğÇçÖöÜü"))
        EXPECT_TRUE(names.contains(letter)) << QString(letter).toStdString();
}

TEST_F(DemoFolder, BatchHasTwoHeadersWithTourLines)
{
    const db::ParamList section{{QStringLiteral("Id"), demo::kDemoSectionId}};
    // The demo section's rows name two distinct headers.
    EXPECT_EQ(count(backOffice, QStringLiteral("select count(distinct UrunTurEntBaslikId) from ShopEnt where SectionId = :Id"),
                    section),
              2);
    // Exactly one row of the section has no TurKisiSira.
    EXPECT_EQ(count(backOffice, QStringLiteral("select count(*) from ShopEnt where SectionId = :Id and TurKisiSira is null"),
                    section),
              1);
    // Every header has lines with a store; one line has none; the lines run on day 1 and day 3.
    EXPECT_EQ(count(backOffice, QStringLiteral(
                  "select count(*) from ShopEnt e where e.SectionId = :Id and not exists (select 1 from UrunTurEntg u "
                  "where u.EntBaslikId = e.UrunTurEntBaslikId and isnull(u.Magaza,'') <> '')"), section),
              0);
    // Exactly one line in the whole table has an empty store.
    EXPECT_EQ(count(backOffice, QStringLiteral("select count(*) from UrunTurEntg where isnull(Magaza,'') = ''")), 1);
    EXPECT_GT(count(backOffice, QStringLiteral("select count(*) from UrunTurEntg where Gun = 1")), 0);
    EXPECT_GT(count(backOffice, QStringLiteral("select count(*) from UrunTurEntg where Gun = 3")), 0);
    // No line is orphaned: each one's header appears in ShopEnt.
    EXPECT_EQ(count(backOffice, QStringLiteral("select count(*) from UrunTurEntg u where not exists "
                                               "(select 1 from ShopEnt e where e.UrunTurEntBaslikId = u.EntBaslikId)")),
              0);
}

TEST_F(DemoFolder, BatchCodesExistInTheShop)
{
    // Maps a column of the batch lines to the shop table and key that must hold its code. Grup5
    // values are looked up in Rehber.
    const struct {
        const char* column;   // of UrunTurEntg
        const char* table;    // shop master table
        const char* key;
    } refs[] = {{"Magaza", "Magaza", "Kodu"}, {"Tur", "Tur", "Kodu"}, {"Bolge", "Bolge", "KOD"}, {"Grup5", "Rehber", "Kodu"}};
    for (const auto& ref : refs) {
        // %1 appears twice, and arg fills both places with the same column name.
        const auto values = rows(backOffice, QStringLiteral("select distinct %1 from UrunTurEntg where isnull(%1,'') <> ''")
                                                 .arg(QLatin1String(ref.column)));
        // Each column must hold some value, so the check below cannot pass by finding nothing.
        EXPECT_FALSE(values.isEmpty()) << ref.column;
        for (const auto& value : values) {
            const QString code = value.value(0).toString();
            // Exactly one row: the code exists in the shop table and is not duplicated there.
            EXPECT_EQ(count(shop, QStringLiteral("select count(*) from %1 where %2 = :Code")
                                      .arg(QLatin1String(ref.table), QLatin1String(ref.key)),
                            {{QStringLiteral("Code"), code}}),
                      1)
                << ref.column << " " << code.toStdString();
        }
    }
}

// A store visit of the batch finds a contract with goods groups and the exchange rates of its day.
TEST_F(DemoFolder, ContractsAndRatesCoverTheBatchDays)
{
    // count() returns the first column of the first row, so this reads BankNo itself rather than a
    // count.
    const int bank = count(shop, QStringLiteral("select BankNo from ShopParam"));
    const auto lines = rows(backOffice, QStringLiteral(
        "select Magaza, TurCikisTarih, Gun from UrunTurEntg where isnull(Magaza,'') <> ''"));
    ASSERT_FALSE(lines.isEmpty());
    for (const auto& line : lines) {
        const QString store = line.value(0).toString();
        // Visit day = departure date + (Gun - 1). For example, Gun 3 lands two days after
        // departure.
        const QDate day = db::variantToDateTime(line.value(1)).date().addDays(line.value(2).toInt() - 1);
        ASSERT_TRUE(day.isValid()) << store.toStdString();
        const db::ParamList visit{{QStringLiteral("Magaza"), store}, {QStringLiteral("Tarih"), day}};
        // Some contract of the store must have a date range covering the visit day.
        EXPECT_GT(count(shop, QStringLiteral("select count(*) from MagKont where Magaza = :Magaza "
                                             "and :Tarih between BasTarih and BitTarih"), visit),
                  0)
            << store.toStdString() << " " << day.toString(Qt::ISODate).toStdString();
        EXPECT_GT(count(shop, QStringLiteral("select count(*) from MagKontMal where Magaza = :Magaza"), visit), 0)
            << store.toStdString();
        // The bank needs a rate on or before the visit day, so a rate for that day can be found.
        EXPECT_GT(count(shop, QStringLiteral("select count(*) from Doviz where BankNo = :Bank and Tarih <= :Tarih"),
                        {{QStringLiteral("Bank"), bank}, {QStringLiteral("Tarih"), day}}),
                  0)
            << day.toString(Qt::ISODate).toStdString();
    }
}

} // namespace
