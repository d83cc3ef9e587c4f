/*
 * Splits one sale's commission as plain values. KomisyonBol first builds each first-level share
 * with birinciSeviye, which fills the commission list and, under the net-sales rule once the
 * credit is collected, a parallel credit list. It then runs IkinciSeviyePaylar over each list:
 * every second-level share is appended and taken out of its source's earned amounts.
 * ManuelKomisyonBol reuses KomisyonBol with the collection turned off. Every amount goes through
 * pay, unrounded.
 */
#include "tour/sale/KomisyonBol.h"

#include <algorithm>

namespace tour {

namespace {

// Rate is a percent: rate 5 on a base of 2000 gives 100.
double pay(double oran, double base)
{
    return oran * base / 100;
}

// Copies only the receiver's identity and rate; every amount starts at 0 for the caller to fill.
KomPay payOf(const KomAlici& alici)
{
    KomPay p;
    p.KomAlan = alici.KomAlan;
    p.Nerden = alici.Nerden;
    p.Oran = alici.Oran;
    return p;
}

// A share whose amounts were given by hand.
KomPay verilenPay(const KomAlici& alici)
{
    KomPay p = payOf(alici);
    // The given accrued amount also becomes the normal share, so sub-receivers take their rate of
    // it.
    p.KomTah = p.NorKomTah = p.NorKomHak = alici.TahKomTut;
    p.KomHak = alici.HakKomTut;
    return p;
}

// A first-level share and, in the collected net-sales cases, its credit share.
void birinciSeviye(const KomSatis& s, const KomAlici& alici, KomBolum& bolum)
{
    // A receiver with given amounts skips the guarantee and credit cases, so it never gets a
    // credit row.
    if (alici.TutarVerili) {
        bolum.Komisyon.push_back(verilenPay(alici));
        return;
    }
    const double o = alici.Oran;
    const double net = s.CiroTut - s.CiroiadeTut;
    KomPay p = payOf(alici);
    if (garantiDurumu(s, alici)) {
        // Guaranteed sales: 40 entering adults at 50 each give 2000, so rate 5 accrues and earns
        // 100, while the normal share still follows the sales base. No return commission is set in
        // this case.
        const double gar = s.GirYet * s.GarHakKont;
        p.KomTah = p.KomHak = pay(o, gar);
        // The uncollected credit is left out of the sales base.
        const double base = s.NetSatis && !s.Tahsil ? s.CiroTut - (s.CiroiadeTut + s.KrdK()) : net;
        p.NorKomTah = p.NorKomHak = pay(o, base);
        if (s.NetSatis && s.Tahsil) {
            KomPay k = payOf(alici);
            k.KomTah = k.KomHak = k.NorKomTah = k.NorKomHak = pay(o, gar);
            bolum.Kredi.push_back(k);
        }
    } else {
        const double base = s.NetSatis && !s.Tahsil ? s.CiroTut - (s.CiroiadeTut + s.KrdK()) : net;
        // With turnover 10000, returns 1000 and uncollected credit 2000 under the net-sales rule,
        // the base is 7000 and rate 5 gives 350.
        p.KomTah = p.KomHak = p.NorKomTah = p.NorKomHak = pay(o, base);
        p.KomIadTah = p.KomIadHak = pay(o, s.CiroiadeTut);
        if (s.NetSatis && s.Tahsil) {
            KomPay k = payOf(alici);
            k.KomTah = k.KomHak = pay(o, net);
            k.NorKomTah = k.NorKomHak = pay(o, s.KrdT());
            bolum.Kredi.push_back(k);
        }
    }
    bolum.Komisyon.push_back(p);
}

} // namespace

bool garantiDurumu(const KomSatis& satis, const KomAlici& alici)
{
    return satis.GarHakKont > satis.GarHakPP && alici.GarFarkAlir == QLatin1String("Y") && satis.KontratGarHak;
}

void IkinciSeviyePaylar(std::vector<KomPay>& paylar, const std::vector<KomAlici>& ikinci,
                        const std::function<bool(const KomAlici&)>& garanti)
{
    // Each sweep must handle at least one row to go on, so rows whose source never appears, or
    // that name each other in a cycle, end the loop instead of spinning.
    std::vector<bool> handled(ikinci.size(), false);
    size_t left = ikinci.size();
    bool progress = true;
    while (left > 0 && progress) {
        progress = false;
        for (size_t i = 0; i < ikinci.size(); ++i) {
            if (handled[i])
                continue;
            const KomAlici& alici = ikinci[i];
            // The source can be a second-level share appended earlier, even earlier in the same
            // sweep.
            const auto source = std::find_if(paylar.begin(), paylar.end(),
                                             [&alici](const KomPay& p) { return p.KomAlan == alici.Nerden; });
            if (source == paylar.end())
                continue;
            // Copied by value: the push_back below may move the rows.
            const KomPay s = *source;
            const double o2 = alici.Oran;
            KomPay p = payOf(alici);
            if (alici.TutarVerili) {
                p = verilenPay(alici);
            } else {
                // In the guarantee case the sub-receiver takes its rate of the source's accrued
                // amount, otherwise of its normal share: 20 percent of 350 is 70.
                p.KomTah = p.KomHak = garanti(alici) ? pay(o2, s.KomTah) : pay(o2, s.NorKomTah);
                p.NorKomTah = p.NorKomHak = pay(o2, s.NorKomTah);
                p.KomIadTah = pay(o2, s.KomIadTah);
                p.KomIadHak = garanti(alici) ? pay(o2, s.KomIadHak) : pay(o2, s.KomIadTah);
            }
            const size_t sourceIndex = size_t(source - paylar.begin());
            paylar.push_back(p);   // may move the rows: the source is found again by its index
            KomPay& kaynak = paylar[sourceIndex];
            // The source loses exactly the earned amount added, so the sum of earned amounts stays
            // that of the first level. The normal and return lowerings use the row's rate even
            // when its amounts were given.
            kaynak.KomHak -= p.KomHak;
            kaynak.NorKomHak -= pay(o2, s.NorKomTah);
            kaynak.KomIadHak -= pay(o2, s.KomIadTah);
            handled[i] = true;
            --left;
            progress = true;
        }
    }
}

KomBolum KomisyonBol(const KomSatis& satis, const std::vector<KomAlici>& birinci, const std::vector<KomAlici>& ikinci)
{
    KomBolum bolum;
    for (const KomAlici& alici : birinci)
        birinciSeviye(satis, alici, bolum);
    const auto garanti = [&satis](const KomAlici& alici) { return garantiDurumu(satis, alici); };
    IkinciSeviyePaylar(bolum.Komisyon, ikinci, garanti);
    // Second-level receivers split the collected credit rows in the same way.
    if (!bolum.Kredi.empty())
        IkinciSeviyePaylar(bolum.Kredi, ikinci, garanti);
    return bolum;
}

std::vector<KomPay> ManuelKomisyonBol(const KomSatis& satis, const std::vector<KomAlici>& girisler)
{
    KomSatis s = satis;
    // With no collection no credit rows are made.
    s.Tahsil = false;
    std::vector<KomAlici> birinci;
    std::vector<KomAlici> ikinci;
    for (const KomAlici& g : girisler)
        (g.Nerden == QLatin1String("Ciro") ? birinci : ikinci).push_back(g);
    KomBolum bolum = KomisyonBol(s, birinci, ikinci);
    for (KomPay& p : bolum.Komisyon)
        p.KomIadTah = p.KomIadHak = 0;
    return bolum.Komisyon;
}

double KomisyonToplami(const std::vector<KomPay>& paylar)
{
    // Equals the first level's earned total, since each second-level share is subtracted from its
    // source.
    double total = 0;
    for (const KomPay& p : paylar)
        total += p.KomHak;
    return total;
}

} // namespace tour
