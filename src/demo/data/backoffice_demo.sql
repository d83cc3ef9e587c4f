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
