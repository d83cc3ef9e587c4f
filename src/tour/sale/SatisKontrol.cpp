/*
 * Validates the current sale in ShpSat before it is written, and sends each failure to
 * SatHataBildir. SatisKontrol runs three inline checks, then the table from checks(), and stops at
 * the first failure. Each table entry pairs a predicate with its message and the column to select.
 * Most code checks look the value up in the data module's open lookup datasets; only the guide's
 * code is queried in the database through DmyQry.
 */
#include "tour/sale/SatisKontrol.h"

#include "platform/db/Query.h"
#include "platform/ui/MessageBox.h"
#include "tour/dm/TurRezDM.h"
#include "tour/dm/TurRezHost.h"
#include "tour/summary/OzetSorgu.h"

#include <functional>

namespace tour {

namespace {

// When fieldName equals this marker, SatHataBildir selects the store-visit grid's Magaza column
// instead of a sales column.
const QString kVisitStore = QStringLiteral("ShpMag.Magaza");

QString text(const TDMtr& m, const char* name)
{
    return m.ShpSat.field(QLatin1String(name)).asString();
}

double amount(const TDMtr& m, const char* name)
{
    return m.ShpSat.field(QLatin1String(name)).asFloat();
}

// An exact match on the key column of an open lookup dataset, without moving it.
bool listed(const db::DataSet& list, const char* key, const QString& value)
{
    // lookup returns a null value when no row has the key, and that is read as not listed.
    return !list.lookup(QString::fromLatin1(key), {value}, QString::fromLatin1(key)).isNull();
}

// A code that is empty or listed.
bool emptyOrListed(const TDMtr& m, const char* column, const db::DataSet& list, const char* key)
{
    const QString value = text(m, column);
    // Empty values pass, so only codes that were actually entered are checked.
    return value.isEmpty() || listed(list, key, value);
}

// Check 5 asks the database, as the guide's code is typed.
bool guideInDatabase(TDMtr& m)
{
    ScratchQueryCloser closer{m.DmyQry};
    m.DmyQry.setSql(QStringLiteral("Select Kodu,Adi from Rehber where Kodu=:Kodu"));
    m.DmyQry.setParam(QStringLiteral("Kodu"), text(m, "Rehber"));
    m.DmyQry.open();
    // Any row returned means the code exists.
    return !m.DmyQry.isEmpty();
}

// fails returns true when the sale is invalid; field names the sales column to select.
struct Check {
    std::function<bool(TDMtr&)> fails;
    QString message;
    QString field;
};

const QString kGuideNotFound = QStringLiteral("Rehber kodu bulunamadı.");
const QString kNoCurrency = QStringLiteral("Döviz belirtmelisiniz.");
const QString kUnknownCurrency = QStringLiteral("Doviz tipi bulunamadı veya tanımlı değil");

// Checks 4 to 19, in order (1 to 3 come first, in SatisKontrol).
const std::vector<Check>& checks()
{
    // Built once, on the first call. Order matters because only the first failure is reported; for
    // example, an empty guide code is reported before the database query would run.
    static const std::vector<Check> list = {
        {[](TDMtr& m) { return text(m, "Rehber").isEmpty(); }, QStringLiteral("Rehber kodu boş geçilemez."),
         QStringLiteral("Rehber")},
        {[](TDMtr& m) { return !guideInDatabase(m); }, kGuideNotFound, QStringLiteral("Rehber")},
        {[](TDMtr& m) { return !emptyOrListed(m, "BilSatReh", m.Rehber, "Kodu"); }, kGuideNotFound,
         QStringLiteral("BilSatReh")},
        {[](TDMtr& m) { return !emptyOrListed(m, "DigerReh", m.Rehber, "Kodu"); }, kGuideNotFound,
         QStringLiteral("DigerReh")},
        {[](TDMtr& m) { return !emptyOrListed(m, "Sofor", m.Sofor, "Kodu"); }, QStringLiteral("Şoför kodu bulunamadı."),
         QStringLiteral("Sofor")},
        {[](TDMtr& m) { return !emptyOrListed(m, "Otel", m.Otel, "Otel"); }, QStringLiteral("Otel Kodu Bulunamadı."),
         QStringLiteral("Otel")},
        {[](TDMtr& m) { return !emptyOrListed(m, "MusTurop", m.TurOp, "Kodu"); },
         QStringLiteral("Operatör Kodu Bulunamadı."), QStringLiteral("MusTurop")},
        {[](TDMtr& m) { return text(m, "MalGrup").isEmpty(); }, QStringLiteral("Mal / Grup belirtmelisiniz."),
         QStringLiteral("MalGrup")},
        {[](TDMtr& m) { return !listed(m.ShopMal, "Kodu", text(m, "MalGrup")); },
         QStringLiteral("Mal / Grup kodu bulunamadı."), QStringLiteral("MalGrup")},
        {[](TDMtr& m) { return amount(m, "CiroiadeTut") > amount(m, "CiroTut") && amount(m, "CiroTut") != 0; },
         QStringLiteral("İade tutarı ciro tutarında büyük olamaz"), QStringLiteral("CiroiadeTut")},
        {[](TDMtr& m) { return amount(m, "CiroTut") != 0 && text(m, "CiroDov").isEmpty(); }, kNoCurrency,
         QStringLiteral("CiroDov")},
        {[](TDMtr& m) { return amount(m, "KrdTut") != 0 && text(m, "KrdDov").isEmpty(); }, kNoCurrency,
         QStringLiteral("KrdDov")},
        {[](TDMtr& m) { return amount(m, "KrdTut") != 0 && m.ShpSat.field(QStringLiteral("KrdTarih")).isNull(); },
         QStringLiteral("Kredili satış tarihini belirtmelisiniz."), QStringLiteral("KrdTarih")},
        {[](TDMtr& m) { return !emptyOrListed(m, "CiroDov", m.DovCins, "Doviz"); }, kUnknownCurrency,
         QStringLiteral("CiroDov")},
        {[](TDMtr& m) { return !emptyOrListed(m, "KrdDov", m.DovCins, "Doviz"); }, kUnknownCurrency,
         QStringLiteral("KrdDov")},
        {[](TDMtr& m) {
             // Covers a return-only sale. With CiroTut 0 and CiroiadeTut 50 it passes the
             // return-amount check and the turnover-currency check, yet it still needs CiroDov.
             return amount(m, "CiroTut") == 0 && amount(m, "CiroiadeTut") != 0 && text(m, "CiroDov").isEmpty();
         },
         kNoCurrency, QStringLiteral("CiroDov")},
    };
    return list;
}

} // namespace

void SatHataBildir(TDMtr& m, const QString& message, const QString& fieldName)
{
    // Batch mode neither moves the grid nor shows a dialog.
    if (m.HataListesiModu) {
        m.HataListesineEkle(message, true);
        return;
    }
    if (fieldName == kVisitStore)
        m.host().selectShpMagColumn(QStringLiteral("Magaza"));
    else
        m.host().selectShopColumn(fieldName);
    platform::ui::MsgDlg(message, platform::ui::MsgError, 1);
}

bool SatisKontrol(TDMtr& m)
{
    if (m.ShpMag.isEmpty()) {
        // The pending edit is dropped before the report, so the sale is not left in edit mode
        // without a visit.
        m.ShpSat.cancel();
        SatHataBildir(m, QStringLiteral("Mağaza Bilgileri Boş Olamaz. Lütfen Kontrol Ediniz."), kVisitStore);
        return false;
    }
    const QString ciroDov = text(m, "CiroDov");
    const QString krdDov = text(m, "KrdDov");
    // Only two different non-empty currencies fail; a single empty currency passes.
    if (!ciroDov.isEmpty() && !krdDov.isEmpty() && ciroDov != krdDov) {
        SatHataBildir(m, QStringLiteral("Kredi döviz cinsi, ciro döviz cinsinden farklı olamaz."),
                      QStringLiteral("KrdDov"));
        return false;
    }
    // A warning only: the sale stays valid.
    if (!m.IadeKrediUyarildi && amount(m, "CiroiadeTut") + amount(m, "KrdTut") > amount(m, "CiroTut")) {
        m.IadeKrediUyarildi = true;
        SatHataBildir(m,
                      QStringLiteral("İade ve kredi tutarı toplamı ciro tutarından büyük olamaz. İşlem iptal "
                                     "edilmeden devam edecektir. Lütfen kontrol ediniz. "),
                      kVisitStore);
    }
    for (const Check& check : checks()) {
        if (check.fails(m)) {
            SatHataBildir(m, check.message, check.field);
            return false;
        }
    }
    return true;
}

} // namespace tour
