-- Back-office database: the batches handed to the import (ShopEnt, UrunTurEntg)
-- and the tours, participants, reservations and rights that the tour reservation
-- dialogs and transfers read.
--
-- T-SQL as SQL Server holds the tables; the embedded engine applies the same text
-- through its T-SQL translator when it creates a new database file.
-- The import tables (xFile, xGen, xMatch, xImport) live in the shop database and
-- the program creates them itself; none of them is here.
-- The program writes only two things here: UrunTurEntg.Shop = 1 and the deletion of
-- a batch's ShopEnt rows.

-- Batches: one row per batch header of a SectionId.
CREATE TABLE ShopEnt (
    SectionId int NULL,
    UrunTurEntBaslikId int NULL,
    AnaUrun varchar(6) NULL,
    TurKisiSira int NULL
)
GO

-- Tour lines of a batch header (EntBaslikId). ServisTarihi is no column: the
-- import computes it as TurCikisTarih + (Gun - 1).
CREATE TABLE UrunTurEntg (
    RecID int NOT NULL,
    GelisTarihi datetime NULL,
    Grup5 varchar(6) NULL,
    Tur varchar(6) NULL,
    Bolge varchar(3) NULL,
    TurCikisTarih datetime NULL,
    Gun int NULL,
    Otel varchar(15) NULL,
    EsnafTipi varchar(10) NULL,
    EsnafKodu varchar(6) NULL,
    EsnafHizmeti varchar(6) NULL,
    Kilit varchar(1) NULL,
    MagazaTipi varchar(10) NULL,
    Aciklama varchar(500) NULL,
    Pax int NULL,
    Crt_User varchar(20) NULL,
    Crt_Date datetime NULL,
    Chg_User varchar(20) NULL,
    Chg_Date datetime NULL,
    Magaza varchar(6) NULL,
    EntBaslikId int NULL,
    KatilanPax int NULL,
    Shop int NULL,
    CONSTRAINT PK_UrunTurEntg PRIMARY KEY CLUSTERED (RecID)
)
GO

-- The import reads a batch's lines header by header.
CREATE INDEX IX_UrunTurEntg_EntBaslikId ON UrunTurEntg (EntBaslikId)
GO

-- Tour participants.
CREATE TABLE turkisi (
    Tur varchar(6) NULL,
    Tarih datetime NULL,
    Bolge varchar(3) NULL,
    TurOp varchar(6) NULL,
    Yet int NULL,
    Coc int NULL,
    Beb int NULL,
    KatilanYet int NULL,
    KatilanCoc int NULL,
    KatilanBeb int NULL,
    Geldi varchar(1) NULL
)
GO

CREATE INDEX IX_turkisi_Tur ON turkisi (Tur, Bolge, Tarih)
GO

-- Tour headers.
CREATE TABLE TurBas (
    Tur varchar(6) NULL,
    Bolge varchar(3) NULL,
    Tarih datetime NULL,
    Kilit varchar(1) NULL
)
GO

-- Vehicles of a tour header, with their guides.
CREATE TABLE TurArac (
    Tur varchar(6) NULL,
    Bolge varchar(3) NULL,
    Tarih datetime NULL,
    Arac varchar(10) NULL,
    Rehber varchar(6) NULL
)
GO

-- Tours: the columns of the shop's Tur (the transfer copies them) and three more.
CREATE TABLE Tur (
    Kodu varchar(6) NOT NULL,
    Adi varchar(60) NULL,
    DeparYeri varchar(15) NULL,
    Aciklama1 varchar(80) NULL,
    Aciklama2 varchar(80) NULL,
    TRLHesap varchar(20) NULL,
    ATSHesap varchar(20) NULL,
    DEMHEsap varchar(20) NULL,
    FRFHesap varchar(20) NULL,
    BEFHesap varchar(20) NULL,
    USDHesap varchar(20) NULL,
    CHFHesap varchar(20) NULL,
    ITLHesap varchar(20) NULL,
    NLGHesap varchar(20) NULL,
    SEKHesap varchar(20) NULL,
    GBPHesap varchar(20) NULL,
    DKKHesap varchar(20) NULL,
    ESPHesap varchar(20) NULL,
    NOKHesap varchar(20) NULL,
    AUDHesap varchar(20) NULL,
    CADHesap varchar(20) NULL,
    FMKHesap varchar(20) NULL,
    JPYHesap varchar(20) NULL,
    ABebYas1 smallint NULL,
    ABebYas2 smallint NULL,
    ABebYuzde smallint NULL,
    SBebYas1 smallint NULL,
    SBebYas2 smallint NULL,
    SBebYuzde smallint NULL,
    ACocYas1 smallint NULL,
    ACocYas2 smallint NULL,
    ACocYuzde smallint NULL,
    SCocYas1 smallint NULL,
    SCocYas2 smallint NULL,
    SCocYuzde smallint NULL,
    SureGun smallint NULL,
    GunKatSayi float NULL,
    OprGDSira varchar(1) NULL,
    OrtKm smallint NULL,
    TurKate varchar(15) NULL,
    FiyKate varchar(15) NULL,
    BankNo smallint NULL,
    Kurtipi smallint NULL,
    TurPaket varchar(1) NULL,
    CONSTRAINT PK_Tur PRIMARY KEY CLUSTERED (Kodu)
)
GO

CREATE TABLE Bolge (
    Kod varchar(3) NOT NULL,
    AdI varchar(30) NULL,
    CONSTRAINT PK_Bolge PRIMARY KEY CLUSTERED (Kod)
)
GO

CREATE TABLE TurOp (
    Kodu varchar(6) NOT NULL,
    Adi varchar(35) NULL,
    CONSTRAINT PK_TurOp PRIMARY KEY CLUSTERED (Kodu)
)
GO

-- Reservation customers (M) and their hotel reservations (R), in four kinds:
-- reservations, product reservations, and the cancelled ones of each (suffix 2).
-- The customer list names Unvan, Adi, GirisTarihi and CikisTarihi without a table,
-- so each lives in only one of M and R: Unvan and Adi in M, the stay dates in R.
-- MusteriOpr* link a customer (MusNo) to its reservations (RezSira = R.Sira).
CREATE TABLE Musteri (
    MusNo int NULL,
    Turop varchar(6) NULL,
    Voucher varchar(8) NULL,
    MusTakipNo varchar(8) NULL,
    Unvan varchar(3) NULL,
    Adi varchar(25) NULL,
    Grup1 varchar(6) NULL,
    Grup2 varchar(4) NULL,
    Grup3 varchar(3) NULL,
    Grup4 varchar(2) NULL,
    Grup5 varchar(2) NULL,
    SubVoucher varchar(8) NULL
)
GO

CREATE TABLE Musteri2 (
    MusNo int NULL,
    Turop varchar(6) NULL,
    Voucher varchar(8) NULL,
    MusTakipNo varchar(8) NULL,
    Unvan varchar(3) NULL,
    Adi varchar(25) NULL,
    Grup1 varchar(6) NULL,
    Grup2 varchar(4) NULL,
    Grup3 varchar(3) NULL,
    Grup4 varchar(2) NULL,
    Grup5 varchar(2) NULL,
    SubVoucher varchar(8) NULL
)
GO

CREATE TABLE MusteriUrun (
    MusNo int NULL,
    Turop varchar(6) NULL,
    Voucher varchar(8) NULL,
    MusTakipNo varchar(8) NULL,
    Unvan varchar(3) NULL,
    Adi varchar(25) NULL,
    Grup1 varchar(6) NULL,
    Grup2 varchar(4) NULL,
    Grup3 varchar(3) NULL,
    Grup4 varchar(2) NULL,
    Grup5 varchar(2) NULL,
    SubVoucher varchar(8) NULL
)
GO

CREATE TABLE MusteriUrun2 (
    MusNo int NULL,
    Turop varchar(6) NULL,
    Voucher varchar(8) NULL,
    MusTakipNo varchar(8) NULL,
    Unvan varchar(3) NULL,
    Adi varchar(25) NULL,
    Grup1 varchar(6) NULL,
    Grup2 varchar(4) NULL,
    Grup3 varchar(3) NULL,
    Grup4 varchar(2) NULL,
    Grup5 varchar(2) NULL,
    SubVoucher varchar(8) NULL
)
GO

CREATE TABLE RezOtel (
    Turop varchar(6) NULL,
    Voucher varchar(8) NULL,
    Sira int NULL,
    Otel varchar(6) NULL,
    OdaNo varchar(4) NULL,
    ConfNo varchar(8) NULL,
    Bolge varchar(3) NULL,
    GirisTarihi datetime NULL,
    CikisTarihi datetime NULL
)
GO

CREATE TABLE RezOtel2 (
    Turop varchar(6) NULL,
    Voucher varchar(8) NULL,
    Sira int NULL,
    Otel varchar(6) NULL,
    OdaNo varchar(4) NULL,
    ConfNo varchar(8) NULL,
    Bolge varchar(3) NULL,
    GirisTarihi datetime NULL,
    CikisTarihi datetime NULL
)
GO

CREATE TABLE RezOtelUrun (
    Turop varchar(6) NULL,
    Voucher varchar(8) NULL,
    Sira int NULL,
    Otel varchar(6) NULL,
    OdaNo varchar(4) NULL,
    ConfNo varchar(8) NULL,
    Bolge varchar(3) NULL,
    GirisTarihi datetime NULL,
    CikisTarihi datetime NULL
)
GO

CREATE TABLE RezOtelUrun2 (
    Turop varchar(6) NULL,
    Voucher varchar(8) NULL,
    Sira int NULL,
    Otel varchar(6) NULL,
    OdaNo varchar(4) NULL,
    ConfNo varchar(8) NULL,
    Bolge varchar(3) NULL,
    GirisTarihi datetime NULL,
    CikisTarihi datetime NULL
)
GO

CREATE TABLE MusteriOpr (
    MusNo int NULL,
    RezSira int NULL
)
GO

CREATE TABLE MusteriOpr2 (
    MusNo int NULL,
    RezSira int NULL
)
GO

CREATE TABLE MusteriUrunOpr (
    MusNo int NULL,
    RezSira int NULL
)
GO

CREATE TABLE MusteriUrunOpr2 (
    MusNo int NULL,
    RezSira int NULL
)
GO

-- Rights of a user. Turop and Bolge hold a code, or a group name
-- (UserYetkiTuropGrp.Adi, UserYetkiBolgeGrp.Adi) on rows with YetkiGrubu 'Y'.
CREATE TABLE UserYetkiTurop (
    KulKod varchar(20) NULL,
    Turop varchar(6) NULL,
    YetkiGrubu varchar(1) NULL
)
GO

CREATE TABLE UserYetkiTuropGrp (
    Adi varchar(6) NULL,
    Turop varchar(6) NULL
)
GO

CREATE TABLE UserYetkiBolge (
    KulKod varchar(20) NULL,
    Bolge varchar(6) NULL,
    YetkiGrubu varchar(1) NULL
)
GO

CREATE TABLE UserYetkiBolgeGrp (
    Adi varchar(6) NULL,
    Bolge varchar(3) NULL
)
GO
