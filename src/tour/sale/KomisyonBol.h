#pragma once
// The commission split of one sale over the receivers that the store's contract names for the sale's goods
// group, as plain values: no database, no datasets. A first-level receiver ("Ciro" as its source) takes its
// rate of the sale's base; a second-level receiver takes its rate of another receiver's share, which gives
// up that part of its earned amount. Every share is rate x base / 100, unrounded.
//
// The database side (ShpKomisyon_Hesapla, KomisyonHesapla.h) reads the contract into these values and
// stores the result; the manual split shares the second-level pass.
#include <QString>

#include <functional>
#include <vector>

namespace tour {

// A receiver row of the contract's goods group (MagKontKom).
struct KomAlici {
    QString KomAlan;
    QString Nerden;        // "Ciro" or the code of the receiver it takes its share from
    double Oran = 0;       // percent
    QString GarFarkAlir;   // "Y": the receiver takes the guarantee difference
    // A manual entry without a rate carries its amounts instead: accrued and earned as given, the accrued
    // amount also the base of its sub-receivers.
    bool TutarVerili = false;
    double TahKomTut = 0;
    double HakKomTut = 0;
};

// One receiver's share (a row of the work tables ShpKomHes and KrdKomHes). Amounts not set stay 0.
struct KomPay {
    QString KomAlan;
    QString Nerden;
    double Oran = 0;
    double KomTah = 0;      // accrued (stored as TahKomTut)
    double KomHak = 0;      // earned (stored as HakKomTut), lowered by the receiver's sub-receivers
    double NorKomTah = 0;   // share of the sales base: the base of the sub-receivers
    double NorKomHak = 0;   // earned share of the sales base, lowered like KomHak
    double KomIadTah = 0;   // accrued commission on the returns
    double KomIadHak = 0;   // earned commission on the returns, lowered by the sub-receivers
};

// What the split reads of the sale, its store visit, the contract and the form.
struct KomSatis {
    double CiroTut = 0;
    double CiroiadeTut = 0;
    int GirYet = 0;              // the visit's entering adults
    double GarHakKont = 0;       // guaranteed sales per entering adult
    double GarHakPP = 0;         // the visit's sales per entering adult
    bool KontratGarHak = false;  // the contract's GarHak is "Y"
    bool NetSatis = false;       // net-sales rule: the form's and the contract's NetSatHes
    bool Tahsil = false;         // the credit was collected (ThsTarih set)
    // The credit in the turnover currency at the credit date (KrdK) and at the collection date (KrdT); asked
    // only by the cases that use them.
    std::function<double()> KrdK;
    std::function<double()> KrdT;
};

struct KomBolum {
    std::vector<KomPay> Komisyon;   // one row per receiver, first level in contract order, then second level
    std::vector<KomPay> Kredi;      // the collected credit part, one row per receiver; empty when none
};

// The guarantee case of a receiver: guaranteed sales above the visit's sales, the receiver takes the
// guarantee difference and the contract grants a guarantee.
bool garantiDurumu(const KomSatis& satis, const KomAlici& alici);

// Splits a sale: `birinci` are the first-level receivers in the contract's order, `ikinci` the second-level
// ones in the order of (Nerden, KomAlan). The credit rows exist only when the net-sales rule applies and the
// credit was collected.
KomBolum KomisyonBol(const KomSatis& satis, const std::vector<KomAlici>& birinci, const std::vector<KomAlici>& ikinci);

// The second-level pass over `paylar`: sweeps `ikinci` in order, again and again, handling each row whose
// source is already a share (the first share of that exact code) until every row is handled or a sweep
// handles none; a row whose source never appears gets no share. `garanti` tells the guarantee case of a row.
void IkinciSeviyePaylar(std::vector<KomPay>& paylar, const std::vector<KomAlici>& ikinci,
                        const std::function<bool(const KomAlici&)>& garanti);

// The manual split of a sale from its entries, in entry order: those of "Ciro" as first-level receivers,
// the others through the second-level pass. The collection date plays no part (under the net-sales rule the
// credit is always left out of the base), and no return or credit shares are made.
std::vector<KomPay> ManuelKomisyonBol(const KomSatis& satis, const std::vector<KomAlici>& girisler);

// The sale's commission total: the sum of the earned amounts.
double KomisyonToplami(const std::vector<KomPay>& paylar);

} // namespace tour
