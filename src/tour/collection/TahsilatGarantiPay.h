#pragma once
// The shares of a store visit's guarantee among the no-sale receivers of the store's contract.
#include <QString>
#include <vector>

namespace tour {

// One receiver of the guarantee.
struct TKom {
    QString KomAlan;    // the receiver
    QString Nerden;     // "Ciro": a share of the guarantee; otherwise the receiver whose share it divides
    double Oran = 0;    // percent
    double Tutar = 0;   // the receiver's share
    double Kalan = 0;   // the share less what its sub-receivers took; 0 while not reduced
};

// Fills `Tutar` and `Kalan` of the receivers in list order. A "Ciro" receiver takes Oran % of `garantiTut`;
// any other takes Oran % of the share of the first earlier receiver whose KomAlan equals its Nerden, and
// reduces that source's remainder by it. A source listed after its sub-receiver is not found: the
// sub-receiver's share stays 0. Last, a remainder of exactly 0 becomes the whole share (so a receiver whose
// sub-receivers took all of it still keeps its whole share): `Kalan` is what each receiver is owed.
void GarantiPaylariniHesapla(std::vector<TKom>& receivers, double garantiTut);

} // namespace tour
