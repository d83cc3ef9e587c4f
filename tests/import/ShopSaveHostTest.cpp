// The save driven without the main form: its input given as values, and a host that records what the save
// asks of it, in the order it asks.
#include "ShopSaveTest.h"

#include "import/ImportTables.h"
#include "import/ShopSave.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/SilentStop.h"

using namespace savetest;

namespace {

const QDateTime kDay = day(10);

class RecordingHost : public import::ShopSaveHost {
public:
    explicit RecordingHost(const platform::ui::ScriptedMessageService& messages) : messages_(messages) {}

    void recalculateGroup(const import::GroupKey& key) override
    {
        calls << QStringLiteral("recalculate %1 %2 %3 %4 %5")
                     .arg(key.tur, key.tarih.toString(Qt::ISODate), key.bolge, key.op, key.musTipi);
    }
    void clearReportFile() override { calls << QStringLiteral("clear report file"); }
    void endProgram() override
    {
        calls << QStringLiteral("end program after %1 message(s)").arg(messages_.texts().size());
    }

    QStringList calls;

private:
    const platform::ui::ScriptedMessageService& messages_;
};

struct HostCase {
    const char* name;
    bool commandLine;
    const char* sectionId;
    QStringList calls;         // what the save asks of its host
    bool completed;            // "Tezmar işlemi tamamlandı." is shown
    QStringList sectionsLeft;  // the batches the back office still holds
};

void PrintTo(const HostCase& c, std::ostream* os) { *os << c.name; }

class ShopSaveHosted : public SaveFixture, public ::testing::WithParamInterface<HostCase> {
protected:
    void SetUp() override
    {
        startDatabases(false);
        import::EnsureImportTables(dm->qryTemp);
        addBatches();
    }

    void addVisitRow(int part, const QString& tour, const QString& store, int recId, bool batch)
    {
        ImportRow row{kDay, QStringLiteral("ANT"), QStringLiteral("RA"), tour, QStringLiteral("OP1"), store, 10};
        if (batch) {
            row.tourType = QStringLiteral("YAB");
            row.servisTarihi = day(11);
            row.recId = recId;
            row.turRezSira = 12;
            row.katilanPax = 9;
        }
        addRow(part, row);
    }
};

TEST_P(ShopSaveHosted, AsksItsHostInOrderAndSavesTheGivenPart)
{
    const HostCase& c = GetParam();
    addVisitRow(2, QStringLiteral("T1"), QStringLiteral("M1"), 101, c.commandLine);
    addVisitRow(2, QStringLiteral("T1"), QStringLiteral("M2"), 102, c.commandLine);
    addVisitRow(3, QStringLiteral("T9"), QStringLiteral("M1"), 103, c.commandLine);   // another part

    db::QueryDataSet importRows(&dm->MSConnection);
    importRows.setSql(QStringLiteral("select * from xImport"));
    importRows.open();
    RecordingHost host(messages);
    // Every key below has the tour type YAB: a batch row carries its own, the file's is not read.
    const QString fileTourType = c.commandLine ? QStringLiteral("KOM") : QStringLiteral("YAB");
    import::ShopSave save({*dm, importRows, c.commandLine, 2, fileTourType, QString::fromLatin1(c.sectionId)}, host);
    if (c.completed)
        save.run();
    else
        EXPECT_THROW(save.run(), platform::ui::SilentStop);

    EXPECT_EQ(host.calls, c.calls);
    EXPECT_EQ(completionShown(), c.completed);
    EXPECT_FALSE(importRows.isActive()) << "the import grid's rows are closed once the save is complete";
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), 2) << "the visits of part 2 only";
    EXPECT_EQ(sections(), c.sectionsLeft);
}

const QString kRecalcT1 = QStringLiteral("recalculate T1 2026-05-10T00:00:00 ANT OP1 YAB");

INSTANTIATE_TEST_SUITE_P(
    Modes, ShopSaveHosted,
    ::testing::Values(
        HostCase{"FileKeepsTheProgramOpen", false, "", {kRecalcT1, kRecalcT1, QStringLiteral("clear report file")},
                 true, {QStringLiteral("1001"), QStringLiteral("2002")}},
        HostCase{"BatchEndsTheProgramAfterItsMessage", true, "1001",
                 {kRecalcT1, kRecalcT1, QStringLiteral("clear report file"),
                  QStringLiteral("end program after 1 message(s)")},
                 true, {QStringLiteral("2002")}},
        HostCase{"BatchWithABadIdentifierKeepsTheProgramOpen", true, "x1001",
                 {kRecalcT1, kRecalcT1, QStringLiteral("clear report file")}, false,
                 {QStringLiteral("1001"), QStringLiteral("2002")}}),
    [](const ::testing::TestParamInfo<HostCase>& info) { return std::string(info.param.name); });

} // namespace
