#pragma once
// The posting-events fixture with what a sale of group A needs: the currencies EUR and USD, the goods group
// HALI in store M01's contract (season 2026) with the receivers A ("Ciro", 10 %) and B (20 % of A), two
// receivers that do not take part, and every sale of group A in EUR.
#include "TurRezEventsFixture.h"
#include "tour/sale/KomisyonHesapla.h"

namespace tourtest {

class SaleEvents : public PostingEvents {
protected:
    SaleEvents()
    {
        for (const char* row : {
                 "INSERT INTO DovCins (Doviz, Text) VALUES ('EUR', 'Euro')",
                 "INSERT INTO DovCins (Doviz, Text) VALUES ('USD', 'Dolar')",
                 "INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu) VALUES ('M01', '2026', 1, 'YAB', 'HALI')",
                 "INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, KomKes, Nerden, Oran) "
                 "VALUES ('M01', '2026', 1, 'A', 'Y', 'Ciro', 10)",
                 "INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, KomKes, Nerden, Oran) "
                 "VALUES ('M01', '2026', 1, 'B', 'Y', 'A', 20)",
                 "INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, KomKes, Nerden, Oran) "
                 "VALUES ('M01', '2026', 1, 'X', 'N', 'Ciro', 50)",
                 "INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, KomKes, Nerden, Oran) "
                 "VALUES ('M01', '2026', 1, 'Y', 'N', 'A', 50)",
                 "UPDATE ShpSat SET CiroDov = 'EUR'",
             })
            exec(QString::fromUtf8(row));
        m->DovCins.close();   // read when the module was made
        m->DovCins.open();
    }

    // Group A open on visit 1 and its sale `sira`, with the sale's commission rows.
    void openSale(int sira)
    {
        openGroup();
        ASSERT_TRUE(m->ShpSat.locate(QStringLiteral("Sira"), sira));
        m->ShpSatKom.open();
    }

    // "KomAlan TahKomTut HakKomTut KomDov" per row of the sale `shpSira` of group A in `table`, by receiver.
    QStringList shares(const char* table, int shpSira = 1)
    {
        db::Query q(&dm.MSConnection);
        q.setSql(QStringLiteral("select KomAlan, TahKomTut, HakKomTut, KomDov from %1 where Tarih = :D and ShpSira = %2 "
                                "order by KomAlan")
                     .arg(QString::fromLatin1(table))
                     .arg(shpSira));
        q.setParam(QStringLiteral("D"), kDayA);
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next())
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(q.asString(QStringLiteral("KomAlan")))
                        .arg(q.asFloat(QStringLiteral("TahKomTut")))
                        .arg(q.asFloat(QStringLiteral("HakKomTut")))
                        .arg(q.asString(QStringLiteral("KomDov")));
        return rows;
    }

    // A contract of store M01 for the operator SUN over June 2026 whose goods group HALI (number `malSira`)
    // has the receiver `komAlan` from "Ciro" at `oran` %.
    void addOperatorContract(const char* sezNo, int malSira, const char* komAlan, double oran)
    {
        const db::ParamList season = {{QStringLiteral("S"), QString::fromLatin1(sezNo)}, {QStringLiteral("M"), malSira}};
        if (scalar(QStringLiteral("select count(*) from MagKont where SezNo = '%1'").arg(QString::fromLatin1(sezNo))).toInt() == 0)
            exec(QStringLiteral("INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, Turop, GarHak, RecNo) "
                                "VALUES ('M01', :S, :B, :E, 'SUN', 'N', 2)"),
                 {{QStringLiteral("S"), QString::fromLatin1(sezNo)},
                  {QStringLiteral("B"), QDateTime(QDate(2026, 6, 1), QTime(0, 0))},
                  {QStringLiteral("E"), QDateTime(QDate(2026, 6, 30), QTime(0, 0))}});
        exec(QStringLiteral("INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu) VALUES ('M01', :S, :M, 'YAB', 'HALI')"),
             season);
        exec(QStringLiteral("INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, KomKes, Nerden, Oran) "
                            "VALUES ('M01', :S, :M, :K, 'Y', 'Ciro', :O)"),
             {{QStringLiteral("S"), QString::fromLatin1(sezNo)}, {QStringLiteral("M"), malSira},
              {QStringLiteral("K"), QString::fromLatin1(komAlan)}, {QStringLiteral("O"), oran}});
    }

    // "KodTuru KomisyonAlan Kod Tutar Doviz KrediMi dd/mm" of the sale's collection rows, by kind, credit and
    // receiver.
    QStringList collectionRows(const QVariant& saleId)
    {
        db::Query q(&dm.MSConnection);
        q.setSql(QStringLiteral("select * from tahsilat where ShpSatId = :Id order by KodTuru, KrediMi, KomisyonAlan"));
        q.setParam(QStringLiteral("Id"), saleId);
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next())
            rows << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                        .arg(q.asString(QStringLiteral("KodTuru")), q.asString(QStringLiteral("KomisyonAlan")),
                             q.asString(QStringLiteral("Kod")))
                        .arg(q.asFloat(QStringLiteral("Tutar")))
                        .arg(q.asString(QStringLiteral("Doviz")), q.asString(QStringLiteral("KrediMi")),
                             q.asDateTime(QStringLiteral("Tarih")).toString(QStringLiteral("dd/MM")));
        return rows;
    }

    QVariant saleValue(const char* column, int sira = 1)
    {
        return scalar(QStringLiteral("select %1 from ShpSat where Tarih = :D and Sira = %2")
                          .arg(QString::fromLatin1(column))
                          .arg(sira));
    }
};

} // namespace tourtest
