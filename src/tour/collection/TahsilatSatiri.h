#pragma once
// One collection row of the table `tahsilat` (what a store owes, what a receiver is owed) and the writer
// that inserts such rows through the data module's `qryTahsilat`. Used by the store visit's foot-in-fee and
// guarantee rows and by the sale's store and receiver rows.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

namespace tour {

class TDMtr;

// The columns this system writes; an empty text or a null value leaves its column empty. `ChgUser`,
// `MakbuzNo`, `TahsilatSekli` and `Odeyen` are never written.
struct TahsilatSatiri {
    int ShpSatId = -1;      // the sale's ID; -1 for a row of the store visit as a whole
    QVariant MgzID;         // the store visit's ID
    QString Islem;          // "B" owed by the store, "A" owed to a receiver
    QString IslemSekli;     // "A" foot-in fee, "G" guarantee, "S" commission of a sale
    QString Kod;            // the store (store rows)
    QString KodTuru;        // "M" store, "R" receiver
    QString KomisyonAlan;   // the receiver (receiver rows); cut to the column's 10 characters
    QVariant Tarih;
    double Tutar = 0;
    QString Doviz;
    double CevTutar = 0;
    QString CevDoviz;
    QString Tur;
    QString Operator;
    QString Bolge;
    QString Aciklama;
    QString OdemeTuru = QStringLiteral("T");
    QString KrediMi = QStringLiteral("H");
    QString CrtUser;
};

// A row of the current store visit (`ShpSatId` -1, `MgzID` the visit's ID, `Tur` and `Tarih` the visit's)
// with `Operator`, `Bolge` and `Aciklama` (Tur + " - " + MusTipi) of the current tour group, `OdemeTuru` "T",
// `KrediMi` "H" and `CrtUser` the main data module's user code.
TahsilatSatiri ziyaretTahsilatSatiri(const TDMtr& dm);

// Inserts the rows in order through `qryTahsilat`, which is opened before the first row and closed after the
// last, also when a row fails.
void TahsilatYaz(TDMtr& dm, const std::vector<TahsilatSatiri>& rows);

} // namespace tour
