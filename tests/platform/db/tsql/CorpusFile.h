#pragma once
// The statement corpus of tests/fixtures/sql/corpus.sql: every SQL text the program sends, numbered, with the
// sample values its placeholders were filled with and the parameters it needs.
//
// Format: an entry starts with "--@ entry <number> <shop|backoffice> <statement|DDL|batch|fragment>", followed by
// meta lines "--@ param :Name = <'text' | number | date yyyy-mm-dd>" (a date is bound as a date, as the program
// binds every date), "--@ after <entry>" (run that entry first, e.g. the CREATE of a temporary table) and
// "--@ may-exist" (schema statements that fail when the table or column is there already); the text runs to the
// line before the next entry (the line break before it is not part of the text).
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace tsqltest {

struct CorpusEntry {
    int number = 0;
    QString database;   // "shop" or "backoffice"
    QString kind;
    QVariantMap params;
    QVector<int> after;
    bool mayExist = false;
    QString text;
};

// Reads the corpus file; throws std::runtime_error when it is missing or malformed.
QMap<int, CorpusEntry> readCorpus(const QString& path);

QString corpusPath();

}  // namespace tsqltest
