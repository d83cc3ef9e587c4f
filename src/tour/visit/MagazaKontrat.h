#pragma once
// The one way a store's contract is looked up: the contract of the store valid on a day (both ends included)
// for a tour operator, the operator's own contract before one for every operator (an empty or null Turop).
// Among several of the same kind the earliest start date wins, then the lowest season and record number, so
// that every routine that reads a store's contract (a visit's amounts, a sale's commission split and its
// collection rows) reads the same one.
#include "platform/db/Query.h"
#include "platform/db/dataset/QueryDataSet.h"

#include <QDateTime>
#include <QString>

namespace tour {

struct KontratAnahtari {
    QString Magaza;
    QDateTime Tarih;   // only the day counts
    QString TurOp;
};

// The select text of the lookup with `columns` as its select list; parameters :Magaza, :Tarih and :TurOp.
QString kontratSql(const QString& columns);

// The day of a date-time at midnight, as the contract dates are compared; an invalid value stays invalid.
QDateTime kontratGunu(const QDateTime& value);

// Sets the lookup's text (select list `columns`) on a query or a query dataset, binds the key and opens it;
// true when a contract was found. A database error reaches the caller.
template <class QueryType>
bool KontratAc(QueryType& query, const KontratAnahtari& key, const QString& columns = QStringLiteral("*"))
{
    query.setSql(kontratSql(columns));
    query.setParam(QStringLiteral("Magaza"), key.Magaza);
    query.setParam(QStringLiteral("Tarih"), kontratGunu(key.Tarih));
    query.setParam(QStringLiteral("TurOp"), key.TurOp);
    query.open();
    return !query.isEmpty();
}

// A contract flag read as a Boolean: true when its first character is T, t, Y or y.
bool kontratBayragi(const QString& flag);

} // namespace tour
