#include "import/ImportTables.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"

namespace import {

namespace {

const QString kCreateXGen = QStringLiteral(" CREATE TABLE [dbo].[xGen](          [ID] [int] NULL  ) ON [PRIMARY] ");
const QString kResetXGen = QStringLiteral("update xgen set id = 0");

// A test for the object a statement makes: one value, null while the object is missing.
QString tableMissing(const char* table)
{
    return QStringLiteral("select object_id('%1') X").arg(QLatin1String(table));
}

QString indexMissing(const char* table, const char* index)
{
    return QStringLiteral("select indexproperty(object_id('%1'), '%2', 'IndexID') X")
        .arg(QLatin1String(table), QLatin1String(index));
}

QString columnMissing(const char* table, const char* column)
{
    return QStringLiteral("select col_length('%1', '%2') X").arg(QLatin1String(table), QLatin1String(column));
}

} // namespace

const QVector<ImportTableStep>& importTableSteps()
{
    static const QVector<ImportTableStep> steps = {
        {tableMissing("xFile"),
         QStringLiteral(" CREATE TABLE [dbo].[xFile](          [ID] [int] IDENTITY(1,1) NOT NULL,          [FileName] [varchar](200) NULL,          [md5] [varchar](50) NULL,          [username] [varchar](50) NULL,          [crt_date] [datetime] NULL,   CONSTRAINT [PK_xFile] PRIMARY KEY CLUSTERED  (          [ID] ASC  )WITH (PAD_INDEX  = OFF, STATISTICS_NORECOMPUTE  = OFF, IGNORE_DUP_KEY = OFF, ALLOW_ROW_LOCKS  = ON, ALLOW_PAGE_LOCKS  = ON) ON [PRIMARY]  ) ON [PRIMARY] ")},
        // The lookups of the import: a file or header by its digest, a cross-reference by kind and file value,
        // the rows of a part (those of one tour and operator for each tour group of the save).
        {indexMissing("xFile", "IX_xFile_md5"), QStringLiteral("CREATE INDEX IX_xFile_md5 ON xFile (md5)")},
        {tableMissing("xGen"), kCreateXGen},
        {tableMissing("xMatch"),
         QStringLiteral(" CREATE TABLE [dbo].[xMatch](          [ID] [int] IDENTITY(1,1) NOT NULL,          [Type] [varchar](10) NULL,          [FileValue] [varchar](100) NULL,          [SHPValue] [varchar](10) NULL,          [crt_date] [datetime] NULL,          [crt_user] [varchar](10) NULL,   CONSTRAINT [PK_xMatch] PRIMARY KEY CLUSTERED  (          [ID] ASC  )WITH (PAD_INDEX  = OFF, STATISTICS_NORECOMPUTE  = OFF, IGNORE_DUP_KEY = OFF, ALLOW_ROW_LOCKS  = ON, ALLOW_PAGE_LOCKS  = ON) ON [PRIMARY]  ) ON [PRIMARY] ")},
        {indexMissing("xMatch", "IX_xMatch_Type_FileValue"),
         QStringLiteral("CREATE INDEX IX_xMatch_Type_FileValue ON xMatch ([Type], FileValue)")},
        {tableMissing("xImport"),
         QStringLiteral(" CREATE TABLE [dbo].[xImport](          [ID] [int] IDENTITY(1,1) NOT NULL,          [PartNumber] [int] NULL,          [FileId] [int] NULL,          [Bolge] [varchar](100) NULL,          [BolgeSHP] [varchar](10) NULL,          [Tarih] [datetime] NULL,          [Rehber] [varchar](100) NULL,          [RehberSHP] [varchar](10) NULL,          [TurAdi] [varchar](200) NULL,          [TurAdiSHP] [varchar](10) NULL,          [TurOp] [varchar](100) NULL,          [TurOpSHP] [varchar](10) NULL,          [Yet] [int] NULL,          [Coc] [int] NULL,          [Beb] [int] NULL,          [Magaza] [varchar](100) NULL,          [MagazaSHP] [varchar](10) NULL,          [SendShop] [varchar](1) NULL,          [crt_date] [datetime] NULL,          [crt_name] [varchar](10) NULL,   CONSTRAINT [PK_xImport] PRIMARY KEY CLUSTERED  (          [ID] ASC  )WITH (PAD_INDEX  = OFF, STATISTICS_NORECOMPUTE  = OFF, IGNORE_DUP_KEY = OFF, ALLOW_ROW_LOCKS  = ON, ALLOW_PAGE_LOCKS  = ON) ON [PRIMARY]  ) ON [PRIMARY] ")},
        {indexMissing("xImport", "IX_xImport_PartTourOperator"),
         QStringLiteral("CREATE INDEX IX_xImport_PartTourOperator ON xImport (PartNumber, TurAdiSHP, TurOpSHP)")},
        {columnMissing("xImport", "ServisTarihi"), QStringLiteral("Alter Table xImport Add ServisTarihi DateTime null")},
        {columnMissing("xImport", "KatilanPax"), QStringLiteral("Alter Table xImport Add KatilanPax integer null")},
        {columnMissing("xImport", "GelisTarihi"), QStringLiteral("Alter Table xImport Add GelisTarihi DateTime null")},
        {columnMissing("xImport", "AnaUrun"), QStringLiteral("Alter Table xImport Add AnaUrun varchar(6) null")},
        {columnMissing("xImport", "TurRezSira"), QStringLiteral("Alter Table xImport Add TurRezSira int null")},
        {columnMissing("xImport", "ShpMusTipKodu"), QStringLiteral("Alter Table xImport Add ShpMusTipKodu Varchar(6)")},
        {columnMissing("xImport", "UrunTurEntBaslik_Id"),
         QStringLiteral("Alter Table xImport Add UrunTurEntBaslik_Id int null")},
        {columnMissing("xImport", "UrunTurEntRec_Id"), QStringLiteral("Alter Table xImport Add UrunTurEntRec_Id int null")},
        {columnMissing("ShpMag", "UrunTurEntBaslik_Id"), QStringLiteral("Alter Table ShpMag Add UrunTurEntBaslik_Id int null")},
        {columnMissing("ShpMag", "UrunTurEntRec_Id"), QStringLiteral("Alter Table ShpMag Add UrunTurEntRec_Id int null")},
        // The departures whose pax the save counted in a tour group's header, by the tour lines that brought them.
        {tableMissing("ShpBasKalkis"),
         QStringLiteral("CREATE TABLE ShpBasKalkis (Tur varchar(6) NOT NULL, Tarih datetime NOT NULL, Bolge varchar(3) "
                        "NOT NULL, Operator varchar(6) NOT NULL, MusTipi varchar(6) NOT NULL, UrunTurEntRec_Id int NOT "
                        "NULL, Rehber varchar(6) NULL, TavTarih datetime NULL, CONSTRAINT PK_ShpBasKalkis PRIMARY KEY "
                        "CLUSTERED (Tur, Tarih, Bolge, Operator, MusTipi, UrunTurEntRec_Id))")},
    };
    return steps;
}

namespace {

// Whether the step's object is missing; a test that cannot run leaves it to the statement.
bool objectMissing(db::Query& scratch, const ImportTableStep& step)
{
    try {
        scratch.close();
        scratch.setSql(step.missingTest);
        scratch.open();
        const bool missing = scratch.isNull(QStringLiteral("X"));
        scratch.close();
        return missing;
    } catch (const db::DbError& e) {
        scratch.close();
        if (db::isStorageFault(e))
            throw;
        return true;
    }
}

} // namespace

void EnsureImportTables(db::Query& scratch)
{
    for (const ImportTableStep& step : importTableSteps()) {
        if (!objectMissing(scratch, step))
            continue;
        try {
            scratch.close();
            scratch.setSql(step.statement);
            scratch.execute();
            if (step.statement == kCreateXGen) {
                scratch.close();
                scratch.setSql(kResetXGen);
                scratch.execute();
            }
        } catch (const db::DbError& e) {
            // A full disk or a damaged file would fail every statement after this one, and the import later
            // with a missing table: it is told now, naming the file.
            if (db::isStorageFault(e)) {
                scratch.close();
                throw;
            }
        } catch (...) {
            // Another program made the object meanwhile, or the server refuses the change: each step stands on
            // its own.
        }
    }
    scratch.close();
}

QString partNumberCounterSql()
{
    return QStringLiteral(
        "if (select count(*) from xGen) <= 0 \n"
        "begin\n"
        "  INSERT INTO xGen(ID)VALUES(0)\n"
        "  update xGen set ID = isnull(ID,0) + 1 output inserted.*\n"
        "end  \n"
        "else     \n"
        "  update xGen set ID = isnull(ID,0) + 1 output inserted.*");
}

int drawPartNumber(db::Query& qryGen)
{
    qryGen.close();
    qryGen.setSql(partNumberCounterSql());
    qryGen.open();
    const int id = qryGen.asInt(QStringLiteral("ID"));
    qryGen.close();
    return id;
}

} // namespace import
