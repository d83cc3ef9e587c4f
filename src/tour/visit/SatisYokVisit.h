#pragma once
// What the no-sale shares and the pre-payment row share: the parameters that find a store visit's rows and
// their deletion through the module's scratch query.
#include "platform/db/ResultSet.h"

#include <QString>
#include <QVariant>

namespace db { class Field; }

namespace tour {

class TDMtr;

namespace satisyok {

// A date compared with a period of whole days: midnight of the field's date; null for an empty field.
QVariant sqlDay(const db::Field& field);

// :Tur, :Tarih, :Bolge, :Operator, :MusTipi, :Magaza and :Rehber of the current store visit, to find its
// rows and to write new ones. Codes go in as text (an empty code as "", so that a visit without guide finds
// the rows written for it), the date as the visit holds it: a group whose date carries a time of day finds
// its rows by that time, as they were written.
db::ParamList visitKeyParams(const TDMtr& dm);

// Closes a query or dataset on every way out of a scope.
template <class T>
class ClosedOnExit {
public:
    explicit ClosedOnExit(T& closed) : closed_(closed) {}
    ~ClosedOnExit()
    {
        try {
            closed_.close();
        } catch (...) {
            // Closing only drops rows; it must not replace an error that is on its way.
        }
    }
    ClosedOnExit(const ClosedOnExit&) = delete;
    ClosedOnExit& operator=(const ClosedOnExit&) = delete;

private:
    T& closed_;
};

// The condition that finds a store visit's rows by the parameters of visitKeyParams.
QString visitCondition();

// Deletes the current visit's rows of `table` (SatisYokKom or OnOdeme) when there are any: `selectSql` tests
// for them, `deleteSql` deletes them, both with the visit key's parameters. The scratch query TmpQry is
// closed at the end, also on failure.
void deleteVisitRows(TDMtr& dm, const QString& selectSql, const QString& deleteSql);

} // namespace satisyok
} // namespace tour
