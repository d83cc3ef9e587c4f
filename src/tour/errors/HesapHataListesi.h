#pragma once
// Where the tour-group data module writes a check's error in batch mode: one row of the calculation error
// list. The list form (tour/forms/HesapErrList.h) implements it; a test may too.
#include <QDateTime>
#include <QString>

namespace tour {

// One row of the calculation error list: the tour group, store visit and sale an error concerns, and its
// message.
struct HesapHatasi {
    QString Tur;
    QDateTime Tarih;
    QString Bolge;
    QString Turop;
    QString MusTipi;
    QString Aciklama;
    QString Magaza;
    QString MalGrup;
    QString Rehber;
};

class HesapHataListesi {
public:
    virtual ~HesapHataListesi() = default;
    virtual void append(const HesapHatasi& error) = 0;
};

// The calculation error list of the running recalculation: the list form sets it to itself while it lives (the
// latest one created); the data module writes here when it was given no list of its own.
extern HesapHataListesi* HesapErrListForm;

} // namespace tour
