#pragma once
// Finds the named parameter markers of a statement (":Name"), skipping strings, quoted and bracketed names
// and comments, and rewrites them for engines that take positional markers.
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace db {

struct ParamMarker {
    QString name;      // without the prefix
    qsizetype position; // of the prefix character
    qsizetype length;   // prefix included
};

// `prefixes` lists the characters that start a marker: ":" for the program's parameters, ":@" also for
// T-SQL variables that the embedded translation leaves in its statements.
QVector<ParamMarker> findParamMarkers(const QString& sql, QStringView prefixes = u":");

// Distinct names in order of first appearance.
QStringList paramNames(const QString& sql);

// Every marker replaced by '?'; the markers as written (prefix included) in order, a name used twice twice.
QString toPositional(const QString& sql, QStringView prefixes, QStringList* orderedNames);

// The value of a marker as written in a statement (":Name", "@v"): exact key first, then ignoring case.
QVariant paramValue(const QVariantMap& params, const QString& marker);

} // namespace db
