#pragma once
// Conversion of an amount between currency codes at a date, through the exchange rates of the company's
// bank (table Doviz): the newest row of the bank dated on or before the date. Also carries the Turkish
// lira reform of 01/01/2005: the old lira "TRL" and the new lira "YTL" are a factor of 1 000 000 apart, and
// "TRL", "YTL" and "TRY" have the rate 1.
#include <QDateTime>
#include <QString>

namespace db {
class DataSet;
class QueryDataSet;
}

namespace core {
class TmDM;
}

namespace tour {

// The company parameters a conversion reads (those of the main data module at the time of the call).
struct RateParams {
    QString BaseCurr;     // base currency: the rates are values of one unit in it
    qint16 KurTipi = 0;   // rate type: 1 "DA_", 2 "DS_", 3 "EA_", 4 "ES_", any other "DA_"
    qint32 BankNo = 0;    // bank whose rates are read
};

RateParams rateParamsOf(const core::TmDM& dm);

// The text of the rate query: the latest exchange rates of a bank (:BankNo) on or before a date (:Tarih).
QString rateQuerySql();

// The rate of `code` in the current row of the open rate query for the rate type: 0 for an empty code,
// 1 for "TRL", "YTL" and "TRY", the column prefix + code otherwise; a code without a rate column, no
// current row or an empty column give 0.
double Kur_Getir(const db::DataSet& DovKur, const QString& code, qint16 kurTipi);

// `amount` in currency `from` converted into currency `to` at `Tarih`. Equal codes or an empty code give the
// amount without touching the query. Otherwise the rate query (select text "Select Top 1 * From Doviz ...",
// parameters BankNo and Tarih) is re-opened on the date and closed again on every way out; a missing rate
// gives 0 wherever it is a factor or a divisor. A database error opening the query reaches the caller.
double Doviz_Cevir(db::QueryDataSet& DovKur, const QDateTime& Tarih, const QString& from, const QString& to,
                   double amount, const RateParams& params);
// The same with the parameters of the main data module `core::mDM`.
double Doviz_Cevir(db::QueryDataSet& DovKur, const QDateTime& Tarih, const QString& from, const QString& to,
                   double amount);

} // namespace tour
