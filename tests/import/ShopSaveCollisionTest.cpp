// Two programs saving the same tour group at once: the save waits for the other program's unit and then
// finds its rows; where the server still refuses a row that the other program stored meanwhile, the save
// is undone whole and the user reads the program's own message, in file mode and in command-line mode.
#include "ShopSaveTest.h"

#include "platform/db/Connection.h"

#include <QLineEdit>
#include <chrono>
#include <future>
#include <thread>

using namespace savetest;

namespace {

const QDateTime kDay = day(10);

class ShopSaveCollision : public SaveFixture, public ::testing::WithParamInterface<bool> {
protected:
    bool batch() const { return GetParam(); }

    void SetUp() override
    {
        startForm(batch());
        if (batch())
            dm->TavlonDB.execute(QStringLiteral("insert into ShopEnt (SectionId, UrunTurEntBaslikId, AnaUrun, TurKisiSira) "
                                                "values (1001, 77, 'ANA1', 12)"));
    }

    // One group (tour and operator T1) of guide RA in the stores M1 and M2, 10 adults each.
    void addGroup()
    {
        int recId = 100;
        for (const QString& store : {QStringLiteral("M1"), QStringLiteral("M2")}) {
            ImportRow row{kDay, QStringLiteral("ANT"), QStringLiteral("RA"), QStringLiteral("T1"), QStringLiteral("T1"),
                          store, 10};
            if (batch()) {
                row.tourType = QStringLiteral("YAB");
                row.servisTarihi = kDay;
                row.recId = ++recId;
                dm->TavlonDB.execute(QStringLiteral("insert into UrunTurEntg (RecID, Grup5, Tur, Bolge, TurCikisTarih, "
                                                    "Gun, Pax, Magaza, EntBaslikId, KatilanPax) values (:R, 'RA', 'T1', "
                                                    "'ANT', :D, 1, 10, :M, 77, 10)"),
                                     {{QStringLiteral("R"), recId}, {QStringLiteral("D"), kDay}, {QStringLiteral("M"), store}});
            }
            addRow(1, row);
        }
        form->edtResFile->setText(QStringLiteral("/tmp/rapor.txt"));
    }

    // What the other program stores of the same import: the header with 10 adults and the visits in M1 and M2.
    static void storeOtherProgramsRows(db::Connection& c)
    {
        c.execute(QStringLiteral("insert into ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet, Coc, Beb, Kilit) "
                                 "values ('T1', :D, 'ANT', 'T1', 'YAB', 10, 0, 0, 'N')"),
                  {{QStringLiteral("D"), kDay}});
        int sira = 0;
        for (const QString& store : {QStringLiteral("M1"), QStringLiteral("M2")})
            c.execute(QStringLiteral("insert into ShpMag (Tur, Tarih, Bolge, Sira, Operator, MusTipi, Magaza, Rehber, "
                                     "GirYet, TavServisTarihi) values ('T1', :D, 'ANT', :S, 'T1', 'YAB', :M, 'RA', 10, :D)"),
                      {{QStringLiteral("D"), kDay}, {QStringLiteral("S"), ++sira}, {QStringLiteral("M"), store}});
    }
};

TEST_P(ShopSaveCollision, SaveWaitsForTheOtherProgramAndCountsNothingTwice)
{
    addGroup();
    // The other program is in the middle of its save of the group when this save starts; it commits a
    // moment later.
    db::Connection other(QStringLiteral("other program"));
    db::ConnectionSettings settings;
    settings.server = QStringLiteral("(embedded)");
    settings.database = QStringLiteral("ZEVA_SHOP");
    settings.folder = dir.path();
    other.configure(settings);
    std::promise<void> holding;
    std::thread otherProgram([&] {
        db::Transaction unit(other);
        storeOtherProgramsRows(other);
        holding.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        unit.commit();
    });
    holding.get_future().wait();
    save(1);
    otherProgram.join();

    for (const auto& m : messages.shown())
        EXPECT_NE(m.kind, platform::ui::MsgError) << m.text.toStdString();
    // File mode lists the other program's visits as stored; command-line mode skips them and completes.
    EXPECT_EQ(errorListShown, !batch());
    EXPECT_EQ(shownErrors.size(), batch() ? 0u : 2u);
    EXPECT_EQ(completionShown(), batch());
    const auto h = shop(QStringLiteral("select Yet from ShpBas"));
    ASSERT_EQ(h.size(), 1);
    EXPECT_EQ(h[0]["Yet"].toInt(), 10) << "the group's pax are counted once";
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), 2) << "no visit stored twice";
}

TEST_P(ShopSaveCollision, RowStoredMeanwhileUndoesTheSaveWithTheProgramsOwnMessage)
{
    addGroup();
    // As the server does between this save's existence test and its insert: the other program's rows of
    // the group appear (here on the save's own connection, so that they are undone with it).
    bool stored = false;
    dm->MSConnection.setMonitor([&](const db::MonitorEvent& e) {
        if (stored || e.kind != db::MonitorEvent::Statement || !e.text.startsWith(QStringLiteral("insert into ShpMag")))
            return;
        stored = true;
        dm->MSConnection.execute(QStringLiteral("update ShpBas set Yet = Yet + 10"));
        dm->MSConnection.execute(QStringLiteral("insert into ShpMag (Tur, Tarih, Bolge, Sira, Operator, MusTipi, Magaza) "
                                                "values ('T1', :D, 'ANT', 1, 'T1', 'YAB', 'M9')"),
                                 {{QStringLiteral("D"), kDay}});
    });
    save(1);
    dm->MSConnection.setMonitor({});

    ASSERT_TRUE(stored);
    ASSERT_EQ(messages.shown().size(), 1u) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError);
    const QString text = messages.shown()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("başka bir program"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpBas")), 0) << "no header counts pax of unstored visits";
    EXPECT_EQ(count(dm->MSConnection, QStringLiteral("ShpMag")), 0);
    EXPECT_FALSE(completionShown());
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(form->edtResFile->text(), QStringLiteral("/tmp/rapor.txt"));
    if (batch()) {
        EXPECT_EQ(count(dm->TavlonDB, QStringLiteral("UrunTurEntg"), QStringLiteral("Shop = 1")), 0);
        EXPECT_EQ(count(dm->TavlonDB, QStringLiteral("ShopEnt")), 1);
        EXPECT_EQ(count(dm->MSConnection, QStringLiteral("xImport"), QStringLiteral("SendShop = 'Y'")), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, ShopSaveCollision, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CommandLine" : "File"; });

} // namespace
