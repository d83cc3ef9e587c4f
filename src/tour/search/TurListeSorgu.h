#pragma once
// The statements of the back-office region lookup and of the two tour header lists (the tour groups of the
// shop database, the tours of the back-office database): their texts with every value a bound parameter.
// Typed codes are matched literally: a "starts with" search escapes the LIKE wildcards of the typed text.
#include "platform/db/ResultSet.h"

#include <QDate>
#include <QString>

namespace tour {

struct ListeSorgu {
    QString text;
    db::ParamList params;
};

// The distinct regions of the back-office participants: of the tour `turKod` when it is not empty, within
// the user's regions (the main data module's quoted list) when there are any, and equal to `bul` when it is
// not empty.
ListeSorgu tavlonBolgeListesi(const QString& turKod, const QString& regionList, const QString& bul);

// The saved tour groups (ShpBas), newest first, restricted to the tour `turKod` when it is not empty and to
// the user's regions when there are any.
ListeSorgu tgRehIlkListe(const QString& turKod, const QString& regionList);

// The back-office tours (TurBas) that are not product packages, newest first, restricted to `turKod` and
// `bolgeKod` when they are not empty and to the user's regions when there are any.
ListeSorgu tgRehTavIlkListe(const QString& turKod, const QString& bolgeKod, const QString& regionList);

// What the search panel of a header list holds; an empty text (a null date) is no condition.
struct TurListeArama {
    QString tur;
    QString bolge;
    QDate tarih;
    QString rehber;
    QString turOp;      // the saved tour groups only
    QString musTipi;    // the saved tour groups only
    QString arac;       // the back-office tours only
    bool turPaket = false;   // the back-office tours only: product packages instead of the other tours
};

ListeSorgu tgRehArama(const TurListeArama& arama);
ListeSorgu tgRehTavArama(const TurListeArama& arama);

} // namespace tour
