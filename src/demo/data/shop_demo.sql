-- Demo master data of the shop database (ZEVA_SHOP): a small, coherent set of regions,
-- guides, tours, tour operators, stores, tour types, hotels, drivers, goods groups,
-- groups, commission receivers, company parameters, exchange rates and the 2026
-- season's store contracts with their receivers.
--
-- Dates are written as parameters :Dyyyymmdd and bound as dates when the script runs,
-- so the same text runs on SQL Server and on the embedded engine.
-- The demo excursion (sample_report.txt) is dated 14/05/2026 in the region Alanya;
-- the back-office batch (backoffice_demo.sql) holds tours of 13 and 14/05/2026.

-- Regions and region groups.
INSERT INTO Bolge (KOD, ADI) VALUES ('ALN', 'Alanya')
INSERT INTO Bolge (KOD, ADI) VALUES ('SID', 'Side-Manavgat')
INSERT INTO Bolge (KOD, ADI) VALUES ('KEM', 'Kemer-Çamyuva')
INSERT INTO Bolge (KOD, ADI) VALUES ('BEL', 'Belek')
INSERT INTO Bolge (KOD, ADI) VALUES ('ANT', 'Antalya Merkez')
INSERT INTO Bolge (KOD, ADI) VALUES ('DNZ', 'Denizli-Pamukkale')
INSERT INTO Bolge (KOD, ADI) VALUES ('NEV', 'Nevşehir-Kapadokya')
GO

INSERT INTO BolgeGrp (Adi, Bolge) VALUES ('DOĞU', 'ALN')
INSERT INTO BolgeGrp (Adi, Bolge) VALUES ('DOĞU', 'SID')
INSERT INTO BolgeGrp (Adi, Bolge) VALUES ('DOĞU', 'BEL')
INSERT INTO BolgeGrp (Adi, Bolge) VALUES ('BATI', 'KEM')
INSERT INTO BolgeGrp (Adi, Bolge) VALUES ('BATI', 'ANT')
GO

-- Guides and guide types.
INSERT INTO RehTipi (Kod, Tanim) VALUES ('PRO', 'Profesyonel Rehber')
INSERT INTO RehTipi (Kod, Tanim) VALUES ('YRD', 'Yardımcı Rehber')
GO

INSERT INTO Rehber (Kodu, Adi, RehTipi) VALUES ('R001', 'Mehmet Öztürk', 'PRO')
INSERT INTO Rehber (Kodu, Adi, RehTipi) VALUES ('R002', 'Ayşe Yılmaz', 'PRO')
INSERT INTO Rehber (Kodu, Adi, RehTipi) VALUES ('R003', 'Çağrı Doğan', 'PRO')
INSERT INTO Rehber (Kodu, Adi, RehTipi) VALUES ('R004', 'İbrahim Güneş', 'YRD')
GO

-- Tours.
INSERT INTO Tur (Kodu, Adi, DeparYeri, SureGun) VALUES ('PAM', 'Pamukkale - Hierapolis', 'Alanya', 1)
INSERT INTO Tur (Kodu, Adi, DeparYeri, SureGun) VALUES ('KAP', 'Kapadokya 3 Gün', 'Side', 3)
INSERT INTO Tur (Kodu, Adi, DeparYeri, SureGun) VALUES ('DEM', 'Demre - Myra - Kekova', 'Kemer', 1)
INSERT INTO Tur (Kodu, Adi, DeparYeri, SureGun) VALUES ('ASP', 'Aspendos - Side Antik', 'Belek', 1)
INSERT INTO Tur (Kodu, Adi, DeparYeri, SureGun) VALUES ('KOP', 'Köprülü Kanyon Rafting', 'Side', 1)
GO

-- Tour operators and tour-operator groups.
INSERT INTO TurOp (Kodu, Adi, Doviz, Grup, BarNo) VALUES ('SUNW', 'Sunwave Reisen', 'EUR', 'A', 1)
INSERT INTO TurOp (Kodu, Adi, Doviz, Grup, BarNo) VALUES ('NORD', 'Nordreisen Tours', 'EUR', 'A', 2)
INSERT INTO TurOp (Kodu, Adi, Doviz, Grup, BarNo) VALUES ('BRIT', 'Britannia Sun Holidays', 'GBP', 'B', 3)
INSERT INTO TurOp (Kodu, Adi, Doviz, Grup, BarNo) VALUES ('VOLGA', 'Volga Tur', 'USD', 'B', 4)
INSERT INTO TurOp (Kodu, Adi, Doviz, Grup, BarNo) VALUES ('YERLI', 'Yurtiçi Satış Ofisi', 'EUR', 'C', 5)
GO

INSERT INTO TurOpGrp (Adi) VALUES ('AVRUPA')
INSERT INTO TurOpGrp (Adi) VALUES ('RUSYA')
INSERT INTO TurOpGrp (Adi) VALUES ('YURTİÇ')
GO

-- Tour types of the import.
INSERT INTO ShopMusTip (Kodu, Tanimi) VALUES ('YAB', 'Yabancı Grup')
INSERT INTO ShopMusTip (Kodu, Tanimi) VALUES ('YERLI', 'Yerli Grup')
INSERT INTO ShopMusTip (Kodu, Tanimi) VALUES ('OZEL', 'Özel Tur')
INSERT INTO ShopMusTip (Kodu, Tanimi) VALUES ('VIP', 'VIP Müşteri')
GO

-- Stores.
INSERT INTO Magaza (Kodu, Adi, Bolge, AltBolge) VALUES ('M001', 'Halı Sarayı', 'ALN', 'ALN')
INSERT INTO Magaza (Kodu, Adi, Bolge, AltBolge) VALUES ('M002', 'Deri Dünyası', 'DNZ', 'DNZ')
INSERT INTO Magaza (Kodu, Adi, Bolge, AltBolge) VALUES ('M003', 'Altın Köşk Kuyumculuk', 'SID', 'SID')
INSERT INTO Magaza (Kodu, Adi, Bolge, AltBolge) VALUES ('M004', 'Lokum Çarşısı', 'KEM', 'KEM')
INSERT INTO Magaza (Kodu, Adi, Bolge, AltBolge) VALUES ('M005', 'Oniks Dünyası Avanos', 'NEV', 'NEV')
INSERT INTO Magaza (Kodu, Adi, Bolge, AltBolge) VALUES ('M006', 'Çini Atölyesi İznik Evi', 'NEV', 'NEV')
INSERT INTO Magaza (Kodu, Adi, Bolge, AltBolge) VALUES ('M007', 'Pamukkale Tekstil Pazarı', 'DNZ', 'DNZ')
GO

-- Hotels and drivers.
INSERT INTO Otel (Otel, Adi, Bolge, TrfBolge) VALUES ('O001', 'Güneş Palace Otel', 'ALN', 'ALN')
INSERT INTO Otel (Otel, Adi, Bolge, TrfBolge) VALUES ('O002', 'Deniz Yıldızı Resort', 'SID', 'SID')
INSERT INTO Otel (Otel, Adi, Bolge, TrfBolge) VALUES ('O003', 'Çamlık Park Otel', 'KEM', 'KEM')
INSERT INTO Otel (Otel, Adi, Bolge, TrfBolge) VALUES ('O004', 'Kleopatra Şehir Oteli', 'ALN', 'ALN')
GO

INSERT INTO Sofor (Kodu, Adi) VALUES ('S01', 'Hüseyin Çelik')
INSERT INTO Sofor (Kodu, Adi) VALUES ('S02', 'Oğuz Şahin')
INSERT INTO Sofor (Kodu, Adi) VALUES ('S03', 'İsmail Kılıç')
INSERT INTO Sofor (Kodu, Adi) VALUES ('S04', 'Ümit Yücel')
GO

-- Goods groups and commission receivers.
INSERT INTO ShopMal (Kodu, Tanimi) VALUES ('HALI', 'Halı ve Kilim')
INSERT INTO ShopMal (Kodu, Tanimi) VALUES ('DERI', 'Deri Giyim')
INSERT INTO ShopMal (Kodu, Tanimi) VALUES ('ALTIN', 'Altın ve Mücevher')
INSERT INTO ShopMal (Kodu, Tanimi) VALUES ('LOKUM', 'Lokum ve Şekerleme')
INSERT INTO ShopMal (Kodu, Tanimi) VALUES ('ONIKS', 'Oniks ve Taş İşleri')
INSERT INTO ShopMal (Kodu, Tanimi) VALUES ('CINI', 'Çini ve Seramik')
INSERT INTO ShopMal (Kodu, Tanimi) VALUES ('TEKSTIL', 'Pamuklu Tekstil')
GO

INSERT INTO ShopKomAl (Kodu, Tanimi) VALUES ('ACENTA', 'Acenta Payı')
INSERT INTO ShopKomAl (Kodu, Tanimi) VALUES ('REHBER', 'Rehber Payı')
INSERT INTO ShopKomAl (Kodu, Tanimi) VALUES ('SOFOR', 'Şoför Payı')
INSERT INTO ShopKomAl (Kodu, Tanimi) VALUES ('MERKEZ', 'Merkez Ofis Payı')
GO

-- Currencies, company parameters (base currency EUR, rate type 1 = DA_ columns, bank 1).
INSERT INTO DovCins (Doviz, [Text]) VALUES ('EUR', 'Euro')
INSERT INTO DovCins (Doviz, [Text]) VALUES ('USD', 'Amerikan Doları')
INSERT INTO DovCins (Doviz, [Text]) VALUES ('GBP', 'İngiliz Sterlini')
INSERT INTO DovCins (Doviz, [Text]) VALUES ('CHF', 'İsviçre Frangı')
INSERT INTO DovCins (Doviz, [Text]) VALUES ('TRY', 'Türk Lirası')
INSERT INTO DovCins (Doviz, [Text]) VALUES ('TRL', 'Eski Türk Lirası')
INSERT INTO DovCins (Doviz, [Text]) VALUES ('YTL', 'Yeni Türk Lirası')
GO

INSERT INTO ShopParam (FirmaLogo, FirmaKase, BaseCurr, BankNo, KurTipi, NetSatHes, TurBolOtel) VALUES (NULL, NULL, 'EUR', 1, 1, 'N', 'N')
GO

INSERT INTO sysparam (SrkKisa) VALUES ('Tezmar Turizm')
GO

-- Exchange rates of bank 1: one unit of each currency in euros, for the season start and the demo days.
INSERT INTO Doviz (Tarih, BankNo, DA_USD, DA_GBP, DA_CHF, DA_EUR, DS_USD, DS_GBP, DS_CHF, DS_EUR, EA_USD, EA_GBP, EA_CHF, EA_EUR, ES_USD, ES_GBP, ES_CHF, ES_EUR)
VALUES (:D20260401, 1, 0.9215, 1.1702, 1.0398, 1.0000, 0.9261, 1.1761, 1.0450, 1.0000, 0.9197, 1.1679, 1.0377, 1.0000, 0.9280, 1.1784, 1.0471, 1.0000)
INSERT INTO Doviz (Tarih, BankNo, DA_USD, DA_GBP, DA_CHF, DA_EUR, DS_USD, DS_GBP, DS_CHF, DS_EUR, EA_USD, EA_GBP, EA_CHF, EA_EUR, ES_USD, ES_GBP, ES_CHF, ES_EUR)
VALUES (:D20260511, 1, 0.9188, 1.1731, 1.0412, 1.0000, 0.9234, 1.1790, 1.0464, 1.0000, 0.9170, 1.1708, 1.0391, 1.0000, 0.9252, 1.1813, 1.0485, 1.0000)
INSERT INTO Doviz (Tarih, BankNo, DA_USD, DA_GBP, DA_CHF, DA_EUR, DS_USD, DS_GBP, DS_CHF, DS_EUR, EA_USD, EA_GBP, EA_CHF, EA_EUR, ES_USD, ES_GBP, ES_CHF, ES_EUR)
VALUES (:D20260512, 1, 0.9194, 1.1725, 1.0405, 1.0000, 0.9240, 1.1784, 1.0457, 1.0000, 0.9176, 1.1702, 1.0384, 1.0000, 0.9258, 1.1807, 1.0478, 1.0000)
INSERT INTO Doviz (Tarih, BankNo, DA_USD, DA_GBP, DA_CHF, DA_EUR, DS_USD, DS_GBP, DS_CHF, DS_EUR, EA_USD, EA_GBP, EA_CHF, EA_EUR, ES_USD, ES_GBP, ES_CHF, ES_EUR)
VALUES (:D20260513, 1, 0.9201, 1.1719, 1.0409, 1.0000, 0.9247, 1.1778, 1.0461, 1.0000, 0.9183, 1.1696, 1.0388, 1.0000, 0.9265, 1.1801, 1.0482, 1.0000)
INSERT INTO Doviz (Tarih, BankNo, DA_USD, DA_GBP, DA_CHF, DA_EUR, DS_USD, DS_GBP, DS_CHF, DS_EUR, EA_USD, EA_GBP, EA_CHF, EA_EUR, ES_USD, ES_GBP, ES_CHF, ES_EUR)
VALUES (:D20260514, 1, 0.9179, 1.1740, 1.0417, 1.0000, 0.9225, 1.1799, 1.0469, 1.0000, 0.9161, 1.1717, 1.0396, 1.0000, 0.9243, 1.1822, 1.0490, 1.0000)
INSERT INTO Doviz (Tarih, BankNo, DA_USD, DA_GBP, DA_CHF, DA_EUR, DS_USD, DS_GBP, DS_CHF, DS_EUR, EA_USD, EA_GBP, EA_CHF, EA_EUR, ES_USD, ES_GBP, ES_CHF, ES_EUR)
VALUES (:D20260515, 1, 0.9183, 1.1736, 1.0421, 1.0000, 0.9229, 1.1795, 1.0473, 1.0000, 0.9165, 1.1713, 1.0400, 1.0000, 0.9247, 1.1818, 1.0494, 1.0000)
GO

-- Store contracts of the 2026 season (01/04/2026 - 31/10/2026). Halı Sarayı has a contract for every
-- operator and its own one for Britannia Sun, which wins for that operator.
INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, Turop, GarHak, GarHakTut, GarHakDov, AyBas, AyBasUcr, AyBasDov, NetSatHes, iadeGarPP, KontTar, AceYetkili, MagYetkili, ExtArac, ExtYemek, ExtTur, Aciklama, Kilit, RecNo, CrtDate, CrtUser) VALUES ('M001', '2026', :D20260401, :D20261031, NULL, 'Y', 4.0, 'EUR', 'Y', 2.0, 'EUR', 'N', 'N', :D20260315, 'Selin Aksoy', 'Kemal Aydın', 'N', 'N', 'N', 'Tüm operatörler', 'N', 1, :D20260315, 'ADMIN')
INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, Turop, GarHak, GarHakTut, GarHakDov, AyBas, AyBasUcr, AyBasDov, NetSatHes, iadeGarPP, KontTar, AceYetkili, MagYetkili, ExtArac, ExtYemek, ExtTur, Aciklama, Kilit, RecNo, CrtDate, CrtUser) VALUES ('M001', '2026', :D20260401, :D20261031, 'BRIT', 'Y', 5.0, 'GBP', 'Y', 2.5, 'GBP', 'N', 'N', :D20260315, 'Selin Aksoy', 'Kemal Aydın', 'N', 'N', 'N', 'Britannia Sun''a özel kontrat', 'N', 2, :D20260315, 'ADMIN')
INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, Turop, GarHak, GarHakTut, GarHakDov, AyBas, AyBasUcr, AyBasDov, NetSatHes, iadeGarPP, KontTar, AceYetkili, MagYetkili, ExtArac, ExtYemek, ExtTur, Aciklama, Kilit, RecNo, CrtDate, CrtUser) VALUES ('M002', '2026', :D20260401, :D20261031, NULL, 'N', NULL, NULL, 'Y', 1.5, 'EUR', 'N', 'N', :D20260315, 'Selin Aksoy', 'Gülşen Erdoğan', 'N', 'N', 'N', 'Ayak basma ücreti, garanti yok', 'N', 3, :D20260315, 'ADMIN')
INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, Turop, GarHak, GarHakTut, GarHakDov, AyBas, AyBasUcr, AyBasDov, NetSatHes, iadeGarPP, KontTar, AceYetkili, MagYetkili, ExtArac, ExtYemek, ExtTur, Aciklama, Kilit, RecNo, CrtDate, CrtUser) VALUES ('M003', '2026', :D20260401, :D20261031, NULL, 'Y', 3.0, 'EUR', 'N', NULL, NULL, 'N', 'N', :D20260315, 'Selin Aksoy', 'Barış Koç', 'N', 'N', 'N', 'Garantili, ayak basma yok', 'N', 4, :D20260315, 'ADMIN')
INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, Turop, GarHak, GarHakTut, GarHakDov, AyBas, AyBasUcr, AyBasDov, NetSatHes, iadeGarPP, KontTar, AceYetkili, MagYetkili, ExtArac, ExtYemek, ExtTur, Aciklama, Kilit, RecNo, CrtDate, CrtUser) VALUES ('M004', '2026', :D20260401, :D20261031, NULL, 'N', NULL, NULL, 'N', NULL, NULL, 'N', 'N', :D20260315, 'Selin Aksoy', 'Nur Şimşek', 'N', 'N', 'N', 'Yalnız satış komisyonu', 'N', 5, :D20260315, 'ADMIN')
INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, Turop, GarHak, GarHakTut, GarHakDov, AyBas, AyBasUcr, AyBasDov, NetSatHes, iadeGarPP, KontTar, AceYetkili, MagYetkili, ExtArac, ExtYemek, ExtTur, Aciklama, Kilit, RecNo, CrtDate, CrtUser) VALUES ('M005', '2026', :D20260401, :D20261031, NULL, 'Y', 6.0, 'USD', 'Y', 2.0, 'USD', 'N', 'N', :D20260315, 'Selin Aksoy', 'Ömer Çınar', 'N', 'N', 'N', 'Dolar kontratı', 'N', 6, :D20260315, 'ADMIN')
INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, Turop, GarHak, GarHakTut, GarHakDov, AyBas, AyBasUcr, AyBasDov, NetSatHes, iadeGarPP, KontTar, AceYetkili, MagYetkili, ExtArac, ExtYemek, ExtTur, Aciklama, Kilit, RecNo, CrtDate, CrtUser) VALUES ('M006', '2026', :D20260401, :D20261031, NULL, 'N', NULL, NULL, 'Y', 1.0, 'EUR', 'N', 'N', :D20260315, 'Selin Aksoy', 'Hülya Öğüt', 'N', 'N', 'N', 'Ayak basma ücreti', 'N', 7, :D20260315, 'ADMIN')
INSERT INTO MagKont (Magaza, SezNo, BasTarih, BitTarih, Turop, GarHak, GarHakTut, GarHakDov, AyBas, AyBasUcr, AyBasDov, NetSatHes, iadeGarPP, KontTar, AceYetkili, MagYetkili, ExtArac, ExtYemek, ExtTur, Aciklama, Kilit, RecNo, CrtDate, CrtUser) VALUES ('M007', '2026', :D20260401, :D20261031, NULL, 'Y', 2.0, 'EUR', 'N', NULL, NULL, 'N', 'N', :D20260315, 'Selin Aksoy', 'Tuğba Işık', 'N', 'N', 'N', 'Garantili', 'N', 8, :D20260315, 'ADMIN')
GO

-- Goods groups of each contract, per tour type, and their commission receivers:
-- foreign groups pay the agency 10 %, the guide 6 % of the turnover and the driver a quarter
-- of the guide's share; domestic groups pay the agency 5 % and the guide 4 %.
INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu, CrtDate, CrtUser) VALUES ('M001', '2026', 1, 'YAB', 'HALI', :D20260315, 'ADMIN')
INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu, CrtDate, CrtUser) VALUES ('M001', '2026', 2, 'YERLI', 'HALI', :D20260315, 'ADMIN')
INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu, CrtDate, CrtUser) VALUES ('M002', '2026', 1, 'YAB', 'DERI', :D20260315, 'ADMIN')
INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu, CrtDate, CrtUser) VALUES ('M002', '2026', 2, 'YERLI', 'DERI', :D20260315, 'ADMIN')
INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu, CrtDate, CrtUser) VALUES ('M003', '2026', 1, 'YAB', 'ALTIN', :D20260315, 'ADMIN')
INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu, CrtDate, CrtUser) VALUES ('M003', '2026', 2, 'YERLI', 'ALTIN', :D20260315, 'ADMIN')
INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu, CrtDate, CrtUser) VALUES ('M004', '2026', 1, 'YAB', 'LOKUM', :D20260315, 'ADMIN')
INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu, CrtDate, CrtUser) VALUES ('M004', '2026', 2, 'YERLI', 'LOKUM', :D20260315, 'ADMIN')
INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu, CrtDate, CrtUser) VALUES ('M005', '2026', 1, 'YAB', 'ONIKS', :D20260315, 'ADMIN')
INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu, CrtDate, CrtUser) VALUES ('M005', '2026', 2, 'YERLI', 'ONIKS', :D20260315, 'ADMIN')
INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu, CrtDate, CrtUser) VALUES ('M006', '2026', 1, 'YAB', 'CINI', :D20260315, 'ADMIN')
INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu, CrtDate, CrtUser) VALUES ('M006', '2026', 2, 'YERLI', 'CINI', :D20260315, 'ADMIN')
INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu, CrtDate, CrtUser) VALUES ('M007', '2026', 1, 'YAB', 'TEKSTIL', :D20260315, 'ADMIN')
INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu, CrtDate, CrtUser) VALUES ('M007', '2026', 2, 'YERLI', 'TEKSTIL', :D20260315, 'ADMIN')
GO

INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M001', '2026', 1, 'ACENTA', 1, 'Y', 'Ciro', 10.0, 'N', 'Acenta payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M001', '2026', 1, 'REHBER', 2, 'Y', 'Ciro', 6.0, 'Y', 'Rehber payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M001', '2026', 1, 'SOFOR', 3, 'Y', 'REHBER', 25.0, 'N', 'Şoför, rehber payından')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M001', '2026', 2, 'ACENTA', 1, 'Y', 'Ciro', 5.0, 'N', 'Acenta payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M001', '2026', 2, 'REHBER', 2, 'Y', 'Ciro', 4.0, 'Y', 'Rehber payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M002', '2026', 1, 'ACENTA', 1, 'Y', 'Ciro', 10.0, 'N', 'Acenta payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M002', '2026', 1, 'REHBER', 2, 'Y', 'Ciro', 6.0, 'Y', 'Rehber payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M002', '2026', 1, 'SOFOR', 3, 'Y', 'REHBER', 25.0, 'N', 'Şoför, rehber payından')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M002', '2026', 2, 'ACENTA', 1, 'Y', 'Ciro', 5.0, 'N', 'Acenta payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M002', '2026', 2, 'REHBER', 2, 'Y', 'Ciro', 4.0, 'Y', 'Rehber payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M003', '2026', 1, 'ACENTA', 1, 'Y', 'Ciro', 10.0, 'N', 'Acenta payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M003', '2026', 1, 'REHBER', 2, 'Y', 'Ciro', 6.0, 'Y', 'Rehber payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M003', '2026', 1, 'SOFOR', 3, 'Y', 'REHBER', 25.0, 'N', 'Şoför, rehber payından')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M003', '2026', 2, 'ACENTA', 1, 'Y', 'Ciro', 5.0, 'N', 'Acenta payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M003', '2026', 2, 'REHBER', 2, 'Y', 'Ciro', 4.0, 'Y', 'Rehber payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M004', '2026', 1, 'ACENTA', 1, 'Y', 'Ciro', 10.0, 'N', 'Acenta payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M004', '2026', 1, 'REHBER', 2, 'Y', 'Ciro', 6.0, 'Y', 'Rehber payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M004', '2026', 1, 'SOFOR', 3, 'Y', 'REHBER', 25.0, 'N', 'Şoför, rehber payından')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M004', '2026', 2, 'ACENTA', 1, 'Y', 'Ciro', 5.0, 'N', 'Acenta payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M004', '2026', 2, 'REHBER', 2, 'Y', 'Ciro', 4.0, 'Y', 'Rehber payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M005', '2026', 1, 'ACENTA', 1, 'Y', 'Ciro', 10.0, 'N', 'Acenta payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M005', '2026', 1, 'REHBER', 2, 'Y', 'Ciro', 6.0, 'Y', 'Rehber payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M005', '2026', 1, 'SOFOR', 3, 'Y', 'REHBER', 25.0, 'N', 'Şoför, rehber payından')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M005', '2026', 2, 'ACENTA', 1, 'Y', 'Ciro', 5.0, 'N', 'Acenta payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M005', '2026', 2, 'REHBER', 2, 'Y', 'Ciro', 4.0, 'Y', 'Rehber payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M006', '2026', 1, 'ACENTA', 1, 'Y', 'Ciro', 10.0, 'N', 'Acenta payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M006', '2026', 1, 'REHBER', 2, 'Y', 'Ciro', 6.0, 'Y', 'Rehber payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M006', '2026', 1, 'SOFOR', 3, 'Y', 'REHBER', 25.0, 'N', 'Şoför, rehber payından')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M006', '2026', 2, 'ACENTA', 1, 'Y', 'Ciro', 5.0, 'N', 'Acenta payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M006', '2026', 2, 'REHBER', 2, 'Y', 'Ciro', 4.0, 'Y', 'Rehber payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M007', '2026', 1, 'ACENTA', 1, 'Y', 'Ciro', 10.0, 'N', 'Acenta payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M007', '2026', 1, 'REHBER', 2, 'Y', 'Ciro', 6.0, 'Y', 'Rehber payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M007', '2026', 1, 'SOFOR', 3, 'Y', 'REHBER', 25.0, 'N', 'Şoför, rehber payından')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M007', '2026', 2, 'ACENTA', 1, 'Y', 'Ciro', 5.0, 'N', 'Acenta payı')
INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, Sira, KomKes, Nerden, Oran, GarFarkAlir, Aciklama) VALUES ('M007', '2026', 2, 'REHBER', 2, 'Y', 'Ciro', 4.0, 'Y', 'Rehber payı')
GO

-- Foot-in fee bands of Halı Sarayı: up to 20 adults 2 EUR each, from 21 on 1.5 EUR each.
INSERT INTO MagKontAyBasti (magaza, SezNo, baslangic, bitis, AyBasUcr, AyBasDov) VALUES ('M001', '2026', 1, 20, 2.0, 'EUR')
INSERT INTO MagKontAyBasti (magaza, SezNo, baslangic, bitis, AyBasUcr, AyBasDov) VALUES ('M001', '2026', 21, 999, 1.5, 'EUR')
GO

-- Receivers of the guarantee of a visit without sales.
INSERT INTO SatisYok (Magaza, SezNo, KomAlan, Nerden, Oran, Aciklama, OnOdeAlir) VALUES ('M001', '2026', 'ACENTA', 'Ciro', 10.0, 'Acenta', 'N')
INSERT INTO SatisYok (Magaza, SezNo, KomAlan, Nerden, Oran, Aciklama, OnOdeAlir) VALUES ('M001', '2026', 'REHBER', 'Ciro', 5.0, 'Rehber', 'Y')
INSERT INTO SatisYok (Magaza, SezNo, KomAlan, Nerden, Oran, Aciklama, OnOdeAlir) VALUES ('M001', '2026', 'SOFOR', 'REHBER', 20.0, 'Şoför', 'N')
INSERT INTO SatisYok (Magaza, SezNo, KomAlan, Nerden, Oran, Aciklama, OnOdeAlir) VALUES ('M003', '2026', 'ACENTA', 'Ciro', 8.0, 'Acenta', 'N')
INSERT INTO SatisYok (Magaza, SezNo, KomAlan, Nerden, Oran, Aciklama, OnOdeAlir) VALUES ('M005', '2026', 'ACENTA', 'Ciro', 10.0, 'Acenta', 'N')
INSERT INTO SatisYok (Magaza, SezNo, KomAlan, Nerden, Oran, Aciklama, OnOdeAlir) VALUES ('M005', '2026', 'REHBER', 'Ciro', 5.0, 'Rehber', 'Y')
INSERT INTO SatisYok (Magaza, SezNo, KomAlan, Nerden, Oran, Aciklama, OnOdeAlir) VALUES ('M007', '2026', 'ACENTA', 'Ciro', 7.0, 'Acenta', 'N')
GO

-- Pre-payment terms of Deri Dünyası: 150 EUR per visit, the foot-in fee deducted.
INSERT INTO OnOdeKesTar (Magaza, BasTarih, BitTarih, Tutar, Doviz, AyBasDus, KomsynDus) VALUES ('M002', :D20260401, :D20261031, 150.0, 'EUR', 'Y', 'N')
GO

-- Phone book, in capitals as its list and editor type them.
INSERT INTO Phone (Adi, Yetkili, Tel, Fax, Sehir, Ulke, EMail) VALUES ('HALI SARAYI', 'KEMAL AYDIN', '0242 513 44 10', '0242 513 44 11', 'ALANYA', 'TÜRKİYE', 'KEMAL.AYDIN@HALISARAYI.EXAMPLE')
INSERT INTO Phone (Adi, Yetkili, Tel, Fax, Sehir, Ulke, EMail) VALUES ('DERİ DÜNYASI', 'GÜLŞEN ERDOĞAN', '0258 272 30 05', '0258 272 30 06', 'DENİZLİ', 'TÜRKİYE', 'MUHASEBE@DERIDUNYASI.EXAMPLE')
INSERT INTO Phone (Adi, Yetkili, Tel, Fax, Sehir, Ulke, EMail) VALUES ('ONİKS DÜNYASI AVANOS', 'ÖMER ÇINAR', '0384 511 24 80', NULL, 'NEVŞEHİR', 'TÜRKİYE', NULL)
GO
