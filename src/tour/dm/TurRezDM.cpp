/*
 * Sets up the tour-reservation data module. The constructor connects each group of datasets and
 * the scratch queries to the shop connection, and the back-office datasets to the second
 * connection. It then registers itself as DMtr, connects the posting events and opens the datasets
 * in DataModuleCreate. The destructor closes the datasets and clears DMtr only while DMtr still
 * points to it. The module also records calculation errors taken from the current visit or sale
 * row, and fills the calculated fields of groups and visits.
 */
#include "tour/dm/TurRezDM.h"

#include "core/LookupRegionClause.h"
#include "core/MainDM.h"
#include "platform/db/LocalDateTime.h"
#include "platform/ui/UserActionGuard.h"
#include "tour/errors/HesapHataListesi.h"
#include "tour/events/TurRezEvents.h"

#include <stdexcept>

namespace tour {

// Points to the most recently constructed module. Destroying an older one leaves it unchanged.
TDMtr* DMtr = nullptr;

namespace {

db::Connection& mainConnection(bool shop)
{
    // Throws before any dataset is set up, because the constructor's connections are taken from
    // the main data module.
    if (!core::mDM)
        throw std::logic_error("The tour-group data module needs the main data module");
    // The main module's MSConnection serves as the shop connection and TavlonDB as the back-office
    // one.
    return shop ? core::mDM->MSConnection : core::mDM->TavlonDB;
}

} // namespace

TDMtr::TDMtr(TurRezHost& host, HesapHataListesi* hataListesi)
    : TDMtr(host, hataListesi, mainConnection(true), mainConnection(false))
{
}

TDMtr::TDMtr(TurRezHost& host, HesapHataListesi* hataListesi, db::Connection& shop, db::Connection& backOffice)
    : host_(host), hataListesi_(hataListesi)
{
    setUpCodeLists(shop);
    setUpMasterTables(shop);
    setUpGroupTables(shop);
    setUpSaleRows(shop);
    setUpVisitRows(shop);
    TmpQry.setConnection(&shop);
    TmpQry.setSql(QStringLiteral("Select Tur, Tarih, Bolge From ShpBas "));
    DmyQry.setConnection(&shop);
    setUpMemTables();
    setUpBackOffice(backOffice);
    DMtr = this;
    connectPostingEvents(*this);
    DataModuleCreate();
}

TDMtr::~TDMtr()
{
    DataModuleDestroy();
    if (DMtr == this)
        DMtr = nullptr;
}

QString TDMtr::designShpBasSql()
{
    return QStringLiteral("Select * From ShpBas with (NOLOCK)\n"
                          "Where Tur='X' and Bolge='X' and Tarih=:Tarih and Operator='X' and MusTipi='YY'");
}

QDateTime TDMtr::designShpBasDate()
{
    return db::localMidnight(QDate(2002, 1, 1));
}

void TDMtr::DataModuleCreate()
{
    // Reset on every creation, whatever a previous module left.
    HataListesiModu = false;
    // A failure is shown by the standard handler and ends the creation there: the datasets after the one
    // that failed stay closed.
    try {
        ShpBas.open();
        ShpMusTip.open();
        // An empty region list leaves Bolge unfiltered. With two regions the clause becomes "kod
        // in ( :Kod1, :Kod2 )", with Kod1 and Kod2 bound to the two codes.
        const QStringList regions = core::regionCodes(core::mDM ? core::mDM->RegionList : QString());
        if (!regions.isEmpty()) {
            // The permitted regions go in as parameters, never as the list's text.
            QStringList markers;
            for (int i = 0; i < regions.size(); ++i)
                markers << QStringLiteral(":Kod%1").arg(i + 1);
            Bolge.addWhere(QStringLiteral("kod in ( %1 ) ").arg(markers.join(QStringLiteral(", "))));
            for (int i = 0; i < regions.size(); ++i)
                Bolge.setParam(QStringLiteral("Kod%1").arg(i + 1), regions[i]);
        }
        for (db::DataSet* d : {&Bolge, &TurOp, &Magaza, &Rehber, &ShopMal, &Sofor, &Tur, &DovCins, &Otel, &OnOdeme})
            d->open();
        ShopKomAl.close();
        SatisYokKom.open();
        ShopParam.open();
    } catch (...) {
        platform::ui::showStandardError(std::current_exception());
    }
}

void TDMtr::DataModuleDestroy()
{
    for (db::DataSet* d : {&ShpBas, &ShpMag, &ShpSat, &ShpSatKom, &ShpMusTip, &Bolge, &Magaza, &Rehber, &ShopMal,
                           &Sofor, &Tur, &DovCins, &Otel, &ShopKomAl, &OnOdeme, &SatisYokKom, &ShopParam, &TurKisi,
                           &SatKrdKom, &ShpIadKom})
        d->close();
}

HesapHataListesi& TDMtr::hataListesi() const
{
    // A list passed to the constructor takes precedence over the error list form. When neither
    // exists, adding an error throws.
    if (hataListesi_)
        return *hataListesi_;
    if (HesapErrListForm)
        return *HesapErrListForm;
    throw std::logic_error("The calculation error list does not exist");
}

void TDMtr::HataListesineEkle(const QString& text, bool FromSale)
{
    // FromSale chooses the row the error describes. Only a sale row supplies MalGrup.
    const db::DataSet& row = FromSale ? static_cast<const db::DataSet&>(ShpSat) : ShpMag;
    auto textOf = [&row](const char* name) { return row.field(QLatin1String(name)).asString(); };
    HesapHatasi error;
    error.Tur = textOf("Tur");
    const QVariant tarih = row.field(QStringLiteral("Tarih")).value();
    // A null date leaves the error's date at its default instead of converting null.
    if (!tarih.isNull())
        error.Tarih = tarih.toDateTime();
    error.Bolge = textOf("Bolge");
    error.Turop = textOf("Operator");
    error.MusTipi = textOf("MusTipi");
    error.Magaza = textOf("Magaza");
    if (FromSale)
        error.MalGrup = textOf("MalGrup");
    error.Rehber = textOf("Rehber");
    error.Aciklama = text;
    hataListesi().append(error);
}

void TDMtr::ShpBasCalcFields(db::DataSet& d)
{
    // The sum of the three pax counts. For example, 20 adults, 3 children and 1 infant give 24.
    d.field(QStringLiteral("TopPax"))
        .setAsInteger(d.field(QStringLiteral("Yet")).asInteger() + d.field(QStringLiteral("Coc")).asInteger()
                      + d.field(QStringLiteral("Beb")).asInteger());
}

void TDMtr::ShpMagCalcFields(db::DataSet& d)
{
    // Entering adults times the contract's guarantee rate per adult, for example 12 × 5.5 = 66.
    // GarantiTahsilatHazirla writes this amount as the store's guarantee row.
    d.field(QStringLiteral("GarantiTut"))
        .setAsFloat(d.field(QStringLiteral("GirYet")).asInteger() * d.field(QStringLiteral("GarHakKont")).asFloat());
}

} // namespace tour
