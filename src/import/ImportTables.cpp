#include "import/ImportTables.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"

namespace import {

namespace {

const QString kCreateXGen = QStringLiteral(" CREATE TABLE [dbo].[xGen](          [ID] [int] NULL  ) ON [PRIMARY] ");
const QString kResetXGen = QStringLiteral("update xgen set id = 0");

} // namespace

const QStringList& importTableStatements()
{
    static const QStringList statements = {
        QStringLiteral(" CREATE TABLE [dbo].[xFile](          [ID] [int] IDENTITY(1,1) NOT NULL,          [FileName] [varchar](200) NULL,          [md5] [varchar](50) NULL,          [username] [varchar](50) NULL,          [crt_date] [datetime] NULL,   CONSTRAINT [PK_xFile] PRIMARY KEY CLUSTERED  (          [ID] ASC  )WITH (PAD_INDEX  = OFF, STATISTICS_NORECOMPUTE  = OFF, IGNORE_DUP_KEY = OFF, ALLOW_ROW_LOCKS  = ON, ALLOW_PAGE_LOCKS  = ON) ON [PRIMARY]  ) ON [PRIMARY] "),
        // The lookups of the import: a file or header by its digest, a cross-reference by kind and file value,
        // the rows of a part (those of one tour and operator for each tour group of the save).
        QStringLiteral("CREATE INDEX IX_xFile_md5 ON xFile (md5)"),
        kCreateXGen,
        QStringLiteral(" CREATE TABLE [dbo].[xMatch](          [ID] [int] IDENTITY(1,1) NOT NULL,          [Type] [varchar](10) NULL,          [FileValue] [varchar](100) NULL,          [SHPValue] [varchar](10) NULL,          [crt_date] [datetime] NULL,          [crt_user] [varchar](10) NULL,   CONSTRAINT [PK_xMatch] PRIMARY KEY CLUSTERED  (          [ID] ASC  )WITH (PAD_INDEX  = OFF, STATISTICS_NORECOMPUTE  = OFF, IGNORE_DUP_KEY = OFF, ALLOW_ROW_LOCKS  = ON, ALLOW_PAGE_LOCKS  = ON) ON [PRIMARY]  ) ON [PRIMARY] "),
        QStringLiteral("CREATE INDEX IX_xMatch_Type_FileValue ON xMatch ([Type], FileValue)"),
        QStringLiteral(" CREATE TABLE [dbo].[xImport](          [ID] [int] IDENTITY(1,1) NOT NULL,          [PartNumber] [int] NULL,          [FileId] [int] NULL,          [Bolge] [varchar](100) NULL,          [BolgeSHP] [varchar](10) NULL,          [Tarih] [datetime] NULL,          [Rehber] [varchar](100) NULL,          [RehberSHP] [varchar](10) NULL,          [TurAdi] [varchar](200) NULL,          [TurAdiSHP] [varchar](10) NULL,          [TurOp] [varchar](100) NULL,          [TurOpSHP] [varchar](10) NULL,          [Yet] [int] NULL,          [Coc] [int] NULL,          [Beb] [int] NULL,          [Magaza] [varchar](100) NULL,          [MagazaSHP] [varchar](10) NULL,          [SendShop] [varchar](1) NULL,          [crt_date] [datetime] NULL,          [crt_name] [varchar](10) NULL,   CONSTRAINT [PK_xImport] PRIMARY KEY CLUSTERED  (          [ID] ASC  )WITH (PAD_INDEX  = OFF, STATISTICS_NORECOMPUTE  = OFF, IGNORE_DUP_KEY = OFF, ALLOW_ROW_LOCKS  = ON, ALLOW_PAGE_LOCKS  = ON) ON [PRIMARY]  ) ON [PRIMARY] "),
        QStringLiteral("CREATE INDEX IX_xImport_PartTourOperator ON xImport (PartNumber, TurAdiSHP, TurOpSHP)"),
        QStringLiteral("Alter Table xImport Add ServisTarihi DateTime null"),
        QStringLiteral("Alter Table xImport Add KatilanPax integer null"),
        QStringLiteral("Alter Table xImport Add GelisTarihi DateTime null"),
        QStringLiteral("Alter Table xImport Add AnaUrun varchar(6) null"),
        QStringLiteral("Alter Table xImport Add TurRezSira int null"),
        QStringLiteral("Alter Table xImport Add ShpMusTipKodu Varchar(6)"),
        QStringLiteral("Alter Table xImport Add UrunTurEntBaslik_Id int null"),
        QStringLiteral("Alter Table xImport Add UrunTurEntRec_Id int null"),
        QStringLiteral("Alter Table ShpMag Add UrunTurEntBaslik_Id int null"),
        QStringLiteral("Alter Table ShpMag Add UrunTurEntRec_Id int null"),
    };
    return statements;
}

void EnsureImportTables(db::Query& scratch)
{
    for (const QString& statement : importTableStatements()) {
        try {
            scratch.close();
            scratch.setSql(statement);
            scratch.execute();
            if (statement == kCreateXGen) {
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
            // The usual failure: the table or column exists already. Each statement stands on its own.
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
