#pragma once
// A main data module of its own per test (Shop.INI and the embedded shop database in a fresh folder) with a
// few rows in every table the lookup dialogs read, among them codes holding the characters that LIKE
// treats specially.
#include "core/MainDM.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/ModalDialog.h"
#include "support/TempDir.h"

#include <QDialog>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace lookuptest {

inline const char* const kFixtureRows[] = {
    "INSERT INTO TurOp (Kodu, Adi, Grup, BarNo) VALUES ('SUN', 'Sunwave Reisen', 'Y', 1)",
    "INSERT INTO TurOp (Kodu, Adi, Grup, BarNo) VALUES ('NORD', 'Nordreisen', 'N', 2)",
    "INSERT INTO TurOp (Kodu, Adi, Grup, BarNo) VALUES ('O''N', 'O''Neil Travel', 'N', 3)",
    "INSERT INTO TurOp (Kodu, Adi, Grup, BarNo) VALUES ('50%', 'Yüzde Elli Tur', 'N', 4)",
    "INSERT INTO TurOp (Kodu, Adi, Grup, BarNo) VALUES ('50X', 'Elli X Tur', 'N', 5)",
    "INSERT INTO TurOp (Kodu, Adi, Grup, BarNo) VALUES ('A_B', 'Alt Çizgili', 'N', 6)",
    "INSERT INTO TurOp (Kodu, Adi, Grup, BarNo) VALUES ('AXB', 'Harfli', 'N', 7)",
    "INSERT INTO TurOp (Kodu, Adi, Grup, BarNo) VALUES ('[X]', 'Köşeli Ayraç', 'N', 8)",
    "INSERT INTO TurOp (Kodu, Adi, Grup, BarNo) VALUES ('X', 'Tek Harf', 'N', 9)",
    "INSERT INTO Bolge (KOD, ADI) VALUES ('ALN', 'Alanya')",
    "INSERT INTO Bolge (KOD, ADI) VALUES ('SID', 'Side-Manavgat')",
    "INSERT INTO Bolge (KOD, ADI) VALUES ('KEM', 'Kemer')",
    "INSERT INTO RehTipi (Kod, Tanim) VALUES ('PRO', 'Profesyonel Rehber')",
    "INSERT INTO RehTipi (Kod, Tanim) VALUES ('YRD', 'Yardımcı Rehber')",
    "INSERT INTO Rehber (Kodu, Adi, RehTipi) VALUES ('R01', 'Mehmet Öztürk', 'PRO')",
    "INSERT INTO Rehber (Kodu, Adi, RehTipi) VALUES ('R02', 'Ayşe Yılmaz', 'YRD')",
    "INSERT INTO Rehber (Kodu, Adi, RehTipi) VALUES ('R03', 'İbrahim Güneş', 'PRO')",
    "INSERT INTO Magaza (Kodu, Adi, Bolge, AltBolge) VALUES ('M01', 'Halı Sarayı', 'ALN', 'ALN')",
    "INSERT INTO Magaza (Kodu, Adi, Bolge, AltBolge) VALUES ('M02', 'Deri Dünyası', 'KEM', 'SID')",
    "INSERT INTO Magaza (Kodu, Adi, Bolge, AltBolge) VALUES ('M03', 'Lokum Çarşısı', 'KEM', 'KEM')",
    "INSERT INTO Tur (Kodu, Adi, DeparYeri) VALUES ('PAM', 'Pamukkale', 'Alanya')",
    "INSERT INTO Tur (Kodu, Adi, DeparYeri) VALUES ('KAP', 'Kapadokya', 'Side')",
    "INSERT INTO ShopMusTip (Kodu, Tanimi) VALUES ('YAB', 'Yabancı Grup')",
    "INSERT INTO ShopMusTip (Kodu, Tanimi) VALUES ('YER', 'Yerli Grup')",
    "INSERT INTO Otel (Otel, Adi, Bolge, TrfBolge) VALUES ('O01', 'Güneş Palace', 'ALN', 'ALN')",
    "INSERT INTO Otel (Otel, Adi, Bolge, TrfBolge) VALUES ('O02', 'Deniz Yıldızı', 'KEM', 'SID')",
    "INSERT INTO Otel (Otel, Adi, Bolge, TrfBolge) VALUES ('O03', 'Çamlık Park', 'KEM', 'KEM')",
    "INSERT INTO Sofor (Kodu, Adi) VALUES ('S01', 'Hüseyin Çelik')",
    "INSERT INTO Sofor (Kodu, Adi) VALUES ('S02', 'İsmail Kılıç')",
    "INSERT INTO ShopMal (Kodu, Tanimi) VALUES ('HALI', 'Halı ve Kilim')",
    "INSERT INTO ShopMal (Kodu, Tanimi) VALUES ('DERI', 'Deri Giyim')",
    "INSERT INTO TurOpGrp (Adi) VALUES ('AVRUPA')",
    "INSERT INTO TurOpGrp (Adi) VALUES ('AVRUPA')",
    "INSERT INTO TurOpGrp (Adi) VALUES ('RUSYA')",
    "INSERT INTO BolgeGrp (Adi, Bolge) VALUES ('DOĞU', 'ALN')",
    "INSERT INTO BolgeGrp (Adi, Bolge) VALUES ('DOĞU', 'SID')",
    "INSERT INTO BolgeGrp (Adi, Bolge) VALUES ('BATI', 'KEM')",
    "INSERT INTO ShopKomAl (Kodu, Tanimi) VALUES ('ACENTA', 'Acenta Payı')",
    "INSERT INTO ShopKomAl (Kodu, Tanimi) VALUES ('REHBER', 'Rehber Payı')",
    "INSERT INTO ShopKomAl (Kodu, Tanimi) VALUES ('SOFOR', 'Şoför Payı')",
};

// The embedded shop database with the fixture rows, made once per test program (creating the schema is
// the slow part of a test) and copied into each test's folder before its main data module opens it.
inline bool seedShopDatabase(const testsupport::TempDir& dir)
{
    static const testsupport::TempDir templateDir;
    static const bool made = [] {
        core::TmDM maker({}, templateDir.path());
        for (const char* row : kFixtureRows)
            maker.MSConnection.execute(QString::fromUtf8(row));
        maker.MSConnection.close();
        return true;
    }();
    const QString name = core::TmDM::defaultShopDatabase() + QStringLiteral(".db");
    return made && QFile::copy(templateDir.file(name), dir.file(name));
}

class LookupDb : public ::testing::Test {
protected:
    LookupDb() : dm({}, dir.path()) {}

    platform::settings::IniFile& ini() { return dm.ini(); }

    testsupport::TempDir dir;
    const bool seeded = seedShopDatabase(dir);
    core::TmDM dm;
};

// A modal runner that shows the dialog, lets `act` work on it and then ends it as `act` left it (a
// button pressed, a double click); a dialog still open is cancelled.
inline platform::ui::ModalRunner showAndAct(std::function<void(QDialog&)> act)
{
    return [act = std::move(act)](QDialog& dialog) {
        dialog.show();
        act(dialog);
        if (dialog.isVisible())
            dialog.reject();
        return dialog.result();
    };
}

} // namespace lookuptest
