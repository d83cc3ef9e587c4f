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
#include <stdexcept>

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

// A string literal of a source whose SQL goes through the translator, and where it is written.
struct SourceText {
    QString place;   // "src/<path>:<line>"
    QString text;
};

const QVector<SourceText>& sourceTexts()
{
    static const QVector<SourceText> texts = [] {
        QVector<SourceText> out;
        const QDir sources(QStringLiteral(TEZMAR_SOURCE_DIR "/src"));
        QDirIterator files(sources.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString relative = sources.relativeFilePath(path);
            if (isOutsideTheTranslator(relative))
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                throw std::runtime_error("cannot read " + path.toStdString());
            for (const tsqltest::SourceLiteral& literal : tsqltest::stringLiterals(QString::fromUtf8(f.readAll())))
                out.append({QStringLiteral("src/%1:%2").arg(relative).arg(literal.line), literal.text});
        }
        return out;
    }();
    return texts;
}

// Each SQL text written in the sources (each fixed part of a text built with arg()) is in some entry, so that a
// statement added to the program without its corpus entry fails here, naming where it is written.
TEST(Corpus, HoldsEverySqlTextOfTheSources)
{
    QStringList entries;
    for (const CorpusEntry& e : corpus())
        entries << tsqltest::withoutBlanks(e.text);
    const QString all = entries.join(QChar(1));   // no part matches across two entries

    int sqlTexts = 0;
    QStringList missing;
    for (const SourceText& source : sourceTexts()) {
        if (!tsqltest::looksLikeSql(source.text))
            continue;
        ++sqlTexts;
        for (const QString& part : tsqltest::fixedParts(source.text)) {
            if (!all.contains(tsqltest::withoutBlanks(part))) {
                missing << source.place + QStringLiteral(": ") + source.text;
                break;
            }
        }
    }
    EXPECT_GT(sqlTexts, 100) << "the sources were not read";
    EXPECT_TRUE(missing.isEmpty()) << "SQL texts of the program missing in the corpus:\n"
                                   << missing.join(u'\n').toStdString();
}

// The other way round: every entry is written by the sources' texts (the values filled into them aside), so that
// an entry of a statement the program no longer sends, or sends changed, fails here with the words it lacks. A
// text counts by its fixed parts and by its lines, between which the program puts conditions of its own.
TEST(Corpus, HoldsOnlyTextsOfTheSources)
{
    QSet<QString> parts;
    for (const SourceText& source : sourceTexts()) {
        for (const QString& part : tsqltest::fixedParts(source.text)) {
            for (const QString& line : part.split(u'\n'))
                parts.insert(tsqltest::withoutBlanks(line));
        }
    }
    QStringList stale;
    for (const CorpusEntry& e : corpus()) {
        const QStringList words = tsqltest::wordsNotFrom(e.text, parts);
        if (!words.isEmpty())
            stale << QStringLiteral("entry %1: %2").arg(e.number).arg(words.join(QStringLiteral(", ")));
    }
    EXPECT_TRUE(stale.isEmpty()) << "corpus entries no source writes:\n" << stale.join(u'\n').toStdString();
}

// Two entries of one database whose texts differ in blanks alone check the same statement twice.
TEST(Corpus, HoldsEachStatementOnce)
{
    QMap<QString, int> first;
    QStringList twice;
    for (const CorpusEntry& e : corpus()) {
        const QString key = e.database + QChar(1) + tsqltest::withoutBlanks(e.text);
        if (first.contains(key))
            twice << QStringLiteral("entry %1 repeats entry %2").arg(e.number).arg(first.value(key));
        else
            first.insert(key, e.number);
    }
    EXPECT_TRUE(twice.isEmpty()) << twice.join(u'\n').toStdString();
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
