// The lookups of the import find their rows through the indexes made with the import tables: a lookup that
// reads a whole table makes the road grow with the square of its size. The plans are SQLite's for the
// statements the embedded engine sends.
#include "core/MainDM.h"
#include "import/CodeControl.h"
#include "import/ImportTables.h"
#include "import/ShopSaveQueries.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/tsql/Tsql.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// SQLite's query plan of every translated statement of `tsql` that reads `table`, one text per statement.
QStringList plansOf(sqlite3* db, const QString& tsql, const QString& table)
{
    tsql::Translator translator;
    QStringList plans;
    for (const QString& statement : tsql::statementsOf(*translator.translate(tsql))) {
        if (!statement.contains(table, Qt::CaseInsensitive))
            continue;
        const QByteArray text = ("EXPLAIN QUERY PLAN " + statement).toUtf8();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db) << ": " << text.constData();
            continue;
        }
        QStringList steps;
        while (sqlite3_step(st) == SQLITE_ROW)
            steps << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        sqlite3_finalize(st);
        plans << steps.join(QStringLiteral(" | "));
    }
    return plans;
}

TEST(ImportTables, LookupsOfTheImportUseTheirIndexes)
{
    testsupport::TempDir dir;
    QString path;
    {
        core::TmDM dm({}, dir.path());
        import::EnsureImportTables(dm.qryTemp);
        path = dm.MSConnection.settings().embeddedFilePath();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    db::registerSqliteFunctions(db);

    struct Case {
        const char* name;
        QString sql;
        QString table;
        QStringList indexes;   // every plan of the case names each of them
    };
    const QString part = QStringLiteral("IX_xImport_PartTourOperator (PartNumber=?");
    // A tour group of the save reads only its own rows of the part.
    const QString group = QStringLiteral("IX_xImport_PartTourOperator (PartNumber=? AND TurAdiSHP=? AND TurOpSHP=?)");
    const Case cases[] = {
        {"code control", import::codeControlBatch(), QStringLiteral("xImport"),
         {part, QStringLiteral("IX_xMatch_Type_FileValue")}},
        {"missing codes", QStringLiteral("select top 1 * from xImport xi where xi.PartNumber = :PartNumber and "
                                         "xi.BolgeSHP is null"),
         QStringLiteral("xImport"), {part}},
        {"save's groups", import::saveSql::masterGroups(), QStringLiteral("xImport"), {part}},
        {"save's file details", import::saveSql::fileDetails(), QStringLiteral("xImport"), {group}},
        {"save's batch details", import::saveSql::batchDetails(), QStringLiteral("xImport"), {group}},
        {"digest", QStringLiteral("Select ID from xFile f with(nolock) where f.md5 = :md5"), QStringLiteral("xFile"),
         {QStringLiteral("IX_xFile_md5")}},
    };
    for (const Case& c : cases) {
        const QStringList plans = plansOf(db, c.sql, c.table);
        EXPECT_FALSE(plans.isEmpty()) << c.name;
        for (const QString& plan : plans)
            for (const QString& index : c.indexes)
                EXPECT_TRUE(plan.contains(index)) << c.name << ": " << plan.toStdString();
    }
    sqlite3_close_v2(db);
}

} // namespace
