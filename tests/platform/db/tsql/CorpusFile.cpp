/*
 * Parses the corpus file into entries keyed by their number. The whole file is read as UTF-8 and
 * split into lines. An entry header starts a new entry. The meta lines directly after it fill in
 * its parameters, its "after" list and its may-exist flag. The lines after those are collected and
 * joined into the entry's text when the next header or the end of the file is reached. Any
 * malformed or out-of-place line throws std::runtime_error.
 */
#include "CorpusFile.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace tsqltest {

QString corpusPath()
{
    // The fixtures folder comes from a compile-time macro joined to the literal, so the path is
    // fixed when the test is built.
    return QStringLiteral(TEZMAR_FIXTURES "/sql/corpus.sql");
}

QMap<int, CorpusEntry> readCorpus(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    // Only '\n' separates lines, so any '\r' stays at the end of a line and is kept in that line.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    static const QRegularExpression entryLine(QStringLiteral("^--@ entry (\\d+) (shop|backoffice) (\\w+)$"));
    static const QRegularExpression paramLine(QStringLiteral("^--@ param (:\\w+) = (.*)$"));
    static const QRegularExpression afterLine(QStringLiteral("^--@ after (\\d+)$"));

    QMap<int, CorpusEntry> out;
    CorpusEntry* current = nullptr;
    QStringList text;
    bool inMeta = false;
    // Stores the lines collected so far as the current entry's text and clears them for the next
    // entry; nothing is stored while no entry has started.
    const auto finish = [&] {
        if (current)
            current->text = text.join(u'\n');
        text.clear();
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // Splitting text that ends in '\n' leaves one empty last element; skipping it keeps that
        // final line break out of the last entry's text, while blank lines elsewhere are kept.
        if (i == lines.size() - 1 && line.isEmpty())
            break;   // the file's final line break
        const auto m = entryLine.match(line);
        if (m.hasMatch()) {
            finish();
            const int n = m.captured(1).toInt();
            if (out.contains(n))
                throw std::runtime_error("corpus entry twice: " + std::to_string(n));
            // QMap::operator[] inserts a default entry, which is then filled from the header's
            // three captures.
            current = &out[n];
            current->number = n;
            current->database = m.captured(2);
            current->kind = m.captured(3);
            inMeta = true;
            continue;
        }
        if (!current)
            throw std::runtime_error("corpus text before the first entry");
        // Meta lines are recognised only until the first text line; after that, a line starting
        // with "--@ " belongs to the text.
        if (inMeta && line.startsWith(QLatin1String("--@ "))) {
            if (const auto p = paramLine.match(line); p.hasMatch()) {
                // The value's form picks its type. "date 2024-03-05" becomes a QDate, and
                // "'O''Brien'" becomes the text O'Brien. "1.5" becomes a double, and "42" becomes
                // a qlonglong; a value with no '.' that is not a number becomes 0.
                const QString v = p.captured(2).trimmed();
                if (v.startsWith(QLatin1String("date "))) {
                    const QDate d = QDate::fromString(v.mid(5), Qt::ISODate);
                    if (!d.isValid())
                        throw std::runtime_error("bad date in corpus meta line: " + line.toStdString());
                    current->params.insert(p.captured(1), d);
                } else if (v.startsWith(u'\'')) {
                    // mid(1, size - 2) drops the first and last character, the surrounding quotes,
                    // before doubled quotes are turned into one.
                    current->params.insert(p.captured(1), v.mid(1, v.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'")));
                } else if (v.contains(u'.')) {
                    current->params.insert(p.captured(1), v.toDouble());
                } else {
                    current->params.insert(p.captured(1), v.toLongLong());
                }
            } else if (const auto a = afterLine.match(line); a.hasMatch()) {
                current->after << a.captured(1).toInt();
            } else if (line == QLatin1String("--@ may-exist")) {
                current->mayExist = true;
            } else {
                throw std::runtime_error("unknown corpus meta line: " + line.toStdString());
            }
            continue;
        }
        // The first line that is not meta ends the meta block for the rest of the entry.
        inMeta = false;
        text << line;
    }
    // The last entry has no following header, so its text is stored here.
    finish();
    return out;
}

}  // namespace tsqltest
