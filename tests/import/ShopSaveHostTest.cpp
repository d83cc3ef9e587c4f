// The save driven without the main form: its input given as values, and a host that records what the save
// asks of it, in the order it asks, with an error list that records the rows the save writes to it.
#include "ShopSaveTest.h"

#include "import/ImportTables.h"
#include "import/SaveErrorList.h"
#include "import/ShopSave.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/SilentStop.h"
#include "platform/ui/UserActionGuard.h"

#include <stdexcept>

using namespace savetest;

namespace {

const QDateTime kDay = day(10);

// Each row as "tur tarih bolge turop musTipi: aciklama"; showing the list is a host call.
class RecordingErrorList : public import::SaveErrorList {
public:
    RecordingErrorList(QStringList& rows, QStringList& calls) : rows_(rows), calls_(calls) {}

    void AddError(const QString& tur, const QString& bolge, const QDateTime& tarih, const QString& turop,
                  const QString& musTipi, const QString& aciklama) override
    {
        rows_ << QStringLiteral("%1 %2 %3 %4 %5: %6")
                     .arg(tur, tarih.toString(Qt::ISODate), bolge, turop, musTipi, aciklama);
    }
    bool HasErrors() const override { return !rows_.isEmpty(); }
    void showModal() override { calls_ << QStringLiteral("show error list of %1 row(s)").arg(rows_.size()); }

private:
    QStringList& rows_;
    QStringList& calls_;
};

class RecordingHost : public import::ShopSaveHost {
public:
    explicit RecordingHost(const platform::ui::ScriptedMessageService& messages) : messages_(messages) {}

    std::unique_ptr<import::SaveErrorList> newErrorList() override
    {
        errorRows.clear();
        return std::make_unique<RecordingErrorList>(errorRows, calls);
    }
    void recalculateGroup(const import::GroupKey& key) override
    {
        if (!failRecalculation.isEmpty())
            throw std::runtime_error(failRecalculation.toStdString());
        calls << QStringLiteral("recalculate %1 %2 %3 %4 %5")
                     .arg(key.tur, key.tarih.toString(Qt::ISODate), key.bolge, key.op, key.musTipi);
    }
    void clearReportFile() override { calls << QStringLiteral("clear report file"); }
    void endProgram() override
    {
        calls << QStringLiteral("end program after %1 message(s)").arg(messages_.texts().size());
    }

    QStringList calls;
    QStringList errorRows;
    QString failRecalculation;   // when set, the recalculation throws it (a failure outside the database)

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

class HostedSave : public SaveFixture {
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

class ShopSaveHosted : public HostedSave, public ::testing::WithParamInterface<HostCase> {};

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
    EXPECT_TRUE(host.errorRows.isEmpty()) << host.errorRows.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(completionShown(), c.completed);
    EXPECT_EQ(importRows.isActive(), !c.completed)
        << "the import grid's rows are closed once the save is complete, and stay while the batch is not handed back";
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
        HostCase{"BatchWithABadIdentifierKeepsTheProgramOpen", true, "x1001", {kRecalcT1, kRecalcT1}, false,
                 {QStringLiteral("1001"), QStringLiteral("2002")}}),
    [](const ::testing::TestParamInfo<HostCase>& info) { return std::string(info.param.name); });

// A step of the save that fails outside the database (here the recalculation of a saved group) ends the save
// as a failure the user is shown: nothing stays stored, the rows stay for another save, the program stays open.
TEST_P(ShopSaveHosted, AFailureOutsideTheDatabaseReachesTheUserAndIsNeverTheCompletion)
{
    const HostCase& c = GetParam();
    addVisitRow(2, QStringLiteral("T1"), QStringLiteral("M1"), 101, c.commandLine);
    db::QueryDataSet importRows(&dm->MSConnection);
    importRows.setSql(QStringLiteral("select * from xImport"));
    importRows.open();
    RecordingHost host(messages);
    host.failRecalculation = QStringLiteral("Hesaplama yapılamadı");
    import::ShopSave save({*dm, importRows, c.commandLine, 2, QStringLiteral("YAB"), QString::fromLatin1(c.sectionId)},
                          host);

    EXPECT_FALSE(platform::ui::runUserAction([&] { save.run(); }));

    EXPECT_EQ(messages.texts(), QStringList{host.failRecalculation});
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(importRows.isActive());
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), 0);
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpBas")), 0);
    EXPECT_EQ(sections(), (QStringList{QStringLiteral("1001"), QStringLiteral("2002")}));
}

struct ErrorCase {
    const char* name;
    bool commandLine;
    bool lockGroup;              // the group is locked between the two saves
    QStringList errorRows;       // what the second save writes to its error list
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class ShopSaveErrorsHosted : public HostedSave, public ::testing::WithParamInterface<ErrorCase> {};

// A part saved a second time: the save's errors reach the host's list, which is shown at the end instead of
// the completion, and no widget is made.
TEST_P(ShopSaveErrorsHosted, WritesItsErrorsToTheHostsListAndHasItShown)
{
    const ErrorCase& c = GetParam();
    addVisitRow(2, QStringLiteral("T1"), QStringLiteral("M1"), 101, c.commandLine);
    addVisitRow(2, QStringLiteral("T1"), QStringLiteral("M2"), 102, c.commandLine);
    db::QueryDataSet importRows(&dm->MSConnection);
    importRows.setSql(QStringLiteral("select * from xImport"));
    const import::ShopSaveInput input{*dm, importRows, c.commandLine, 2, QStringLiteral("YAB"), kSectionId};
    {
        importRows.open();
        RecordingHost first(messages);
        import::ShopSave(input, first).run();
        ASSERT_TRUE(first.errorRows.isEmpty()) << first.errorRows.join(QLatin1Char('\n')).toStdString();
    }
    if (c.lockGroup)
        dm->MSConnection.execute(QStringLiteral("update ShpBas set Kilit='Y'"));
    const int messagesBefore = int(messages.texts().size());

    importRows.open();
    RecordingHost second(messages);
    import::ShopSave(input, second).run();

    EXPECT_EQ(second.errorRows, c.errorRows);
    EXPECT_EQ(second.calls, QStringList{QStringLiteral("show error list of %1 row(s)").arg(c.errorRows.size())})
        << "nothing recalculated, the report file kept, the program kept open";
    EXPECT_EQ(int(messages.texts().size()), messagesBefore) << "no completion message";
    EXPECT_TRUE(importRows.isActive()) << "the rows stay for another save";
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), 2);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "the save made a widget";
}

const QString kGroupT1 = QStringLiteral("T1 2026-05-10T00:00:00 ANT OP1 YAB: ");

INSTANTIATE_TEST_SUITE_P(
    Modes, ShopSaveErrorsHosted,
    ::testing::Values(ErrorCase{"FileVisitsAlreadyStored", false, false, {kGroupT1 + kExists, kGroupT1 + kExists}},
                      ErrorCase{"BatchOfALockedGroup", true, true, {kGroupT1 + kLocked}}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

} // namespace
