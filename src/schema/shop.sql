-- Shop database (ZEVA_SHOP by default): the tour groups, their store visits, sales,
-- commission shares and collection rows, the store contracts, exchange rates,
-- parameters, code lists and the phone book.
--
-- T-SQL as SQL Server holds the tables; the embedded engine applies the same text
-- through its T-SQL translator when it creates a new database file.
-- The program creates its import tables (xFile, xGen, xMatch, xImport), the two
-- link columns of ShpMag (UrunTurEntBaslik_Id, UrunTurEntRec_Id) and the table of
-- the departures counted in the tour groups' headers (ShpBasKalkis) itself at start,
-- so they are not in this file.
-- Tour-group key of every tour-group table: Tur, Tarih, Bolge, Operator, MusTipi.

CREATE TABLE ShpBas (
    Tur varchar(6) NOT NULL,
    Tarih datetime NOT NULL,
    Bolge varchar(3) NOT NULL,
    Operator varchar(6) NOT NULL,
    MusTipi varchar(6) NOT NULL,
    Yet smallint NULL,
    Coc smallint NULL,
    Beb smallint NULL,
    ShpOk varchar(1) NULL,
    Kilit varchar(1) NULL,
    CrtDate datetime NULL,
    CrtUser varchar(8) NULL,
    ChgDate datetime NULL,
    ChgUser varchar(8) NULL,
    Mukerrer smallint NULL,
    CONSTRAINT PK_ShpBas PRIMARY KEY CLUSTERED (Tur, Tarih, Bolge, Operator, MusTipi)
)
GO

CREATE TABLE ShpMag (
    Tur varchar(6) NOT NULL,
    Tarih datetime NOT NULL,
    Bolge varchar(3) NOT NULL,
    Operator varchar(6) NOT NULL,
    MusTipi varchar(6) NOT NULL,
    Sira smallint NOT NULL,
    Magaza varchar(6) NULL,
    Rehber varchar(6) NULL,
    AyBas varchar(1) NULL,
    GirYet smallint NULL,
    GirCoc smallint NULL,
    GirBeb smallint NULL,
    GirMuk smallint NULL,
    AyBasPax smallint NULL,
    AyBasTut float NULL,
    AyBasDov varchar(3) NULL,
    GarHes varchar(1) NULL,
    GarHakKont float NULL,
    GarHakPP float NULL,
    GarHakDov varchar(3) NULL,
    KomTut float NULL,
    KomDov varchar(3) NULL,
    Aciklama varchar(50) NULL,
    Kilit varchar(1) NULL,
    CrtDate datetime NULL,
    CrtUser varchar(8) NULL,
    ChgDate datetime NULL,
    ChgUser varchar(8) NULL,
    ID int IDENTITY(1,1) NOT NULL,
    TavTur varchar(6) NULL,
    TavBolge varchar(3) NULL,
    TavTarih datetime NULL,
    TavGrup5 varchar(6) NULL,
    TavGelisTarihi datetime NULL,
    TavServisTarihi datetime NULL,
    TavKatilanPax int NULL,
    AnaUrun varchar(6) NULL,
    TurRezSira int NULL,
    CONSTRAINT PK_ShpMag PRIMARY KEY CLUSTERED (ID),
    CONSTRAINT UQ_ShpMag_Sira UNIQUE (Tur, Tarih, Bolge, Operator, MusTipi, Sira)
)
GO

CREATE TABLE ShpSat (
    Tur varchar(6) NOT NULL,
    Tarih datetime NOT NULL,
    Bolge varchar(3) NOT NULL,
    Operator varchar(6) NOT NULL,
    MusTipi varchar(6) NOT NULL,
    MgzSira smallint NOT NULL,
    Sira smallint NOT NULL,
    Magaza varchar(6) NULL,
    Rehber varchar(6) NULL,
    BilSatReh varchar(6) NULL,
    DigerReh varchar(6) NULL,
    Sofor varchar(6) NULL,
    MalGrup varchar(15) NULL,
    CiroTut float NULL,
    CiroDov varchar(3) NULL,
    CiroiadeTut float NULL,
    IadeTar datetime NULL,
    KomTut float NULL,
    KomDov varchar(3) NULL,
    KrdTut float NULL,
    KrdDov varchar(3) NULL,
    KrdTarih datetime NULL,
    ThsTarih datetime NULL,
    KrdGoster varchar(1) NULL,
    ManuelKomisyon varchar(1) NULL,
    Otel varchar(6) NULL,
    Voucher varchar(8) NULL,
    MusAdi varchar(30) NULL,
    MusTurop varchar(6) NULL,
    ShpPax smallint NULL,
    ShpAdet smallint NULL,
    Aciklama varchar(50) NULL,
    Kilit varchar(1) NULL,
    CrtDate datetime NULL,
    CrtUser varchar(8) NULL,
    ChgDate datetime NULL,
    ChgUser varchar(8) NULL,
    ID int IDENTITY(1,1) NOT NULL,
    CONSTRAINT PK_ShpSat PRIMARY KEY CLUSTERED (ID),
    CONSTRAINT UQ_ShpSat_Sira UNIQUE (Tur, Tarih, Bolge, Operator, MusTipi, Sira)
)
GO

CREATE INDEX IX_ShpSat_MgzSira ON ShpSat (Tur, Tarih, Bolge, Operator, MusTipi, MgzSira)
GO

CREATE TABLE ShpSatKom (
    Tur varchar(6) NOT NULL,
    Tarih datetime NOT NULL,
    Bolge varchar(3) NOT NULL,
    Operator varchar(6) NOT NULL,
    MusTipi varchar(6) NOT NULL,
    ShpSira smallint NOT NULL,
    Sira smallint NOT NULL,
    KomAlan varchar(15) NULL,
    TahKomTut float NULL,
    HakKomTut float NULL,
    KomDov varchar(3) NULL,
    ShpSatID int NULL,
    CONSTRAINT UQ_ShpSatKom_Sira UNIQUE (Tur, Tarih, Bolge, Operator, MusTipi, Sira)
)
GO

CREATE INDEX IX_ShpSatKom_ShpSatID ON ShpSatKom (ShpSatID)
GO

CREATE INDEX IX_ShpSatKom_ShpSira ON ShpSatKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira)
GO

CREATE TABLE ShpIadKom (
    Tur varchar(6) NULL,
    Tarih datetime NULL,
    Bolge varchar(3) NULL,
    Operator varchar(6) NULL,
    MusTipi varchar(6) NULL,
    ShpSira smallint NULL,
    Sira smallint NULL,
    KomAlan varchar(15) NULL,
    TahKomTut float NULL,
    HakKomTut float NULL,
    KomDov varchar(3) NULL,
    ShpSatID int NULL,
    CONSTRAINT UQ_ShpIadKom_Sira UNIQUE (Tur, Tarih, Bolge, Operator, MusTipi, Sira)
)
GO

CREATE INDEX IX_ShpIadKom_ShpSatID ON ShpIadKom (ShpSatID)
GO

CREATE INDEX IX_ShpIadKom_ShpSira ON ShpIadKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira)
GO

CREATE TABLE ShpSatKrdKom (
    Tur varchar(6) NOT NULL,
    Tarih datetime NOT NULL,
    Bolge varchar(3) NOT NULL,
    Operator varchar(6) NOT NULL,
    MusTipi varchar(6) NOT NULL,
    ShpSira smallint NOT NULL,
    ThsTarih datetime NULL,
    KomAlan varchar(15) NULL,
    TahKomTut float NULL,
    HakKomTut float NULL,
    KomDov varchar(3) NULL,
    ShpSatID int NULL
)
GO

CREATE INDEX IX_ShpSatKrdKom_ShpSatID ON ShpSatKrdKom (ShpSatID)
GO

CREATE INDEX IX_ShpSatKrdKom_ShpSira ON ShpSatKrdKom (Tur, Tarih, Bolge, Operator, MusTipi, ShpSira)
GO

-- Several rows per store visit: no unique key.
CREATE TABLE SatisYokKom (
    Tur varchar(6) NOT NULL,
    Tarih datetime NOT NULL,
    Bolge varchar(3) NOT NULL,
    Operator varchar(6) NOT NULL,
    MusTipi varchar(6) NOT NULL,
    Magaza varchar(6) NULL,
    Rehber varchar(6) NULL,
    SezNo varchar(5) NULL,
    KomAlan varchar(15) NOT NULL,
    Nerden varchar(15) NULL,
    Oran float NULL,
    HakEdisTut float NULL,
    GirYet smallint NULL,
    GirCoc smallint NULL,
    GirBeb smallint NULL,
    Mukerrer smallint NULL,
    AyBasTut float NULL,
    AyBasDov varchar(3) NULL,
    GarHakKont float NULL,
    GarTutar float NULL,
    GarDov varchar(3) NULL,
    KomTut float NULL,
    KomDov varchar(3) NULL
)
GO

CREATE INDEX IX_SatisYokKom_Visit ON SatisYokKom (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber)
GO

-- A batch may store two visits with the same store and guide in one group,
-- so (key, Magaza, Rehber) is indexed, not unique.
CREATE TABLE OnOdeme (
    Tur varchar(6) NOT NULL,
    Tarih datetime NOT NULL,
    Bolge varchar(3) NOT NULL,
    Operator varchar(6) NOT NULL,
    MusTipi varchar(6) NOT NULL,
    Magaza varchar(6) NOT NULL,
    Rehber varchar(6) NOT NULL,
    OnOdeTut float NULL,
    OnOdeDov varchar(3) NULL,
    AyBasTut float NULL,
    AyBasDov varchar(3) NULL,
    KomTutar float NULL,
    KomDov varchar(3) NULL,
    OdeKalan float NULL
)
GO

CREATE INDEX IX_OnOdeme_Visit ON OnOdeme (Tur, Tarih, Bolge, Operator, MusTipi, Magaza, Rehber)
GO

-- Collection rows. No MusTipi here, and Tur is 8 wide.
CREATE TABLE tahsilat (
    ID int IDENTITY(1,1) NOT NULL,
    ShpSatId int NULL,
    MgzID int NULL,
    Islem char(1) NULL,
    IslemSekli char(1) NULL,
    Kod varchar(8) NULL,
    KodTuru char(1) NULL,
    KomisyonAlan varchar(15) NULL,
    Tarih datetime NULL,
    Tutar float NULL,
    Doviz varchar(3) NULL,
    CevTutar float NULL,
    CevDoviz varchar(3) NULL,
    Tur varchar(8) NULL,
    Operator varchar(6) NULL,
    Bolge varchar(3) NULL,
    Aciklama varchar(150) NULL,
    OdemeTuru char(1) NULL,
    KrediMi char(1) NULL,
    CrtUser varchar(8) NULL,
    ChgUser varchar(8) NULL,
    MakbuzNo varchar(10) NULL,
    TahsilatSekli char(1) NULL,
    Odeyen varchar(50) NULL,
    CONSTRAINT PK_tahsilat PRIMARY KEY CLUSTERED (ID)
)
GO

CREATE INDEX IX_tahsilat_MgzID ON tahsilat (MgzID)
GO

CREATE INDEX IX_tahsilat_ShpSatId ON tahsilat (ShpSatId)
GO

CREATE TABLE MagKont (
    Magaza varchar(6) NOT NULL,
    SezNo varchar(5) NOT NULL,
    BasTarih datetime NULL,
    BitTarih datetime NULL,
    Turop varchar(6) NULL,
    GarHak varchar(1) NULL,
    GarHakTut float NULL,
    GarHakDov varchar(3) NULL,
    AyBas varchar(1) NULL,
    AyBasUcr float NULL,
    AyBasDov varchar(3) NULL,
    NetSatHes varchar(1) NULL,
    iadeGarPP varchar(1) NULL,
    KontTar datetime NULL,
    AceYetkili varchar(30) NULL,
    MagYetkili varchar(30) NULL,
    ExtArac varchar(1) NULL,
    ExtYemek varchar(1) NULL,
    ExtTur varchar(1) NULL,
    Aciklama varchar(200) NULL,
    Kilit varchar(1) NULL,
    RecNo int NOT NULL,
    CrtDate datetime NULL,
    CrtUser varchar(8) NULL,
    ChgDate datetime NULL,
    ChgUser varchar(8) NULL
)
GO

CREATE INDEX IX_MagKont_Sezon ON MagKont (Magaza, SezNo)
GO

CREATE TABLE MagKontMal (
    Magaza varchar(6) NOT NULL,
    SezNo varchar(5) NOT NULL,
    Sira int NOT NULL,
    MusTipi varchar(6) NOT NULL,
    MalGrubu varchar(15) NOT NULL,
    CrtDate datetime NULL,
    CrtUser varchar(8) NULL,
    ChgDate datetime NULL,
    ChgUser varchar(8) NULL,
    CONSTRAINT UQ_MagKontMal_Sira UNIQUE (Magaza, SezNo, Sira)
)
GO

CREATE TABLE MagKontKom (
    Magaza varchar(6) NOT NULL,
    SezNo varchar(5) NOT NULL,
    MalSira int NOT NULL,
    KomAlan varchar(15) NOT NULL,
    Sira smallint NULL,
    KomKes varchar(1) NULL,
    Nerden varchar(15) NULL,
    Oran float NULL,
    GarFarkAlir varchar(1) NULL,
    Aciklama varchar(50) NULL,
    CrtDate datetime NULL,
    CrtUser varchar(8) NULL,
    ChgDate datetime NULL,
    ChgUser varchar(8) NULL
)
GO

CREATE INDEX IX_MagKontKom_MalSira ON MagKontKom (Magaza, SezNo, MalSira)
GO

-- Foot-in fee bands: baslangic..bitis entering adults pay AyBasUcr each.
CREATE TABLE MagKontAyBasti (
    magaza varchar(6) NULL,
    SezNo varchar(5) NULL,
    baslangic int NULL,
    bitis int NULL,
    AyBasUcr float NULL,
    AyBasDov varchar(3) NULL
)
GO

-- Receivers of a visit without sales; duplicate receivers are tolerated.
CREATE TABLE SatisYok (
    Magaza varchar(6) NOT NULL,
    SezNo varchar(5) NOT NULL,
    KomAlan varchar(15) NOT NULL,
    Nerden varchar(15) NULL,
    Oran float NULL,
    Aciklama varchar(8) NULL,
    OnOdeAlir varchar(1) NULL
)
GO

CREATE TABLE OnOdeKesTar (
    Magaza varchar(6) NULL,
    BasTarih datetime NULL,
    BitTarih datetime NULL,
    Tutar float NULL,
    Doviz varchar(3) NULL,
    AyBasDus varchar(1) NULL,
    KomsynDus varchar(1) NULL
)
GO

-- Exchange rates: four rates (DA_, DS_, EA_, ES_) for each currency.
CREATE TABLE Doviz (
    Tarih datetime NOT NULL,
    BankNo int NOT NULL,
    DA_DEM float NULL,
    DA_USD float NULL,
    DA_FRF float NULL,
    DA_GBP float NULL,
    DA_BEF float NULL,
    DA_ATS float NULL,
    DA_CHF float NULL,
    DA_ITL float NULL,
    DA_NLG float NULL,
    DA_SEK float NULL,
    DA_NOK float NULL,
    DA_AUD float NULL,
    DA_CAD float NULL,
    DA_DKK float NULL,
    DA_FIM float NULL,
    DA_JPY float NULL,
    DA_SAR float NULL,
    DA_ESP float NULL,
    DA_EUR float NULL,
    DS_DEM float NULL,
    DS_USD float NULL,
    DS_FRF float NULL,
    DS_GBP float NULL,
    DS_BEF float NULL,
    DS_ATS float NULL,
    DS_CHF float NULL,
    DS_ITL float NULL,
    DS_NLG float NULL,
    DS_SEK float NULL,
    DS_NOK float NULL,
    DS_AUD float NULL,
    DS_CAD float NULL,
    DS_DKK float NULL,
    DS_FIM float NULL,
    DS_JPY float NULL,
    DS_SAR float NULL,
    DS_ESP float NULL,
    DS_EUR float NULL,
    EA_DEM float NULL,
    EA_USD float NULL,
    EA_FRF float NULL,
    EA_GBP float NULL,
    EA_BEF float NULL,
    EA_ATS float NULL,
    EA_CHF float NULL,
    EA_ITL float NULL,
    EA_NLG float NULL,
    EA_SEK float NULL,
    EA_NOK float NULL,
    EA_AUD float NULL,
    EA_CAD float NULL,
    EA_DKK float NULL,
    EA_FIM float NULL,
    EA_JPY float NULL,
    EA_SAR float NULL,
    EA_ESP float NULL,
    EA_EUR float NULL,
    ES_DEM float NULL,
    ES_USD float NULL,
    ES_FRF float NULL,
    ES_GBP float NULL,
    ES_BEF float NULL,
    ES_ATS float NULL,
    ES_CHF float NULL,
    ES_ITL float NULL,
    ES_NLG float NULL,
    ES_SEK float NULL,
    ES_NOK float NULL,
    ES_AUD float NULL,
    ES_CAD float NULL,
    ES_DKK float NULL,
    ES_FIM float NULL,
    ES_JPY float NULL,
    ES_SAR float NULL,
    ES_ESP float NULL,
    ES_EUR float NULL
)
GO

CREATE INDEX IX_Doviz_BankNo_Tarih ON Doviz (BankNo, Tarih)
GO

CREATE TABLE DovCins (
    Doviz varchar(3) NOT NULL,
    [Text] varchar(25) NULL,
    CONSTRAINT PK_DovCins PRIMARY KEY CLUSTERED (Doviz)
)
GO

-- Company parameters; the first row is used. FirmaLogo and FirmaKase hold bitmaps:
-- image columns on the server, declared text here because the embedded engine's
-- translator takes text (SQLite keeps the stored bytes as they are).
CREATE TABLE ShopParam (
    FirmaLogo text NULL,
    FirmaKase text NULL,
    BaseCurr varchar(3) NULL,
    BankNo int NULL,
    KurTipi smallint NULL,
    NetSatHes varchar(1) NULL,
    TurBolOtel varchar(1) NULL
)
GO

CREATE TABLE sysparam (
    SrkKisa varchar(30) NULL
)
GO

-- Code lists.
CREATE TABLE Bolge (
    KOD varchar(3) NOT NULL,
    ADI varchar(30) NULL,
    CONSTRAINT PK_Bolge PRIMARY KEY CLUSTERED (KOD)
)
GO

CREATE TABLE TurOp (
    Kodu varchar(6) NOT NULL,
    Adi varchar(25) NULL,
    Doviz varchar(3) NULL,
    Grup varchar(1) NULL,
    BarNo smallint NULL,
    CONSTRAINT PK_TurOp PRIMARY KEY CLUSTERED (Kodu)
)
GO

CREATE TABLE ShopMusTip (
    Kodu varchar(6) NOT NULL,
    Tanimi varchar(30) NULL,
    CONSTRAINT PK_ShopMusTip PRIMARY KEY CLUSTERED (Kodu)
)
GO

CREATE TABLE Magaza (
    Kodu varchar(6) NOT NULL,
    Adi varchar(30) NULL,
    Bolge varchar(3) NULL,
    AltBolge varchar(3) NULL,
    CONSTRAINT PK_Magaza PRIMARY KEY CLUSTERED (Kodu)
)
GO

CREATE TABLE Rehber (
    Kodu varchar(6) NOT NULL,
    Adi varchar(25) NULL,
    RehTipi varchar(6) NULL,
    CONSTRAINT PK_Rehber PRIMARY KEY CLUSTERED (Kodu)
)
GO

CREATE TABLE RehTipi (
    Kod varchar(6) NOT NULL,
    Tanim varchar(25) NULL,
    CONSTRAINT PK_RehTipi PRIMARY KEY CLUSTERED (Kod)
)
GO

CREATE TABLE Sofor (
    Kodu varchar(6) NOT NULL,
    Adi varchar(30) NULL,
    CONSTRAINT PK_Sofor PRIMARY KEY CLUSTERED (Kodu)
)
GO

CREATE TABLE ShopMal (
    Kodu varchar(15) NOT NULL,
    Tanimi varchar(30) NULL,
    CONSTRAINT PK_ShopMal PRIMARY KEY CLUSTERED (Kodu)
)
GO

CREATE TABLE Otel (
    Otel varchar(6) NOT NULL,
    Adi varchar(30) NULL,
    Bolge varchar(3) NULL,
    TrfBolge varchar(3) NULL,
    CONSTRAINT PK_Otel PRIMARY KEY CLUSTERED (Otel)
)
GO

CREATE TABLE ShopKomAl (
    Kodu varchar(15) NOT NULL,
    Tanimi varchar(30) NULL,
    CONSTRAINT PK_ShopKomAl PRIMARY KEY CLUSTERED (Kodu)
)
GO

CREATE TABLE Tur (
    Kodu varchar(6) NOT NULL,
    Adi varchar(25) NULL,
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
    CONSTRAINT PK_Tur PRIMARY KEY CLUSTERED (Kodu)
)
GO

-- Groups are read with "select distinct Adi": a group has one row per member.
CREATE TABLE TurOpGrp (
    Adi varchar(6) NULL
)
GO

CREATE TABLE BolgeGrp (
    Adi varchar(6) NULL,
    Bolge varchar(3) NULL
)
GO

-- Region rights of a user. Bolge holds a region code, or a group name
-- (BolgeGrp.Adi) on rows with YetkiGrubu 'Y'.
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

-- Phone book; the name is the key. The program adds EMail itself to an older table that lacks it.
CREATE TABLE Phone (
    Adi varchar(25) NOT NULL,
    Yetkili varchar(25) NULL,
    Tel varchar(15) NULL,
    Fax varchar(15) NULL,
    Sehir varchar(15) NULL,
    Ulke varchar(15) NULL,
    EMail varchar(50) NULL,
    CONSTRAINT PK_Phone PRIMARY KEY CLUSTERED (Adi)
)
GO
