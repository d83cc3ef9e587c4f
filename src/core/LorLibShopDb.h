#pragma once
// Library routines that read the shop database. Every value goes into the statements as a bound parameter.
#include <QString>

namespace db {
class Connection;
}

namespace core {

// Whether the user may work on `region`. True for the user "ADMIN" and when the permitted-region list is
// empty, without touching the database. Otherwise False when the user has no row in UserYetkiBolge; else,
// with `byGroup` False, whether the user has the region itself (YetkiGrubu 'N'), with `byGroup` True, whether
// the region belongs to one of the user's region groups (YetkiGrubu 'Y', the group's regions in
// UserYetkiBolgeGrp). Errors of the server reach the caller.
bool CheckRegionRight(const QString& region, bool byGroup, const QString& userCode, const QString& regionList,
                      db::Connection& shop);

// The text of column `column` of the first ShopParam row, `defaultValue` when that value is Null (or there
// is no row) and the default is not empty. Opens the connection when it is closed. `column` is the program's
// own column name and must be a plain identifier; any error, an unusable name included, gives the empty text
// and is not reported.
QString ShopParamValue(const QString& column, const QString& defaultValue, db::Connection& shop);

} // namespace core
