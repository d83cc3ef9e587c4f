#pragma once
// A main data module per test on a fresh embedded shop database holding code lists and two tour groups of
// the same tour on different dates (same numbers in both, so a detail that ignores part of the key shows
// the other group's rows):
//   group A (KAP, 15/06/2026, ALN, SUN, YAB): visits 1 (M01, R01) and 2 (M02, R02); visit 1 has sales 1
//     (HALI) and 2 (DERI), visit 2 has sale 3 (HALI); sale 1 has commission rows 1 and 2, sale 2 row 3.
//   group B (KAP, 16/06/2026, ALN, SUN, YAB): visit 1 (M03) with sale 1 and commission row 1.
// A fake host and error list stand in for the tour reservation form and the calculation error list.
#include "core/MainDM.h"
#include "support/ProgramDatabases.h"
#include "support/TempDir.h"
#include "tour/dm/TurRezHost.h"
#include "tour/errors/HesapHataListesi.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace tourtest {

inline const QDateTime kDayA(QDate(2026, 6, 15), QTime(0, 0));
inline const QDateTime kDayB(QDate(2026, 6, 16), QTime(0, 0));

class FakeHost : public tour::TurRezHost {
public:
    bool TopluHesap() const override { return topluHesap; }
    bool MnlKomOnay() const override { return mnlKomOnay; }
    void Manuel_Kom_Hazirla() override { ++manuelKomHazirla; }
    bool NetSatHes() const override { return netSatHes; }
    bool CikisHasFocus() const override { return false; }
    void setKilitImageVisible(bool) override {}
    void selectShpMagColumn(const QString&) override {}
    void selectShopColumn(const QString&) override {}
    void focusHeaderEdit(const QString&) override {}
    void keepShopGridPosition(const std::function<void()>& post) override
    {
        ++shopGridKept;
        post();
    }

    bool topluHesap = false;
    bool netSatHes = false;
    bool mnlKomOnay = false;
    int manuelKomHazirla = 0;
    int shopGridKept = 0;
};

class RecordingList : public tour::HesapHataListesi {
public:
    void append(const tour::HesapHatasi& error) override { rows.push_back(error); }
    std::vector<tour::HesapHatasi> rows;
};

inline const char* const kCodeRows[] = {
    "INSERT INTO Bolge (KOD, ADI) VALUES ('ALN', 'Alanya')",
    "INSERT INTO Bolge (KOD, ADI) VALUES ('SID', 'Side-Manavgat')",
    "INSERT INTO Bolge (KOD, ADI) VALUES ('KEM', 'Kemer')",
    "INSERT INTO TurOp (Kodu, Adi, Doviz) VALUES ('SUN', 'Sunwave Reisen', 'EUR')",
    "INSERT INTO ShopMusTip (Kodu, Tanimi) VALUES ('YAB', 'Yabancı Grup')",
    "INSERT INTO Magaza (Kodu, Adi) VALUES ('M01', 'Halı Sarayı')",
    "INSERT INTO Magaza (Kodu, Adi) VALUES ('M02', 'Deri Dünyası')",
    "INSERT INTO Magaza (Kodu, Adi) VALUES ('M03', 'Lokum Çarşısı')",
    "INSERT INTO Rehber (Kodu, Adi) VALUES ('R01', 'Mehmet Öztürk')",
    "INSERT INTO Tur (Kodu, Adi) VALUES ('KAP', 'Kapadokya')",
    "INSERT INTO ShopMal (Kodu, Tanimi) VALUES ('HALI', 'Halı ve Kilim')",
    "INSERT INTO ShopMal (Kodu, Tanimi) VALUES ('DERI', 'Deri Giyim')",
    "INSERT INTO ShopKomAl (Kodu, Tanimi) VALUES ('ACENTA', 'Acenta Payı')",
    "INSERT INTO ShopParam (BaseCurr, BankNo, KurTipi, NetSatHes) VALUES ('EUR', 1, 1, 'Y')",
};

// Rows keyed by a date go in with the date bound as :D.
inline const char* const kGroupRows[] = {
    "INSERT INTO ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet, Coc, Beb, Kilit) "
    "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 20, 3, NULL, 'N')",
    "INSERT INTO ShpMag (Tur, Tarih, Bolge, Operator, MusTipi, Sira, Magaza, Rehber, GirYet, GarHakKont) "
    "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 1, 'M01', 'R01', 12, 2.5)",
    "INSERT INTO ShpMag (Tur, Tarih, Bolge, Operator, MusTipi, Sira, Magaza, Rehber, GirYet) "
    "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 2, 'M02', 'R02', 8)",
    "INSERT INTO ShpSat (Tur, Tarih, Bolge, Operator, MusTipi, MgzSira, Sira, Magaza, Rehber, MalGrup, CiroTut) "
    "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 1, 1, 'M01', 'R01', 'HALI', 1000)",
    "INSERT INTO ShpSat (Tur, Tarih, Bolge, Operator, MusTipi, MgzSira, Sira, Magaza, Rehber, MalGrup, CiroTut) "
    "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 1, 2, 'M01', 'R01', 'DERI', 400)",
    "INSERT INTO ShpSat (Tur, Tarih, Bolge, Operator, MusTipi, MgzSira, Sira, Magaza, Rehber, MalGrup, CiroTut) "
    "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 2, 3, 'M02', 'R02', 'HALI', 250)",
    "INSERT INTO ShpSatKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira, Sira, KomAlan, TahKomTut) "
    "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 1, 1, 'ACENTA', 100)",
    "INSERT INTO ShpSatKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira, Sira, KomAlan, TahKomTut) "
    "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 1, 2, 'REHBER', 50)",
    "INSERT INTO ShpSatKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira, Sira, KomAlan, TahKomTut) "
    "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 2, 3, 'ACENTA', 40)",
    "INSERT INTO ShpSatKrdKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira, KomAlan, TahKomTut) "
    "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 1, 'ACENTA', 10)",
};

inline const char* const kOtherGroupRows[] = {
    "INSERT INTO ShpBas (Tur, Tarih, Bolge, Operator, MusTipi, Yet) VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 9)",
    "INSERT INTO ShpMag (Tur, Tarih, Bolge, Operator, MusTipi, Sira, Magaza) "
    "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 1, 'M03')",
    "INSERT INTO ShpSat (Tur, Tarih, Bolge, Operator, MusTipi, MgzSira, Sira, Magaza, MalGrup) "
    "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 1, 1, 'M03', 'DERI')",
    "INSERT INTO ShpSatKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira, Sira, KomAlan) "
    "VALUES ('KAP', :D, 'ALN', 'SUN', 'YAB', 1, 1, 'SOFOR')",
};

// The seeded shop database, made once per test program and copied into each test's folder.
inline bool seedTourDatabase(const testsupport::TempDir& dir)
{
    static const testsupport::TempDir templateDir;
    static const bool made = [] {
        core::TmDM maker({}, templateDir.path());
        for (const char* row : kCodeRows)
            maker.MSConnection.execute(QString::fromUtf8(row));
        for (const char* row : kGroupRows)
            maker.MSConnection.execute(QString::fromUtf8(row), {{QStringLiteral("D"), kDayA}});
        for (const char* row : kOtherGroupRows)
            maker.MSConnection.execute(QString::fromUtf8(row), {{QStringLiteral("D"), kDayB}});
        maker.MSConnection.close();
        return true;
    }();
    const QString name = core::TmDM::defaultShopDatabase() + QStringLiteral(".db");
    if (!made || !QFile::copy(templateDir.file(name), dir.file(name)))
        return false;
    testsupport::createProgramDatabases(dir.path());   // the back office's
    return true;
}

class TourDb : public ::testing::Test {
protected:
    TourDb() : dm({}, dir.path()) {}

    // Runs statements on the back-office database; one holding :D gets kDayA bound there.
    void backOfficeRows(std::initializer_list<const char*> rows)
    {
        for (const char* row : rows) {
            const QString sql = QString::fromUtf8(row);
            dm.TavlonDB.execute(sql, sql.contains(QStringLiteral(":D")) ? db::ParamList{{QStringLiteral("D"), kDayA}}
                                                                       : db::ParamList{});
        }
    }

    testsupport::TempDir dir;
    const bool seeded = seedTourDatabase(dir);
    core::TmDM dm;
    FakeHost host;
    RecordingList errors;
};

} // namespace tourtest
