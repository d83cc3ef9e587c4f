/*
 * Tests the import form and its data module at start: how the command line picks batch or file
 * mode, which databases each connection opens, and how start failures are shown or logged. Other
 * tests cover captions and grid layout, the import tables' schema, and the part-number counter.
 * Each test makes a fresh temporary folder, usually with the program databases in it, and a
 * ScriptedMessageService that records every message instead of showing it. The data module is
 * built first and the form is given both it and the same arguments. Part numbers drawn by two
 * processes at once are checked by the test binary running itself twice as a child, steered by
 * environment variables.
 */
#include "core/LogFile.h"
#include "core/MainDM.h"
#include "import/ImportTables.h"
#include "import/TfrmTezmar.h"
#include "platform/db/Query.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/ScriptedMessageService.h"
#include "support/FullDisk.h"
#include "support/ProgramDatabases.h"
#include "support/SilentServer.h"
#include "support/TempDir.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>
#include <numeric>

using import::TfrmTezmar;

namespace {

// The eleven positional arguments with which the back office starts the program; embedded servers.
QStringList batchArguments(const QString& securityType = QStringLiteral("0"))
{
    // Index 3 and 8 are the back office's and the shop's servers, 4 and 9 their databases, 5 the
    // security type, and 10 the section id that the form keeps as SectionId in batch mode.
    return {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("1"), QStringLiteral("(embedded)"),
            QStringLiteral("TAVLON"), securityType, QString(), QString(), QStringLiteral("(embedded)"),
            QStringLiteral("ZEVA_SHOP"), QStringLiteral("1001")};
}

// One command line for the parameterised test: name becomes the test's name, and batch is the mode
// the form must pick for args.
struct Mode {
    const char* name;
    QStringList args;
    bool batch;
};

class MainFormMode : public ::testing::TestWithParam<Mode> {};

// Batch mode hides the file field and the tour type combo with their labels, and shows the grid's
// tour type column, which file mode hides; both action buttons start disabled in either mode.
TEST_P(MainFormMode, DecidesTheModeAndTheVisibleControls)
{
    testsupport::TempDir dir;
    testsupport::createProgramDatabases(dir.path());
    platform::ui::ScriptedMessageService messages;
    // The data module must exist before the form, which takes it by reference and reads its
    // connections while being built.
    core::TmDM dm(GetParam().args, dir.path());
    TfrmTezmar form(dm, GetParam().args);
    const bool batch = GetParam().batch;
    EXPECT_EQ(form.CommandLineMode, batch);
    EXPECT_EQ(form.SectionId, batch ? QStringLiteral("1001") : QString());
    EXPECT_EQ(form.edtResFile->isVisibleTo(&form), !batch);
    EXPECT_EQ(form.lblResFile->isVisibleTo(&form), !batch);
    EXPECT_EQ(form.cbMusTip->isVisibleTo(&form), !batch);
    EXPECT_EQ(form.cxLabTurTipi->isVisibleTo(&form), !batch);
    // The column is looked up by its field name, so the check does not depend on the grid's column
    // order.
    const int tourTypeColumn = form.importGridModel().columnOf(QStringLiteral("ShpMusTipKodu"));
    EXPECT_EQ(form.ImpGRD->isColumnHidden(tourTypeColumn), !batch);
    EXPECT_FALSE(form.btnCodeControl->isEnabled());
    EXPECT_FALSE(form.ShopKaydetBTN->isEnabled());
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join('|').toStdString();
}

// The last argument names each instance after Mode::name; a security type of "x" is not accepted,
// so those eleven arguments fall back to file mode.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, MainFormMode,
    ::testing::Values(Mode{"NoArguments", {}, false},
                      Mode{"SqlSwitchOnly", {QStringLiteral("-sql")}, false},
                      Mode{"BatchArguments", batchArguments(), true},
                      Mode{"BadSecurityType", batchArguments(QStringLiteral("x")), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The switches change the log only: with them alone the databases are those of the settings file, as without
// arguments, and no embedded shop database is made beside the program.
TEST(MainForm, SwitchesAloneTakeTheDatabasesFromTheSettingsFile)
{
    // A dash switch, a slash switch and two switches together: none of them may count as a batch
    // command line.
    const QStringList switchSets[] = {{QStringLiteral("-sql")}, {QStringLiteral("-d")},
                                      {QStringLiteral("/d"), QStringLiteral("-sql")}};
    for (const QStringList& args : switchSets) {
        testsupport::TempDir dir;
        testsupport::createProgramDatabases(dir.path());
        // Only the settings file names DUKKAN, so an open connection to DUKKAN shows the settings
        // were read; ZEVA_SHOP.db must then not reappear at the end.
        ASSERT_TRUE(QFile::rename(dir.file(QStringLiteral("ZEVA_SHOP.db")), dir.file(QStringLiteral("DUKKAN.db"))));
        QFile ini(dir.file(QStringLiteral("Shop.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[DB Settings]\r\nServerType=1\r\nServerName=(embedded)\r\nDataBaseName=DUKKAN\r\n"
                  "TavlonDBName=TAVLON\r\nSecurtyType=0\r\n");
        ini.close();
        platform::ui::ScriptedMessageService messages;
        core::TmDM dm(args, dir.path());
        TfrmTezmar form(dm, args);
        const std::string name = args.join(' ').toStdString();
        EXPECT_FALSE(form.CommandLineMode) << name;
        EXPECT_TRUE(dm.MSConnection.isOpen()) << name;
        EXPECT_EQ(dm.MSConnection.settings().database, QStringLiteral("DUKKAN")) << name;
        EXPECT_EQ(dm.TavlonDB.settings().database, QStringLiteral("TAVLON")) << name;
        EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("ZEVA_SHOP.db")))) << name;
        EXPECT_TRUE(messages.shown().empty()) << name << ": " << messages.texts().join('|').toStdString();
    }
}

// A disk too full for the import tables is told at start, naming the shop database's file (the import would
// later fail with a missing table), once: the form is still shown and its tour types read.
TEST(MainForm, FullDiskAtStartIsToldNamingTheFile)
{
    // The databases are made before the disk is filled, so only what the start itself writes meets
    // the full disk.
    testsupport::FullDisk disk;
    testsupport::TempDir dir;
    testsupport::createProgramDatabases(dir.path());
    disk.fill();
    platform::ui::ScriptedMessageService messages;
    core::TmDM dm({}, dir.path());
    TfrmTezmar form(dm, {});
    // Room is made again right after the form is built, so only its construction runs against the
    // full disk.
    disk.makeRoom();
    ASSERT_EQ(messages.shown().size(), 1u) << messages.texts().join('|').toStdString();
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError);
    // The message starts with this text followed by the shop database's path in native separators.
    EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("Veritabanı dosyasına yazılamadı, disk dolu: ")
                                                    + QDir::toNativeSeparators(dir.file(QStringLiteral("ZEVA_SHOP.db")))))
        << messages.shown()[0].text.toStdString();
}

// Arguments 4 and 5 name the back office's server and database, 9 and 10 the shop's: each connection takes its
// own, told apart here by two spellings of the embedded server.
TEST(MainForm, BatchArgumentsNameTheBackOfficeAndTheShopDatabases)
{
    testsupport::TempDir dir;
    testsupport::createProgramDatabases(dir.path());
    platform::ui::ScriptedMessageService messages;
    QStringList args = batchArguments();
    // Two spellings of the embedded server, one with spaces and upper case: the settings below
    // must keep each exactly as given, which shows which argument reached which connection.
    args[3] = QStringLiteral("(embedded)");
    args[8] = QStringLiteral(" (EMBEDDED) ");
    core::TmDM dm(args, dir.path());
    TfrmTezmar form(dm, args);
    ASSERT_TRUE(form.CommandLineMode) << messages.texts().join('|').toStdString();
    ASSERT_TRUE(dm.TavlonDB.isOpen());
    ASSERT_TRUE(dm.MSConnection.isOpen());
    EXPECT_EQ(dm.TavlonDB.settings().server, args[3]);
    EXPECT_EQ(dm.TavlonDB.settings().database, QStringLiteral("TAVLON"));
    EXPECT_EQ(dm.MSConnection.settings().server, args[8]);
    EXPECT_EQ(dm.MSConnection.settings().database, QStringLiteral("ZEVA_SHOP"));
}

// A shop server that accepts the connection and never answers: the start tries it once, whatever the mode,
// shows the failure once and still shows the form.
TEST(MainForm, UnansweringServerIsTriedOnceAtStart)
{
    struct Case {
        const char* name;
        bool batch;
    };
    for (const Case& c : {Case{"file mode", false}, Case{"batch mode", true}}) {
        testsupport::SilentServer server(5);
        // Server and port joined by a comma, used both in the settings file and, in batch mode,
        // for both servers.
        const QString address = QStringLiteral("127.0.0.1,%1").arg(server.port());
        testsupport::TempDir dir;
        QFile ini(dir.file(QStringLiteral("Shop.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[DB Settings]\r\nServerType=1\r\nServerName=%1\r\nDataBaseName=ZEVA_SHOP\r\n"
                                 "SecurtyType=1\r\nLoginPassword=x\r\nLoginTimeout=1\r\n")
                      .arg(address)
                      .toUtf8());
        ini.close();
        QStringList args;
        if (c.batch) {
            // A valid security type with both servers pointing at the silent server, so batch mode
            // reaches the connection attempt.
            args = batchArguments(QStringLiteral("1"));
            args[3] = address;
            args[8] = address;
        }
        platform::ui::ScriptedMessageService messages;
        core::TmDM dm(args, dir.path());
        TfrmTezmar form(dm, args);
        // Even the batch case ends in file mode, because its connection fails.
        EXPECT_FALSE(form.CommandLineMode) << c.name;
        // A single accepted connection across the whole start, although both the settings file and
        // the arguments name this server.
        EXPECT_EQ(server.accepted(), 1) << c.name;
        ASSERT_EQ(messages.shown().size(), 1u) << c.name << ": " << messages.texts().join('|').toStdString();
        EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError) << c.name;
    }
}

// A batch start whose connection fails goes on in file mode without a message, and the log says why.
TEST(MainForm, FailedBatchStartIsLogged)
{
    testsupport::TempDir dir;
    platform::ui::ScriptedMessageService messages;
    // The invalid security type "x" makes the batch start fail, so a fallback line should be
    // written to the log.
    const QStringList args = batchArguments(QStringLiteral("x"));
    // For this scope the program log is named after a file in the temporary folder, so
    // programLogPath points there.
    const core::ScopedLogExecutable ownLog(dir.file(QStringLiteral("tezmar")));
    QFile log(core::programLogPath());
    // The log's size before the start, so the seek below reads only what this start wrote.
    const qint64 before = log.exists() ? log.size() : 0;
    core::TmDM dm(args, dir.path());
    TfrmTezmar form(dm, args);
    EXPECT_FALSE(form.CommandLineMode);
    EXPECT_TRUE(messages.shown().empty());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    log.seek(before);
    const QString written = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(written.contains(QStringLiteral("Komut satırındaki bağlantı kurulamadı, dosya modunda devam ediliyor: ")))
        << written.toStdString();
}

// Checks the form's captions, fonts and version labels, and the caption of each kind tag.
TEST(MainForm, CaptionsVersionAndMenu)
{
    testsupport::TempDir dir;
    core::TmDM dm({}, dir.path());
    TfrmTezmar form(dm, {});
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tezmar"));
    EXPECT_EQ(form.btnImportFile->text(), QStringLiteral("Dosya Yükle"));
    EXPECT_EQ(form.btnCodeControl->text(), QStringLiteral("Kod Kontrol"));
    EXPECT_EQ(form.ShopKaydetBTN->text(), QStringLiteral("Shop Kaydet"));
    EXPECT_EQ(form.cxCikis->text(), QStringLiteral("Çıkış"));
    EXPECT_EQ(form.lblResFile->text(), QStringLiteral("Dosya : "));
    EXPECT_EQ(form.cxLabTurTipi->text(), QStringLiteral("Tur Tipi :"));
    const QAction* fileButton = form.findChild<QAction*>(QStringLiteral("edtResFileButton"));
    ASSERT_NE(fileButton, nullptr);
    EXPECT_EQ(fileButton->text(), QStringLiteral("..."));
    // The form's font, and the red bold labels of version and build.
    EXPECT_EQ(form.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form.font().pointSize(), 8);
    for (const QLabel* label : {form.VersiyonLbl, form.BuildLbl}) {
        EXPECT_EQ(label->font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(label->font().pointSize(), 10);
        EXPECT_TRUE(label->font().bold());
    }
    // No part is shown yet: the count footer is empty.
    EXPECT_EQ(form.lblCount->text(), QString());
    // The test binary carries the same version block as the program.
    const QStringList version = QStringLiteral(TEZMAR_EMBEDDED_FILE_VERSION).split(QLatin1Char('.'));
    ASSERT_EQ(version.size(), 4);
    EXPECT_EQ(form.VersiyonLbl->text(), QStringLiteral("Versiyon: ") + version.mid(0, 3).join(QLatin1Char('.')));
    EXPECT_EQ(form.BuildLbl->text(), QStringLiteral("Build: %1").arg(version[3].toInt(), 3, 10, QLatin1Char('0')));
    const QStringList kinds = {QStringLiteral("Bolge"), QStringLiteral("Rehber"), QStringLiteral("Tur Ad."),
                               QStringLiteral("Tur Op."), QStringLiteral("Magaza")};
    // Tags 0 to 4 give the five captions in order.
    for (int tag = 0; tag < kinds.size(); ++tag)
        EXPECT_EQ(TfrmTezmar::kindCaptionOfTag(tag), kinds[tag]);
}

// The empty grid's columns fill its width after every change of the form's size, a change of the height alone
// included, as a fit made anew at that size would fill it.
TEST(MainForm, EmptyGridColumnsFillItsWidthAtEverySize)
{
    testsupport::TempDir dir;
    core::TmDM dm({}, dir.path());
    TfrmTezmar form(dm, {});
    form.show();
    // Hidden columns count as 0, so the sum compares only shown widths with the viewport.
    const auto widths = [&form] {
        QList<int> sizes;
        for (int c = 0; c < form.ImpGRD->horizontalHeader()->count(); ++c)
            sizes << (form.ImpGRD->isColumnHidden(c) ? 0 : form.ImpGRD->columnWidth(c));
        return sizes;
    };
    // 900x600 to 900x800 changes only the height; the later sizes both grow and shrink the width.
    for (const QSize size : {QSize(900, 600), QSize(900, 800), QSize(1100, 800), QSize(1100, 400), QSize(950, 500)}) {
        form.resize(size);
        // Lets the form handle the resize before the widths are read.
        QCoreApplication::processEvents();
        ASSERT_EQ(form.ImpGRD->model()->rowCount(), 0);
        const QList<int> shown = widths();
        EXPECT_EQ(std::accumulate(shown.begin(), shown.end(), 0), form.ImpGRD->viewport()->width())
            << size.width() << "x" << size.height();
        // A fit made anew at this size must give exactly the widths the resize left.
        form.fitColumnsToGridWidth();
        EXPECT_EQ(widths(), shown) << size.width() << "x" << size.height();
    }
}

TEST(MainForm, TourTypesFillTheCombo)
{
    testsupport::TempDir dir;
    core::TmDM dm({}, dir.path());
    // The rows are inserted before the form is built, because the combo is filled during
    // construction.
    dm.MSConnection.execute(QStringLiteral("insert into ShopMusTip (Kodu, Tanimi) values ('YAB', 'Yabancı')"));
    dm.MSConnection.execute(QStringLiteral("insert into ShopMusTip (Kodu, Tanimi) values ('YER', 'Yerli')"));
    TfrmTezmar form(dm, {});
    ASSERT_EQ(form.cbMusTip->count(), 2);
    // Filled but with nothing selected.
    EXPECT_EQ(form.cbMusTip->currentIndex(), -1);
    // Items show Tanimi and carry Kodu as data; YAB comes first.
    EXPECT_EQ(form.cbMusTip->itemText(0), QStringLiteral("Yabancı"));
    EXPECT_EQ(form.cbMusTip->itemData(0).toString(), QStringLiteral("YAB"));
}

TEST(MainForm, MissingTourTypeTableIsShownAndTheFormStillCreated)
{
    testsupport::TempDir dir;
    platform::ui::ScriptedMessageService messages;
    core::TmDM dm({}, dir.path());
    // Without the table the form must still be built, with one message naming the table.
    dm.MSConnection.execute(QStringLiteral("drop table ShopMusTip"));
    TfrmTezmar form(dm, {});
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("ShopMusTip"))) << messages.shown()[0].text.toStdString();
}

TEST(ImportTables, CreatedOnceAndWidenedSilently)
{
    testsupport::TempDir dir;
    core::TmDM dm({}, dir.path());
    dm.TestBaglanti(false);
    import::EnsureImportTables(dm.qryTemp);
    db::Query q(&dm.MSConnection);
    q.setSql(QStringLiteral("select count(*) as N from xGen"));
    q.open();
    // Creating the counter leaves xGen with no rows.
    EXPECT_EQ(q.asInt(QStringLiteral("N")), 0);   // the reset of a new counter changes no row

    // Every column of both widened tables is there.
    q.setSql(QStringLiteral("select ServisTarihi, KatilanPax, GelisTarihi, AnaUrun, TurRezSira, ShpMusTipKodu, "
                            "UrunTurEntBaslik_Id, UrunTurEntRec_Id from xImport"));
    EXPECT_NO_THROW(q.open());
    q.setSql(QStringLiteral("select UrunTurEntBaslik_Id, UrunTurEntRec_Id from ShpMag"));
    EXPECT_NO_THROW(q.open());
    q.setSql(QStringLiteral("select Tur, Tarih, Bolge, Operator, MusTipi, UrunTurEntRec_Id, Rehber, TavTarih "
                            "from ShpBasKalkis"));
    EXPECT_NO_THROW(q.open());

    // A second start changes nothing and reports nothing.
    EXPECT_NO_THROW(import::EnsureImportTables(dm.qryTemp));
    // Numbers start at 1, and another EnsureImportTables does not reset the counter: 1, then 2 and
    // 3.
    EXPECT_EQ(import::drawPartNumber(q), 1);
    import::EnsureImportTables(dm.qryTemp);
    EXPECT_EQ(import::drawPartNumber(q), 2);
    EXPECT_EQ(import::drawPartNumber(q), 3);
}

// Each schema statement runs only where its object is missing: on a new database and on one already made
// no statement fails, and a table made before some columns and indexes were added gets exactly those.
TEST(ImportTables, OnlyMissingObjectsAreMadeAndNoStatementFails)
{
    testsupport::TempDir dir;
    core::TmDM dm({}, dir.path());
    dm.TestBaglanti(false);
    QStringList errors, statements;
    // Records every statement and every error of the shop connection while the tables are made.
    dm.MSConnection.setMonitor([&](const db::MonitorEvent& e) {
        if (e.kind == db::MonitorEvent::Error)
            errors << e.text;
        else if (e.kind == db::MonitorEvent::Statement)
            statements << e.text;
    });
    // Keeps only the statements that are not selects, with whitespace simplified, and clears the
    // record for the next step.
    const auto schemaStatements = [&statements] {
        QStringList made;
        for (const QString& s : statements)
            if (!s.startsWith(QLatin1String("select"), Qt::CaseInsensitive))
                made << s.simplified();
        statements.clear();
        return made;
    };
    import::EnsureImportTables(dm.qryTemp);
    // One statement per step plus the counter's reset on a new database.
    EXPECT_EQ(schemaStatements().size(), import::importTableSteps().size() + 1);   // with the counter's reset
    import::EnsureImportTables(dm.qryTemp);
    // On a database already made, the second run issues no schema statement.
    EXPECT_EQ(schemaStatements(), QStringList());

    // An import table of an older start: without its last columns and its index.
    dm.MSConnection.execute(QStringLiteral("drop table xImport"));
    // An xImport of five columns with no index, as an older start would have left it.
    dm.MSConnection.execute(QStringLiteral("create table xImport (ID int identity(1,1) not null, PartNumber int null, "
                                           "TurAdiSHP varchar(10) null, TurOpSHP varchar(10) null, "
                                           "ServisTarihi datetime null)"));
    statements.clear();
    import::EnsureImportTables(dm.qryTemp);
    QStringList made = schemaStatements();
    // Sorted, so the order of the added columns does not matter.
    made.sort();
    EXPECT_EQ(made, QStringList({QStringLiteral("Alter Table xImport Add AnaUrun varchar(6) null"),
                                 QStringLiteral("Alter Table xImport Add GelisTarihi DateTime null"),
                                 QStringLiteral("Alter Table xImport Add KatilanPax integer null"),
                                 QStringLiteral("Alter Table xImport Add ShpMusTipKodu Varchar(6)"),
                                 QStringLiteral("Alter Table xImport Add TurRezSira int null"),
                                 QStringLiteral("Alter Table xImport Add UrunTurEntBaslik_Id int null"),
                                 QStringLiteral("Alter Table xImport Add UrunTurEntRec_Id int null"),
                                 QStringLiteral("CREATE INDEX IX_xImport_PartTourOperator ON xImport (PartNumber, "
                                                "TurAdiSHP, TurOpSHP)")}));
    EXPECT_EQ(errors, QStringList());
}

// Two programs drawing part numbers on one embedded database at once never get the same number. The test
// binary runs itself twice as the drawing program (the PartNumberDrawerChild test below).
TEST(ImportTables, TwoProcessesNeverDrawTheSameNumber)
{
    testsupport::TempDir dir;
    {
        core::TmDM dm({}, dir.path());
        dm.TestBaglanti(false);
        import::EnsureImportTables(dm.qryTemp);
    }
    // 40 numbers from each of two processes: the 80 drawn numbers must be 1 to 80.
    constexpr int perProcess = 40;
    QList<QProcess*> drawers;
    // Both children are started before either is waited for, so they draw at the same time.
    for (int i = 0; i < 2; ++i) {
        auto* p = new QProcess;
        // The filter makes the child run only the drawer test; the variables give it the folder,
        // the count and its output file.
        testsupport::startTestProgram(*p, QStringLiteral("PartNumberDrawerChild.*"),
                                      {{QStringLiteral("TEZMAR_DRAW_FOLDER"), dir.path()},
                                       {QStringLiteral("TEZMAR_DRAW_COUNT"), QString::number(perProcess)},
                                       {QStringLiteral("TEZMAR_DRAW_OUT"), dir.file(QStringLiteral("drawn%1.txt").arg(i))}});
        drawers << p;
    }
    QList<int> all;
    for (int i = 0; i < 2; ++i) {
        // Up to two minutes for each child to finish.
        ASSERT_TRUE(drawers[i]->waitForFinished(120000));
        EXPECT_EQ(drawers[i]->exitCode(), 0) << drawers[i]->readAllStandardOutput().toStdString();
        delete drawers[i];
        QFile f(dir.file(QStringLiteral("drawn%1.txt").arg(i)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.isEmpty())
                all << line.toInt();
    }
    ASSERT_EQ(all.size(), 2 * perProcess);
    std::sort(all.begin(), all.end());
    // After sorting, each place must hold its own number, so any duplicate or gap fails.
    for (int i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i], i + 1);
}

TEST(PartNumberDrawerChild, DrawsNumbersIntoAFile)
{
    // Without this variable the test skips, so an ordinary run of the suite draws nothing.
    const QString folder = qEnvironmentVariable("TEZMAR_DRAW_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the drawing program of TwoProcessesNeverDrawTheSameNumber";
    core::TmDM dm({}, folder);
    dm.TestBaglanti(false);
    db::Query q(&dm.MSConnection);
    QFile out(qEnvironmentVariable("TEZMAR_DRAW_OUT"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    const int count = qEnvironmentVariableIntValue("TEZMAR_DRAW_COUNT");
    for (int i = 0; i < count; ++i)
        out.write(QByteArray::number(import::drawPartNumber(q)) + '\n');
}

} // namespace
