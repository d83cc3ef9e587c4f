-- Demo batch of the back-office database (TAVLON): batch 1001 with two batch headers and
-- their tour lines, as the back office hands them to the import. The codes (tours, regions,
-- guides in Grup5, stores) are those of the shop's master data (shop_demo.sql).
--
-- Dates are written as parameters :Dyyyymmdd and bound as dates when the script runs.
-- Start the program in batch mode on it with the arguments
--   x x 1 '(embedded)' TAVLON 0 x x '(embedded)' ZEVA_SHOP 1001

-- Header 501: the one-day Pamukkale tour from Alanya on 14/05/2026, tour reservation 1.
-- Header 502: the three-day Kapadokya tour from Side starting 13/05/2026; its tour
-- reservation sequence is not known (null).
INSERT INTO ShopEnt (SectionId, UrunTurEntBaslikId, AnaUrun, TurKisiSira) VALUES (1001, 501, 'PAM01', 1)
INSERT INTO ShopEnt (SectionId, UrunTurEntBaslikId, AnaUrun, TurKisiSira) VALUES (1001, 502, 'KAP03', NULL)
GO

-- Tour lines. A line without a store (the hotel night of day 2) is not imported; day 3 of
-- the Kapadokya tour is served on 15/05/2026 (TurCikisTarih + Gun - 1).
INSERT INTO UrunTurEntg (RecID, GelisTarihi, Grup5, Tur, Bolge, TurCikisTarih, Gun, Otel, EsnafTipi, EsnafKodu, EsnafHizmeti, Kilit, MagazaTipi, Aciklama, Pax, Crt_User, Crt_Date, Magaza, EntBaslikId, KatilanPax, Shop)
VALUES (9001, :D20260510, 'R002', 'PAM', 'ALN', :D20260514, 1, 'O001', 'MAGAZA', 'M001', 'ALSVRS', 'N', 'HALI', 'Öğle yemeğinden önce halı gösterisi', 24, 'OPERASYON', :D20260512, 'M001', 501, 22, 0)
INSERT INTO UrunTurEntg (RecID, GelisTarihi, Grup5, Tur, Bolge, TurCikisTarih, Gun, Otel, EsnafTipi, EsnafKodu, EsnafHizmeti, Kilit, MagazaTipi, Aciklama, Pax, Crt_User, Crt_Date, Magaza, EntBaslikId, KatilanPax, Shop)
VALUES (9002, :D20260510, 'R002', 'PAM', 'ALN', :D20260514, 1, 'O001', 'MAGAZA', 'M002', 'ALSVRS', 'N', 'DERI', 'Dönüşte deri mağazası', 24, 'OPERASYON', :D20260512, 'M002', 501, 21, 0)
INSERT INTO UrunTurEntg (RecID, GelisTarihi, Grup5, Tur, Bolge, TurCikisTarih, Gun, Otel, EsnafTipi, EsnafKodu, EsnafHizmeti, Kilit, MagazaTipi, Aciklama, Pax, Crt_User, Crt_Date, Magaza, EntBaslikId, KatilanPax, Shop)
VALUES (9003, :D20260509, 'R003', 'KAP', 'SID', :D20260513, 1, 'O002', 'MAGAZA', 'M005', 'ALSVRS', 'N', 'ONIKS', 'Avanos oniks atölyesi', 18, 'OPERASYON', :D20260511, 'M005', 502, 18, 0)
INSERT INTO UrunTurEntg (RecID, GelisTarihi, Grup5, Tur, Bolge, TurCikisTarih, Gun, Otel, EsnafTipi, EsnafKodu, EsnafHizmeti, Kilit, MagazaTipi, Aciklama, Pax, Crt_User, Crt_Date, Magaza, EntBaslikId, KatilanPax, Shop)
VALUES (9004, :D20260509, 'R003', 'KAP', 'SID', :D20260513, 2, 'O002', 'OTEL', 'GRM01', 'KONAK', 'N', NULL, 'Göreme mağara otelinde konaklama', 18, 'OPERASYON', :D20260511, NULL, 502, 18, 0)
INSERT INTO UrunTurEntg (RecID, GelisTarihi, Grup5, Tur, Bolge, TurCikisTarih, Gun, Otel, EsnafTipi, EsnafKodu, EsnafHizmeti, Kilit, MagazaTipi, Aciklama, Pax, Crt_User, Crt_Date, Magaza, EntBaslikId, KatilanPax, Shop)
VALUES (9005, :D20260509, 'R003', 'KAP', 'SID', :D20260513, 3, 'O002', 'MAGAZA', 'M006', 'ALSVRS', 'N', 'CINI', 'Dönüş yolunda çini atölyesi', 18, 'OPERASYON', :D20260511, 'M006', 502, 17, 0)
GO

-- Tours, regions and tour operators of the back office, their participants, tour headers and vehicles, for
-- the back-office lookups, the back-office tour list and the transfer of definitions. Tour EFS, region MRM
-- and operator ALPN are not in the shop database: taking tour EFS from the back office offers to copy them.
-- Tour BLN is a product package.
INSERT INTO Tur (Kodu, Adi, DeparYeri, SureGun, GunKatSayi, TurKate, TurPaket) VALUES ('PAM', 'Pamukkale - Hierapolis (Tavlon)', 'Alanya', 1, 1, 'KULTUR', 'N')
INSERT INTO Tur (Kodu, Adi, DeparYeri, SureGun, GunKatSayi, TurKate, TurPaket) VALUES ('KAP', 'Kapadokya 3 Gün (Tavlon)', 'Side', 3, 2.5, 'KULTUR', 'N')
INSERT INTO Tur (Kodu, Adi, DeparYeri, USDHesap, ACocYas1, ACocYas2, ACocYuzde, SureGun, GunKatSayi, OprGDSira, TurKate, FiyKate, TurPaket) VALUES ('EFS', 'Efes - Meryem Ana Evi', 'Marmaris', '320.01.002', 3, 11, 50, 2, 1.5, 'A', 'KULTUR', 'STANDART', 'N')
INSERT INTO Tur (Kodu, Adi, DeparYeri, SureGun, TurPaket) VALUES ('BLN', 'Balon ve Kapadokya Paketi', 'Side', 2, 'Y')
INSERT INTO Bolge (Kod, AdI) VALUES ('ALN', 'Alanya')
INSERT INTO Bolge (Kod, AdI) VALUES ('SID', 'Side-Manavgat')
INSERT INTO Bolge (Kod, AdI) VALUES ('MRM', 'Marmaris-İçmeler')
INSERT INTO TurOp (Kodu, Adi) VALUES ('SUNW', 'Sunwave Reisen')
INSERT INTO TurOp (Kodu, Adi) VALUES ('NORD', 'Nordreisen Tours')
INSERT INTO TurOp (Kodu, Adi) VALUES ('ALPN', 'Alpin Ferienreisen')
GO

INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp, Yet, Coc, Beb, KatilanYet, KatilanCoc, KatilanBeb, Geldi) VALUES ('PAM', :D20260514, 'ALN', 'SUNW', 14, 2, 1, 13, 2, 1, 'Y')
INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp, Yet, Coc, Beb, KatilanYet, KatilanCoc, KatilanBeb, Geldi) VALUES ('PAM', :D20260514, 'ALN', 'NORD', 8, 0, 0, 7, 0, 0, 'Y')
INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp, Yet, Coc, Beb, KatilanYet, KatilanCoc, KatilanBeb, Geldi) VALUES ('PAM', :D20260521, 'ALN', 'SUNW', 10, 1, 0, 0, 0, 0, 'N')
INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp, Yet, Coc, Beb, KatilanYet, KatilanCoc, KatilanBeb, Geldi) VALUES ('KAP', :D20260513, 'SID', 'NORD', 16, 2, 0, 16, 2, 0, 'Y')
INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp, Yet, Coc, Beb, KatilanYet, KatilanCoc, KatilanBeb, Geldi) VALUES ('EFS', :D20260516, 'MRM', 'ALPN', 20, 4, 1, 19, 4, 1, 'Y')
INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp, Yet, Coc, Beb, KatilanYet, KatilanCoc, KatilanBeb, Geldi) VALUES ('EFS', :D20260516, 'MRM', 'SUNW', 6, 0, 0, 6, 0, 0, 'Y')
INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp, Yet, Coc, Beb, KatilanYet, KatilanCoc, KatilanBeb, Geldi) VALUES ('EFS', :D20260516, 'ALN', 'SUNW', 5, 0, 0, 5, 0, 0, 'Y')
INSERT INTO turkisi (Tur, Tarih, Bolge, TurOp, Yet, Coc, Beb, KatilanYet, KatilanCoc, KatilanBeb, Geldi) VALUES ('BLN', :D20260515, 'SID', 'NORD', 4, 0, 0, 4, 0, 0, 'Y')
GO

INSERT INTO TurBas (Tur, Bolge, Tarih, Kilit) VALUES ('PAM', 'ALN', :D20260514, 'Y')
INSERT INTO TurBas (Tur, Bolge, Tarih, Kilit) VALUES ('PAM', 'ALN', :D20260521, 'N')
INSERT INTO TurBas (Tur, Bolge, Tarih, Kilit) VALUES ('KAP', 'SID', :D20260513, 'Y')
INSERT INTO TurBas (Tur, Bolge, Tarih, Kilit) VALUES ('EFS', 'MRM', :D20260516, 'N')
INSERT INTO TurBas (Tur, Bolge, Tarih, Kilit) VALUES ('EFS', 'ALN', :D20260516, 'N')
INSERT INTO TurBas (Tur, Bolge, Tarih, Kilit) VALUES ('BLN', 'SID', :D20260515, 'N')
INSERT INTO TurArac (Tur, Bolge, Tarih, Arac, Rehber) VALUES ('PAM', 'ALN', :D20260514, '07 ABC 101', 'R002')
INSERT INTO TurArac (Tur, Bolge, Tarih, Arac, Rehber) VALUES ('KAP', 'SID', :D20260513, '07 KPD 303', 'R003')
INSERT INTO TurArac (Tur, Bolge, Tarih, Arac, Rehber) VALUES ('EFS', 'MRM', :D20260516, '48 EFS 016', 'R001')
INSERT INTO TurArac (Tur, Bolge, Tarih, Arac, Rehber) VALUES ('BLN', 'SID', :D20260515, '07 BLN 015', 'R003')
GO
