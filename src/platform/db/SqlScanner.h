#pragma once
// Finds the named parameter markers of a statement (":Name"), skipping strings, quoted and bracketed names
// and comments, and rewrites them for engines that take positional markers.
#include "platform/db/ResultSet.h"

#include <QString>
#include <QVariantMap>
#include <QVector>
#include <functional>

namespace db {

struct ParamMarker {
    QString name;      // without the prefix
    qsizetype position; // of the prefix character
    qsizetype length;   // prefix included
};

// `prefixes` lists the characters that start a marker: ":" for the program's parameters, ":@" also for
// T-SQL variables that the embedded translation leaves in its statements.
QVector<ParamMarker> findParamMarkers(const QString& sql, QStringView prefixes = u":");

// True when `sql` begins with CREATE, DROP or ALTER: a statement that changes the schema, which the engines
// neither keep prepared nor let kept statements outlive.
bool changesSchema(const QString& sql);

// Distinct names in order of first appearance; each text is scanned once (the names are kept by text).
QStringList paramNames(const QString& sql);

// Every marker replaced by '?'; the markers as written (prefix included) in order, a name used twice twice.
QString toPositional(const QString& sql, QStringView prefixes, QStringList* orderedNames);

// The value of a marker as written in a statement (":Name", "@v"): exact key first, then ignoring case;
// nullptr when there is none.
const QVariant* findParamValue(const QVariantMap& params, const QString& marker);
// The same among parameters named without their prefix, as the program sets them. `hint` is the position
// to try first: parameters mostly come in the order of the statement's markers.
const QVariant* findParamValue(ParamView params, const QString& marker, qsizetype hint = -1);
// ":Name" -> value of each parameter, as the batch interpreter looks them up.
QVariantMap markerValues(ParamView params);

// The value of the marker `marker` (as written) that is the `position`-th marker of its statement (from 0);
// nullptr for none (bound as NULL).
using MarkerValue = std::function<const QVariant*(const QString& marker, qsizetype position)>;

} // namespace db
