// Every SQL text of the program (tests/fixtures/sql/corpus.sql) translates, and runs on the embedded schema.
#include "CorpusFile.h"
#include "SourceTexts.h"
#include "SqliteTestDb.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using tsqltest::CorpusEntry;
using tsqltest::SqliteTestDb;

const QMap<int, CorpusEntry>& corpus()
{
    static const QMap<int, CorpusEntry> c = tsqltest::readCorpus(tsqltest::corpusPath());
    return c;
}

TEST(Corpus, EntriesAreNumberedWithoutGapsAndFilledIn)
{
    const QMap<int, CorpusEntry>& c = corpus();
    ASSERT_FALSE(c.isEmpty());
    EXPECT_EQ(c.firstKey(), 1);
    EXPECT_EQ(c.lastKey(), c.size());
    for (const CorpusEntry& e : c) {
        EXPECT_FALSE(e.text.trimmed().isEmpty()) << e.number;
        // no placeholder left unfilled
        EXPECT_FALSE(e.text.contains(QLatin1String("%s")) || e.text.contains(QLatin1String("%d"))) << e.number;
    }
}

// Sources whose SQL does not go through the translator: the translator's own texts, the embedded engine's
// SQLite statements, and the identity read-back that the ODBC engine sends to its driver as the driver speaks.
bool isOutsideTheTranslator(const QString& relativePath)
{
    static const QStringList prefixes{QStringLiteral("platform/db/tsql/"), QStringLiteral("platform/db/Sqlite"),
                                      QStringLiteral("platform/db/OdbcEngine.cpp")};
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const QString& p) { return relativePath.startsWith(p); });
}

// Each SQL text written in the sources (each fixed part of a text built with arg()) is in some entry, so that a
// statement added to the program without its corpus entry fails here, naming where it is written.
TEST(Corpus, HoldsEverySqlTextOfTheSources)
{
    QStringList entries;
    for (const CorpusEntry& e : corpus())
        entries << tsqltest::withoutBlanks(e.text);
    const QString all = entries.join(QChar(1));   // no part matches across two entries

    const QDir sources(QStringLiteral(TEZMAR_SOURCE_DIR "/src"));
    QDirIterator files(sources.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int sqlTexts = 0;
    QStringList missing;
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = sources.relativeFilePath(path);
        if (isOutsideTheTranslator(relative))
            continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        for (const tsqltest::SourceLiteral& literal : tsqltest::stringLiterals(QString::fromUtf8(f.readAll()))) {
            if (!tsqltest::looksLikeSql(literal.text))
                continue;
            ++sqlTexts;
            for (const QString& part : tsqltest::fixedParts(literal.text)) {
                if (!all.contains(tsqltest::withoutBlanks(part))) {
                    missing << QStringLiteral("src/%1:%2: %3").arg(relative).arg(literal.line).arg(literal.text);
                    break;
                }
            }
        }
    }
    EXPECT_GT(sqlTexts, 100) << "the sources were not read";
    EXPECT_TRUE(missing.isEmpty()) << "SQL texts of the program missing in the corpus:\n"
                                   << missing.join(u'\n').toStdString();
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
    // The program creates its import tables, their indexes and added columns itself at start; these statements
    // fail when what they make exists already.
    for (const CorpusEntry& e : corpus()) {
        if (!e.mayExist)
            continue;
        try {
            (e.database == QLatin1String("shop") ? shop : backOffice).runTsql(e.text);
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
