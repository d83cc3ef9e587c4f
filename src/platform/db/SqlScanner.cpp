/*
 * Scans SQL text character by character for parameter markers, skipping quoted strings, quoted and
 * bracketed names and both kinds of comment. On that scan rest the distinct names of a text (kept
 * per text behind a mutex) and the rewrite to positional markers. Lookups of a marker's value in a
 * map or a ParamView, and a check of a statement's first keyword, sit beside it.
 */
#include "platform/db/SqlScanner.h"

#include "platform/db/tsql/TextKey.h"

#include <QHash>
#include <mutex>

namespace db {
namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

} // namespace

bool changesSchema(const QString& sql)
{
    const QStringView text = QStringView(sql).trimmed();
    for (const char* keyword : {"create", "drop", "alter"}) {
        // The character after the keyword must end the word: "CREATE TABLE" counts, "createdAt =
        // 1" does not; a text no longer than the keyword, such as "drop", is false because text[n]
        // must exist.
        const qsizetype n = qsizetype(qstrlen(keyword));
        if (text.size() > n && text.left(n).compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0
            && !text[n].isLetterOrNumber() && text[n] != u'_')
            return true;
    }
    return false;
}

QVector<ParamMarker> findParamMarkers(const QString& sql, QStringView prefixes)
{
    QVector<ParamMarker> out;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Starts past the opening character and stops past the closing one; a doubled closing
    // character ('' in a string, ]] in a bracketed name) is content. An unclosed one runs to the
    // end of the text.
    auto skipUntil = [&](QChar close) {
        ++i;
        while (i < n) {
            if (sql[i] == close) {
                if (i + 1 < n && sql[i + 1] == close && close != QLatin1Char(']')) {
                    i += 2;   // doubled quote inside a string
                    continue;
                }
                if (close == QLatin1Char(']') && i + 1 < n && sql[i + 1] == QLatin1Char(']')) {
                    i += 2;
                    continue;
                }
                ++i;
                return;
            }
            ++i;
        }
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'')) { skipUntil(QLatin1Char('\'')); continue; }
        if (c == QLatin1Char('"')) { skipUntil(QLatin1Char('"')); continue; }
        if (c == QLatin1Char('[')) { skipUntil(QLatin1Char(']')); continue; }
        // The newline itself is left for the loop; an unclosed block comment below ends the scan.
        if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n')) ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            continue;
        }
        // A marker must not follow its own prefix character, a name character or '@': in "::int"
        // and "a:b" there is none, and with ":@" neither "@@IDENTITY" nor its second '@' is one.
        // ":Id" at position 5 gives {"Id", 5, 3}.
        if (prefixes.contains(c) && i + 1 < n && isNameStart(sql[i + 1])
            && !(i > 0 && (sql[i - 1] == c || isNameChar(sql[i - 1]) || sql[i - 1] == QLatin1Char('@')))) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j])) ++j;
            // "@@IDENTITY" and the like are server functions, not variables
            out.push_back({sql.mid(i + 1, j - i - 1), i, j - i});
            i = j;
            continue;
        }
        if (isNameChar(c)) {
            while (i < n && isNameChar(sql[i])) ++i;
            continue;
        }
        ++i;
    }
    return out;
}

namespace {

QStringList scanParamNames(const QString& sql)
{
    QStringList names;
    // Compared ignoring case: ":id ... :ID" gives only "id", spelled as first met.
    for (const ParamMarker& m : findParamMarkers(sql)) {
        bool known = false;
        for (const QString& n : names)
            known = known || n.compare(m.name, Qt::CaseInsensitive) == 0;
        if (!known)
            names << m.name;
    }
    return names;
}

} // namespace

QStringList paramNames(const QString& sql)
{
    // A statement run again and again (a save's insert, a dataset's generated update) is scanned once.
    static std::mutex mutex;
    static QHash<QString, QStringList> known;
    constexpr qsizetype maxKnownTexts = 2000;   // texts that carry values would grow it without end
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto it = known.constFind(sql);
        if (it != known.constEnd())
            return it.value();
    }
    // Scanned outside the lock, so two threads may scan one text; the later insert replaces an
    // equal list.
    QStringList names = scanParamNames(sql);
    const std::lock_guard<std::mutex> lock(mutex);
    // At the limit the whole cache is emptied rather than trimmed.
    if (known.size() >= maxKnownTexts)
        known.clear();
    known.insert(sql, names);
    return names;
}

QString toPositional(const QString& sql, QStringView prefixes, QStringList* orderedNames)
{
    QString out;
    qsizetype from = 0;
    for (const ParamMarker& m : findParamMarkers(sql, prefixes)) {
        out += QStringView(sql).mid(from, m.position - from);
        out += QLatin1Char('?');
        // Appended after whatever the caller's list already holds.
        if (orderedNames)
            orderedNames->append(sql.mid(m.position, m.length));
        from = m.position + m.length;
    }
    out += QStringView(sql).mid(from);
    return out;
}

const QVariant* findParamValue(const QVariantMap& params, const QString& marker)
{
    const auto exact = params.constFind(marker);
    if (exact != params.constEnd())
        return &exact.value();
    // Past the exact key, the first key in the map's order that matches ignoring case wins.
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        if (it.key().compare(marker, Qt::CaseInsensitive) == 0)
            return &it.value();
    }
    return nullptr;
}

const QVariant* findParamValue(ParamView params, const QString& marker, qsizetype hint)
{
    // The marker's first character is its prefix and is dropped; the names in params carry none.
    const QStringView name = QStringView(marker).mid(1);
    if (hint >= 0 && hint < params.size() && tsql::sameCharacters(params[hint].first, name))
        return &params[hint].second;
    // A name given twice counts as the last one given, as in a map.
    for (qsizetype i = params.size() - 1; i >= 0; --i) {
        if (params[i].first == name)
            return &params[i].second;
    }
    for (const auto& p : params) {
        if (name.compare(p.first, Qt::CaseInsensitive) == 0)
            return &p.second;
    }
    return nullptr;
}

QVariantMap markerValues(ParamView params)
{
    QVariantMap values;
    // A name given twice keeps its last value, as insert() replaces the earlier one.
    for (const auto& [name, value] : params)
        values.insert(QLatin1Char(':') + name, value);
    return values;
}

} // namespace db
