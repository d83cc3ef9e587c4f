// Every SQL text of the program (tests/fixtures/sql/corpus.sql) translates, and runs on the embedded schema.
#include "CorpusFile.h"
#include "SqliteTestDb.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tsqltest::CorpusEntry;
using tsqltest::SqliteTestDb;

const QMap<int, CorpusEntry>& corpus()
{
    static const QMap<int, CorpusEntry> c = tsqltest::readCorpus(tsqltest::corpusPath());
    return c;
}

TEST(Corpus, HoldsEveryTextOfTheProgram)
{
    const QMap<int, CorpusEntry>& c = corpus();
    ASSERT_EQ(c.size(), 272);
    EXPECT_EQ(c.firstKey(), 1);
    EXPECT_EQ(c.lastKey(), 272);
    for (const CorpusEntry& e : c) {
        EXPECT_FALSE(e.text.trimmed().isEmpty()) << e.number;
        // no placeholder left unfilled
        EXPECT_FALSE(e.text.contains(QLatin1String("%s")) || e.text.contains(QLatin1String("%d"))) << e.number;
    }
}

TEST(Corpus, EveryEntryTranslatesAndHasItsParameters)
{
    tsql::Translator translator;
    for (const CorpusEntry& e : corpus()) {
        SCOPED_TRACE(e.number);
        try {
            const auto program = translator.translate(e.text);
            EXPECT_FALSE(tsql::statementsOf(*program).isEmpty());
            for (const QString& p : program->callerParameters())
                EXPECT_TRUE(e.params.contains(p)) << "no sample value for " << p.toStdString();
        } catch (const tsql::TranslateError& err) {
            ADD_FAILURE() << err.what();
        }
    }
}

QString schemaFile(const char* name)
{
    return QStringLiteral(TEZMAR_SOURCE_DIR "/src/schema/") + QLatin1String(name);
}

// Applies a schema script (T-SQL batches separated by GO lines) through the translator.
void applySchema(SqliteTestDb& db, const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    for (const QString& batch : tsql::splitBatches(QString::fromUtf8(f.readAll()))) {
        try {
            db.runTsql(batch);
        } catch (const std::exception& e) {
            ADD_FAILURE() << path.toStdString() << ": " << e.what();
        }
    }
}

bool isAlreadyThere(const QString& message)
{
    return message.contains(QLatin1String("already exists")) || message.contains(QLatin1String("duplicate column"));
}

TEST(Corpus, EveryEntryRunsOnTheEmbeddedSchema)
{
    const QString shopSchema = schemaFile("shop.sql");
    const QString backOfficeSchema = schemaFile("backoffice.sql");
    for (const QString& path : {shopSchema, backOfficeSchema}) {
        if (!QFile::exists(path))
            GTEST_SKIP() << "schema file missing: " << path.toStdString();
    }
    SqliteTestDb shop, backOffice;
    applySchema(shop, shopSchema);
    applySchema(backOffice, backOfficeSchema);
    // The program creates its import tables itself at start; their statements fail when they exist already.
    for (int n = 217; n <= 231; ++n) {
        try {
            shop.runTsql(corpus().value(n).text);
        } catch (const std::exception&) {
        }
    }

    for (const CorpusEntry& e : corpus()) {
        SCOPED_TRACE(e.number);
        SqliteTestDb& db = e.database == QLatin1String("shop") ? shop : backOffice;
        db.run(QStringLiteral("SAVEPOINT corpus"));   // each entry sees the schema as it was, and nothing else
        try {
            for (int before : e.after)
                db.runTsql(corpus().value(before).text, corpus().value(before).params);
            db.runTsql(e.text, e.params);
        } catch (const std::exception& err) {
            if (!(e.mayExist && isAlreadyThere(QString::fromUtf8(err.what()))))
                ADD_FAILURE() << err.what();
        }
        db.run(QStringLiteral("ROLLBACK TO corpus"));
        db.run(QStringLiteral("RELEASE corpus"));
    }
}

}  // namespace
