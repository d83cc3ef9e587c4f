#include "tour/dm/CurrencyConversion.h"

#include "core/MainDM.h"
#include "platform/db/dataset/QueryDataSet.h"

#include <QStringList>

namespace tour {

namespace {

const QString kOldLira = QStringLiteral("TRL");
const QString kNewLira = QStringLiteral("YTL");
const QString kLira = QStringLiteral("TRY");
constexpr double kLiraFactor = 1000000.0;

// The currencies that have rate columns in Doviz, in their declared order.
const QStringList& rateCurrencies()
{
    static const QStringList codes{
        QStringLiteral("DEM"), QStringLiteral("USD"), QStringLiteral("FRF"), QStringLiteral("GBP"),
        QStringLiteral("BEF"), QStringLiteral("ATS"), QStringLiteral("CHF"), QStringLiteral("ITL"),
        QStringLiteral("NLG"), QStringLiteral("SEK"), QStringLiteral("NOK"), QStringLiteral("AUD"),
        QStringLiteral("CAD"), QStringLiteral("DKK"), QStringLiteral("FIM"), QStringLiteral("JPY"),
        QStringLiteral("SAR"), QStringLiteral("ESP"), QStringLiteral("EUR")};
    return codes;
}

QString ratePrefix(qint16 kurTipi)
{
    switch (kurTipi) {
    case 2: return QStringLiteral("DS_");
    case 3: return QStringLiteral("EA_");
    case 4: return QStringLiteral("ES_");
    default: return QStringLiteral("DA_");
    }
}

// Where a moment lies against the lira reform of 01/01/2005 00:00: -1 before, 0 exactly then, 1 after.
// Compared by the date and time as written, as the rates' dates are.
int sideOfReform(const QDateTime& moment)
{
    const QDate reformDay(2005, 1, 1);
    if (moment.date() != reformDay)
        return moment.date() < reformDay ? -1 : 1;
    return moment.time() > QTime(0, 0) ? 1 : 0;
}

} // namespace

RateParams rateParamsOf(const core::TmDM& dm)
{
    return RateParams{dm.BaseCurr, dm.KurTipi, dm.BankNo};
}

QString rateQuerySql()
{
    return QStringLiteral("Select Top 1 * From Doviz\nWhere BankNo = :BankNo and Tarih <= :Tarih\nOrder by Tarih Desc");
}

double Kur_Getir(const db::DataSet& DovKur, const QString& code, qint16 kurTipi)
{
    if (code.isEmpty())
        return 0;
    if (code == kOldLira || code == kNewLira || code == kLira)
        return 1;
    // Codes compare exactly: only the 19 codes as written have a column.
    if (!rateCurrencies().contains(code, Qt::CaseSensitive))
        return 0;
    const QString column = ratePrefix(kurTipi) + code;
    if (!DovKur.hasValue(column))
        return 0;
    bool ok = false;
    const double rate = DovKur.value(column).toDouble(&ok);   // null (or no current row) reads as 0
    return ok ? rate : 0;
}

double Doviz_Cevir(db::QueryDataSet& DovKur, const QDateTime& Tarih, const QString& from, const QString& to,
                   double amount, const RateParams& params)
{
    if (from == to || from.isEmpty() || to.isEmpty())
        return amount;

    // Before the reform the rates are old-lira rates: a conversion into the new lira goes into the old one
    // and is scaled down at the end.
    QString target = to;
    const bool newLiraAsOld = to == kNewLira && sideOfReform(Tarih) < 0;
    if (newLiraAsOld)
        target = kOldLira;

    DovKur.close();
    DovKur.setParam(QStringLiteral("BankNo"), params.BankNo);
    DovKur.setParam(QStringLiteral("Tarih"), Tarih);
    double value = 0;
    try {
        DovKur.open();
        const bool fromBase = from == params.BaseCurr;
        const bool toBase = target == params.BaseCurr;
        const double rateFrom = fromBase ? 0 : Kur_Getir(DovKur, from, params.KurTipi);
        const double rateTo = toBase ? 0 : Kur_Getir(DovKur, target, params.KurTipi);
        if (fromBase && toBase)
            value = amount;
        else if (fromBase)
            value = rateTo == 0 ? 0 : amount / rateTo;
        else if (toBase)
            value = amount * rateFrom;
        else
            value = rateTo == 0 ? 0 : rateFrom / rateTo * amount;
    } catch (...) {
        DovKur.close();
        throw;
    }
    DovKur.close();

    if (from == kNewLira && target == kOldLira)
        value *= kLiraFactor;
    else if (target == kOldLira && sideOfReform(Tarih) > 0)
        value *= kLiraFactor;
    else if (newLiraAsOld)
        value /= kLiraFactor;
    return value;
}

double Doviz_Cevir(db::QueryDataSet& DovKur, const QDateTime& Tarih, const QString& from, const QString& to,
                   double amount)
{
    return Doviz_Cevir(DovKur, Tarih, from, to, amount, rateParamsOf(*core::mDM));
}

} // namespace tour
