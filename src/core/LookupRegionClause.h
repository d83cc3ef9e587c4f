#pragma once
// The permitted-region restriction of the lookup dialogs. The main data module keeps the user's regions as
// quoted codes separated by commas ("'ALN','SID'"); the dialogs put each code into their conditions as a
// bound parameter (":Region1", ":Region2", ...), never the list's text itself.
#include "core/LookupDefinitions.h"
#include "platform/db/ResultSet.h"

#include <QString>
#include <QStringList>

namespace core {

// The codes of a region list: each comma-separated item trimmed, its enclosing single quotes removed and
// doubled quotes inside made single. Empty items are left out.
QStringList regionCodes(const QString& regionList);

struct RegionCondition {
    QString text;            // empty when there is no restriction
    db::ParamList params;
};

// The condition a full dialog appends after its fixed condition (" and KOD in ( :Region1, ... ) " for the
// regions dialog); empty for an empty list or a dialog without a region clause.
RegionCondition regionClause(RegionClauseKind kind, const QString& regionList);

// The where-condition that limits the region groups to those holding one of the regions; empty for an
// empty list.
RegionCondition regionGroupCondition(const QString& regionList);

} // namespace core
