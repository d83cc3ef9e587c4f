#pragma once
// The tour-group data module: one tour group (ShpBas) with its store visits (ShpMag), the current visit's
// sales (ShpSat) and the rows that depend on them, as datasets on the shop connection; the master tables and
// code lists the calculations read; the in-memory work and summary tables; and a few queries on the
// back-office connection. Details follow their master through their parameters:
//   ShpBas -> ShpMag -> ShpSat -> (ShpSatKom, ShpIadKom, ShpSatKrdKom, OnOdeme), ShpMag -> SatisYokKom.
//
// The datasets' events are public members (db::DataSet's std::function events): the posting rules of the
// tour group, its store visits and sales are connected to them.
//
// The module reads its host form through TurRezHost and, in batch mode, writes the errors of its checks to
// the calculation error list (HataListesineEkle). While one exists it is the global DMtr.
#include "platform/db/Query.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/db/dataset/QueryDataSet.h"

#include <QDateTime>
#include <QString>

namespace db { class Connection; }

namespace tour {

class HesapHataListesi;
class TurRezHost;

class TDMtr {
public:
    // Builds every dataset on the main data module's two connections, connects the posting events, then runs
    // the module's creation (DataModuleCreate), which already calls back into the host. `hataListesi` receives the errors of batch mode; without one the global
    // HesapErrListForm does.
    explicit TDMtr(TurRezHost& host, HesapHataListesi* hataListesi = nullptr);
    // The same on the given connections.
    TDMtr(TurRezHost& host, HesapHataListesi* hataListesi, db::Connection& shop, db::Connection& backOffice);
    ~TDMtr();
    TDMtr(const TDMtr&) = delete;
    TDMtr& operator=(const TDMtr&) = delete;

    // Batch mode: the checks of store visits and sales write their errors to the calculation error list and
    // the post goes on. False after creation; set by the import's recalculation.
    bool HataListesiModu = false;
    // Editing a locked tour group is allowed while set (the form's lock button); opening or posting the tour
    // group resets it.
    bool KilitKontrolYok = false;
    // The sale being posted needs a new commission split: set by the sale's before-post handler, read and
    // cleared by its after-post handler.
    bool KomisyonYenidenHesapla = false;
    // The return-and-credit warning of the sale checks has been given; cleared when a new sale is started.
    bool IadeKrediUyarildi = false;
    // The manual commission entries are checked when posted; off while they are prepared.
    bool MnlKomKontrol = true;

    // Appends one row to the calculation error list: the current sale's key, store, goods group and guide
    // with `FromSale`, else the current store visit's with an empty goods group; `Aciklama` is the text.
    void HataListesineEkle(const QString& text, bool FromSale);

    TurRezHost& host() const { return host_; }

    // Code lists and master tables (read only, except that Tur, Bolge and TurOp take the definitions copied
    // from the back office). Declared first: the tour-group datasets and the in-memory
    // tables look names up in them.
    db::QueryDataSet Bolge, TurOp, ShpMusTip, Magaza, Rehber, Sofor, ShopMal, Tur, DovCins, Otel, ShopKomAl;
    db::QueryDataSet MagKont, MagKontMal, MagKontKom, SatisYok, OnOdeKesTar, DovKur, ShopParam;

    // The tour group and the rows that depend on it.
    db::QueryDataSet ShpBas, ShpMag, ShpSat, ShpSatKom, ShpIadKom, ShpSatKrdKom, SatKrdKom;
    db::QueryDataSet SatisYokKom, OnOdeme, qryTahsilat, MgzSatKom;

    // Scratch queries whose text each routine sets before use.
    db::Query TmpQry, DmyQry;

    // In-memory tables; each loses its rows when closed.
    db::MemTable Magicm, Shpicm, SatisYokMem, ShpKomHes, KrdKomHes, MnlKomMem, KaynakChk;

    // On the back-office connection (the transfer from the back-office database).
    db::QueryDataSet TurKisi, TurTavlon, BolgeTavlon, TurOpTavlon;
    db::Query TmpTavlon;

    // The text of ShpBas until an opener replaces it: it matches no row. Its date is a parameter, bound to
    // designShpBasDate() (a date written as a text would not compare with stored dates on the embedded engine).
    static QString designShpBasSql();
    static QDateTime designShpBasDate();

private:
    void setUpCodeLists(db::Connection& shop);
    void setUpMasterTables(db::Connection& shop);
    void setUpGroupTables(db::Connection& shop);
    void setUpSaleRows(db::Connection& shop);
    void setUpVisitRows(db::Connection& shop);
    void setUpMemTables();
    void setUpBackOffice(db::Connection& backOffice);

    void DataModuleCreate();
    void DataModuleDestroy();
    void ShpBasCalcFields(db::DataSet& dataSet);
    void ShpMagCalcFields(db::DataSet& dataSet);
    HesapHataListesi& hataListesi() const;

    TurRezHost& host_;
    HesapHataListesi* hataListesi_;
    int satisYokRecNo_ = 0;
};

// The tour-group data module of the open tour reservation form; set while a TDMtr exists (the latest one
// created).
extern TDMtr* DMtr;

} // namespace tour
