// The import's steps run without the main form: on a run's connections and datasets, with a host that records
// what the steps ask of it (the file choice, the two buttons, the grid's columns).
#include "core/MainDM.h"
#include "import/ImportGrid.h"
#include "import/ImportRun.h"
#include "import/ImportTables.h"
#include "import/ReportImport.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/db/dataset/TextDataSet.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/SilentStop.h"
#include "support/TempDir.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class RecordingHost : public import::ImportHost {
public:
    QString chooseReportFile() override
    {
        calls << QStringLiteral("choose file");
        return chosenFile;
    }
    void setCodeControlEnabled(bool enabled) override
    {
        calls << (enabled ? QStringLiteral("code control on") : QStringLiteral("code control off"));
    }
    void setSaveEnabled(bool enabled) override
    {
        save = enabled;
        calls << (enabled ? QStringLiteral("save on") : QStringLiteral("save off"));
    }
    bool saveEnabled() const override { return save; }
    void fitGridColumns() override { calls << QStringLiteral("fit grid"); }

    QString chosenFile;
    bool save = true;
    QStringList calls;
};

// A shop database in a temporary folder with its import tables, and the datasets a run works on.
struct RunBench {
    RunBench() : dm(QStringList(), dir.path())
    {
        import::EnsureImportTables(dm.qryTemp);
        importRows.setSql(QStringLiteral("select * from xImport"));
        import::declareImportFields(importRows);
        files.setSql(QStringLiteral("Select * from xFile"));
        import::declareFileFields(files);
    }

    import::ImportRun run(const QString& reportFile)
    {
        return {dm, partCounter, importRows, files, reportText, host, partNumber, fileId, false, QString(),
                reportFile, true};
    }

    int count(const QString& table)
    {
        db::Query q(&dm.MSConnection);
        q.setSql(QStringLiteral("select count(*) as N from ") + table);
        q.open();
        return q.asInt(QStringLiteral("N"));
    }

    testsupport::TempDir dir;
    platform::ui::ScriptedMessageService messages;
    core::TmDM dm;
    db::Query partCounter{&dm.MSConnection};
    db::QueryDataSet importRows{&dm.MSConnection};
    db::QueryDataSet files{&dm.MSConnection};
    db::TextDataSet reportText{512};
    RecordingHost host;
    int partNumber = 0;
    int fileId = 0;
};

const QString kSampleReport = QStringLiteral(TEZMAR_FIXTURES "/reports/excursion_kemer_cp1254.txt");

TEST(ImportRun, TheReportImportReachesItsCallerOnlyThroughTheRunAndItsHost)
{
    const struct {
        const char* name;
        QString reportFile;     // as the run names it
        QString chosenFile;     // what the host's file choice gives
        QStringList calls;      // what the host was asked, in order
        int partNumber;         // the run's part afterwards
        int rows;               // rows stored
    } cases[] = {
        {"a named report", kSampleReport, QString(),
         {"code control off", "save off", "fit grid", "save off", "code control on"}, 1, 6},
        {"a report chosen by the host", QString(), kSampleReport,
         {"choose file", "code control off", "save off", "fit grid", "save off", "code control on"}, 1, 6},
        {"no report chosen", QString(), QString(), {"choose file"}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunBench bench;
        bench.host.chosenFile = c.chosenFile;
        import::ImportRun run = bench.run(c.reportFile);

        try {
            import::ImportReportFile(run);
        } catch (const platform::ui::SilentStop&) {
        }

        EXPECT_EQ(bench.host.calls, c.calls);
        EXPECT_EQ(bench.partNumber, c.partNumber);
        EXPECT_EQ(bench.fileId, c.partNumber);   // one file registered per part here
        EXPECT_EQ(bench.count(QStringLiteral("xImport")), c.rows);
        EXPECT_EQ(bench.importRows.isActive() ? bench.importRows.recordCount() : 0, c.rows);
        EXPECT_TRUE(bench.messages.shown().empty()) << bench.messages.texts().join('|').toStdString();
    }
}

} // namespace
