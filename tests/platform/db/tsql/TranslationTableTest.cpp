// One row per construct: the T-SQL the program writes and the SQLite text (or steps) it becomes.
#include "platform/db/tsql/Tsql.h"

#include <gtest/gtest.h>

namespace {

// One construct checked by GivesTheSqliteText: the T-SQL the program writes and the exact text
// describe() makes of its translation. The comparison is by characters, so blanks, line breaks and
// case all count: words taken from the input keep their case ("Select" stays "Select"), while
// words the translator adds are upper case ("LIMIT", "DECLARE", "RETURNING").
struct Row {
    // Used as the test name's suffix by the instantiation below, so it must be unique and a valid
    // gtest name.
    const char* name;
    // Written as the program writes it, with odd spacing, glued words, hints and trailing blanks,
    // since the translator must read those as they come: in NumberGluedToKeyword, "12update" is
    // the number 12 followed by a new statement.
    const char* tsql;
    // Several statements stand one per line. Each IF, ELSE and DECLARE is a step line of its own,
    // and the statements under an IF or ELSE are indented two spaces per level of nesting, as
    // DeclareSetSelectAssignAndNestedIf shows with an ELSE IF four spaces deep. A declared
    // variable's initial value becomes a separate SET line.
    const char* sqlite;   // describe() of the program: statements, one per line; IF/ELSE/DECLARE/SET steps
    // Defaults to true. Rows that set it false show the other output: no "COLLATE TR" after text
    // expressions or on created columns, a plain "||" where a column's type is unknown, and
    // Turkish_CI_AS becoming NOCASE instead of TR.
    bool turkishCollation = true;
};

// Lets gtest print a failing row by its name.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// The wrapping of a scalar sub-select that counts its rows (the server fails with error 512 on several).
#define SINGLE_ROW_BEGIN "WITH \"sub$rows\"(\"sub$value\") AS ("
// The wrapped sub-select becomes a common table expression, and every row of it carries the total
// row count from a window count(*). subquery_single_row receives that count in the WHERE clause,
// so a sub-select that gives two rows reaches the check with a count of 2 instead of quietly
// yielding its first row.
#define SINGLE_ROW_END                                                                                           \
    ") SELECT \"sub$value\" FROM (SELECT \"sub$value\", count(*) OVER () AS \"sub$count\" FROM \"sub$rows\") " \
    "WHERE subquery_single_row(\"sub$count\")"

// Sub-selects that cannot give more than one row stay unwrapped: an aggregate without GROUP BY
// ("select max(b) from u"), a TOP 1 turned into LIMIT 1, and "select 1" without FROM. TOP moves to
// a LIMIT at the end of its own select, after ORDER BY and inside the sub-select's parentheses. In
// a union, the select that has the TOP is wrapped as "SELECT * FROM (...)" so that its LIMIT does
// not apply to the whole union. "top (5)" keeps its parentheses as "LIMIT (5)", and OFFSET/FETCH
// becomes LIMIT 5 OFFSET 10.
const Row rows[] = {
    {"BracketedAndQuotedNames",
     "select xm.ID, xm.[Type], [Order], \"Ad Soyad\" from xMatch xm where xm.[Type] = N'Bölge'",
     "select xm.ID, xm.Type, \"Order\", \"Ad Soyad\" from xMatch xm where xm.Type = 'Bölge'"},
    {"HintAfterTable", "Select * From Tur with (NOLOCK)", "Select * From Tur"},
    {"HintAfterAliasWithoutBlanks", "Select ID from xFile f with(nolock)where f.md5 = 'x'",
     "Select ID from xFile f where f.md5 = 'x'"},
    {"HintsOldFormAndSeveralAndInJoins",
     "select t.a from t (nolock) join u with (rowlock, updlock) on t.a = u.a left outer join v WITH (NOLOCK) on v.a = t.a",
     "select t.a from t join u on t.a = u.a left outer join v on v.a = t.a"},
    {"TopBeforeTrailingComment",
     "select top 1 * from tahsilat with (nolock) -- where ShpSatId = :ID and KodTuru = :turu",
     "select * from tahsilat LIMIT 1 -- where ShpSatId = :ID and KodTuru = :turu"},
    {"TopAfterOrderBy", "Select Top 1 * From Doviz\nWhere BankNo = :BankNo and Tarih <= :Tarih\nOrder by Tarih Desc",
     "Select * From Doviz\nWhere BankNo = :BankNo and Tarih <= :Tarih\nOrder by Tarih Desc LIMIT 1"},
    {"TopInParentheses", "select top (5) a from t order by a", "select a from t order by a LIMIT (5)"},
    {"TopInExistsSubSelect", "select a from t where exists (Select Top 1 Rehber From ShpSat Where Rehber='x')",
     "select a from t where exists (Select Rehber From ShpSat Where Rehber='x' LIMIT 1)"},
    {"TopInOneSelectOfUnion", "select top 2 a from t union all select b from u order by 1",
     "SELECT * FROM (select a from t LIMIT 2) union all select b from u order by 1"},
    {"NestedTopAndNameEqualsSubSelect",
     "Select Tur,Rehber =(Select Top 1 Rehber From ShpSat Where Tur=ShpBas.Tur),isnull(Yet,0) + isnull(Coc,0) as Pax "
     "from ShpBas with (NOLOCK) ,Tur T with (NOLOCK)\nWhere Tur = T.Kodu",
     "Select Tur, (Select Rehber From ShpSat Where Tur=ShpBas.Tur LIMIT 1) AS Rehber,ifnull(Yet,0) + ifnull(Coc,0) as Pax "
     "from ShpBas ,Tur T\nWhere Tur = T.Kodu"},
    {"NameEqualsSubSelectBeforeFromWithoutBlank",
     "Select Tur,Arac = (Select Top 1 Arac From TurArac where Tur = Turbas.Tur )From TurBas with (NOLOCK)",
     "Select Tur, (Select Arac From TurArac where Tur = Turbas.Tur LIMIT 1 ) AS Arac From TurBas"},
    {"NameEqualsExpressionReadingOtherAliases", "select Sum(KatilanYet) as Yet, Toplam=(Sum(Yet+Coc+Beb)) from turkisi",
     "select Sum(KatilanYet) as Yet, (Sum((CASE WHEN typeof(Yet) = 'text' AND typeof(Coc) = 'text' AND typeof(Beb) = "
     "'text' THEN Yet || Coc || Beb ELSE Yet+Coc+Beb END) COLLATE TR)) AS Toplam from turkisi"},
    {"BracketAndStringAliasEquals", "select [Ad Soyad] = Adi, 'Kod' = Kodu from Rehber",
     "select Adi AS \"Ad Soyad\", Kodu AS Kod from Rehber"},
    {"PlusByOperandTypes",
     "select isnull(Yet,0) + 1, a + b, 'No ' + cast(Sira * 2 as varchar(10)), Unvan+'.'+M.Adi from t",
     "select ifnull(Yet,0) + 1, (CASE WHEN typeof(a) = 'text' AND typeof(b) = 'text' THEN a || b ELSE a + b END) "
     "COLLATE TR, ('No ' || substr(CAST(Sira * 2 AS TEXT), 1, 10)) COLLATE TR, (Unvan||'.'||M.Adi) COLLATE TR from t"},
    {"PlusWithTypedVariables", "declare @s varchar(5), @n int select @s + a, @n + a, a + 'x' + b from t",
     "DECLARE @s\nDECLARE @n\nselect (@s || a) COLLATE TR, @n + a, (a || 'x' || b) COLLATE TR from t"},
    {"TextPlusOverColumnsKeepsTheCollation",
     "select distinct Unvan + '.' + Adi, (Ad + ' ') + Soyad, 'x' + 'y' from t where Unvan + Adi = 'MrAli'",
     "select distinct (Unvan || '.' || Adi) COLLATE TR, (((Ad || ' ') COLLATE TR) || Soyad) COLLATE TR, 'x' || 'y' "
     "from t where (CASE WHEN typeof(Unvan) = 'text' AND typeof(Adi) = 'text' THEN Unvan || Adi ELSE Unvan + Adi END) "
     "COLLATE TR = 'MrAli'"},
    {"TextPlusCollationOff", "select a + 'x' from t", "select a || 'x' from t", false},
    {"TextFunctionsOverColumnsKeepTheCollation",
     "select * from MagKont where (Turop ='T' or isnull(Turop,'') ='' ) and isnull(Yet,0) = 0 and ltrim(Ad) = 'x'",
     "select * from MagKont where (Turop ='T' or ifnull(Turop,'') COLLATE TR ='' ) and ifnull(Yet,0) = 0 and ltrim(Ad) "
     "COLLATE TR = 'x'"},
    {"CollationOff", "select * from t where isnull(Turop,'') = ''", "select * from t where ifnull(Turop,'') = ''", false},
    {"FunctionsAndCasts",
     "select len(Adi), getdate(), convert(int, Kod), cast(Tutar as decimal(18,2)), substring(Ad, 1, 2), right(Ad, 2) from t",
     "select length(rtrim(Adi)), (julianday('now', 'localtime') - 2415018.5), CAST(Kod AS INTEGER), "
     "round(CAST(Tutar AS REAL), 2), substr(Ad, 1, 2) COLLATE TR, substr(Ad, max(length(Ad) - (2) + 1, 1)) COLLATE TR from t"},
    {"DatePlusNumberStaysAddition", "SELECT (TurCikisTarih + (Gun-1)) ServisTarihi,* from UrunTurEntg",
     "SELECT (TurCikisTarih + (Gun-1)) ServisTarihi,* from UrunTurEntg"},
    {"OutputInsertedOnInsert", "insert into t (a) output inserted.* values (1)",
     "insert into t (a) values (1) RETURNING *"},
    {"OutputInsertedColumnsOnUpdate", "update t set a = 2 output inserted.ID, inserted.a as NewA where b = 1",
     "update t set a = 2 where b = 1 RETURNING ID, a AS NewA"},
    {"OutputDeletedOnDelete", "delete from t output deleted.* where a = 1", "delete from t where a = 1 RETURNING *"},
    {"DeleteWithoutFrom", "delete xImport where PartNumber = 1", "delete FROM xImport where PartNumber = 1"},
    {"UpdateQualifiedSetColumn", "update t set t.a = 1, [b] = 'x' where a like 'x%' escape '\\'",
     "update t set a = 1, b = 'x' where a like 'x%' escape '\\'"},
    {"CreateTableIdentityClusteredKeyAndOptions",
     " CREATE TABLE [dbo].[xFile](          [ID] [int] IDENTITY(1,1) NOT NULL,          [FileName] [varchar](200) NULL,"
     "          [crt_date] [datetime] NULL,   CONSTRAINT [PK_xFile] PRIMARY KEY CLUSTERED  (          [ID] ASC  )WITH "
     "(PAD_INDEX  = OFF, STATISTICS_NORECOMPUTE  = OFF, IGNORE_DUP_KEY = OFF, ALLOW_ROW_LOCKS  = ON, ALLOW_PAGE_LOCKS  = "
     "ON) ON [PRIMARY]  ) ON [PRIMARY] ",
     "CREATE TABLE xFile (ID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, FileName varchar(200) COLLATE TR CONSTRAINT "
     "\"len$200$FileName\" CHECK (length(FileName) <= 200 OR length(rtrim(FileName, ' ')) <= 200) NULL, crt_date datetime NULL)"},
    {"CreateTableIdentityWithOtherKey",
     "create table T (ID int identity(1,1) not null, Kod varchar(6) not null, Ad nvarchar(max) null, Tutar float "
     "default 0, Tarih datetime, constraint PK_T primary key clustered (Kod, Tarih))",
     "CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, Kod varchar(6) COLLATE TR CONSTRAINT \"len$6$Kod\" "
     "CHECK (length(Kod) <= 6 OR length(rtrim(Kod, ' ')) <= 6) NOT NULL, Ad nvarchar COLLATE TR NULL, Tutar float DEFAULT (0), Tarih datetime NOT NULL, "
     "CONSTRAINT PK_T UNIQUE (Kod, Tarih))"},
    {"CreateTableKeyDefaultsAndTextTypes",
     "CREATE TABLE Doviz (BankNo smallint NOT NULL, Tarih datetime NOT NULL, Doviz char(3) NOT NULL, Kur money NULL, "
     "Kilit varchar(1) NULL DEFAULT ('N'), Aciklama text, CrtDate datetime DEFAULT (getdate()), CONSTRAINT PK_Doviz "
     "PRIMARY KEY (BankNo, Tarih, Doviz))",
     "CREATE TABLE Doviz (BankNo smallint NOT NULL, Tarih datetime NOT NULL, Doviz char(3) COLLATE TR CONSTRAINT "
     "\"len$3$Doviz\" CHECK (length(Doviz) <= 3 OR length(rtrim(Doviz, ' ')) <= 3) NOT NULL, Kur money NULL, Kilit varchar(1) COLLATE TR CONSTRAINT "
     "\"len$1$Kilit\" CHECK (length(Kilit) <= 1 OR length(rtrim(Kilit, ' ')) <= 1) NULL DEFAULT ('N'), Aciklama text COLLATE TR, CrtDate datetime DEFAULT "
     "((julianday('now', 'localtime') - 2415018.5)), CONSTRAINT PK_Doviz PRIMARY KEY (BankNo, Tarih, Doviz))"},
    {"CharacterColumnWithoutLengthHoldsOneCharacter", "create table F (Flag char, Note varchar(max))",
     "CREATE TABLE F (Flag char COLLATE TR CONSTRAINT \"len$1$Flag\" CHECK (length(Flag) <= 1 OR length(rtrim(Flag, ' ')) <= 1), Note varchar COLLATE TR)"},
    {"CreateTableWithoutCollation", "create table P (Adi varchar(5) primary key)",
     "CREATE TABLE P (Adi varchar(5) CONSTRAINT \"len$5$Adi\" CHECK (length(Adi) <= 5 OR length(rtrim(Adi, ' ')) <= 5) NOT NULL PRIMARY KEY)", false},
    {"AlterTableAdd", "Alter Table xImport Add ShpMusTipKodu Varchar(6)",
     "ALTER TABLE xImport ADD COLUMN ShpMusTipKodu varchar(6) COLLATE TR CONSTRAINT \"len$6$ShpMusTipKodu\" CHECK "
     "(length(ShpMusTipKodu) <= 6 OR length(rtrim(ShpMusTipKodu, ' ')) <= 6)"},
    {"AlterTableAddDateAndTwoColumns", "alter table t add ServisTarihi DateTime null, b varchar(3) not null default 'x'",
     "ALTER TABLE t ADD COLUMN ServisTarihi datetime NULL\nALTER TABLE t ADD COLUMN b varchar(3) COLLATE TR CONSTRAINT "
     "\"len$3$b\" CHECK (length(b) <= 3 OR length(rtrim(b, ' ')) <= 3) NOT NULL DEFAULT 'x'"},
    {"TempTableCreate", "create table #tmp (turop varchar(50), yet int, coc int, beb int ) ",
     "CREATE TEMP TABLE \"#tmp\" (turop varchar(50) COLLATE TR CONSTRAINT \"len$50$turop\" CHECK (length(turop) <= 50 OR length(rtrim(turop, ' ')) <= 50), "
     "yet int, coc int, beb int)"},
    {"TempTableUse", " insert into #tmp (turop, yet) values ( 'A''B' , 1 ) select turop from tempdb..#tmp",
     "insert into \"#tmp\" (turop, yet) values ( 'A''B' , 1 )\nselect turop from \"#tmp\""},
    {"ObjectIdOfTempTable", "if object_id('tempdb..#tmp') IS NOT NULL drop table #tmp ",
     "IF SELECT CASE WHEN (SELECT rowid FROM sqlite_temp_master WHERE type = 'table' AND name = '#tmp' COLLATE NOCASE) IS "
     "NOT NULL THEN 1 ELSE 0 END\n  DROP TABLE \"#tmp\""},
    {"ObjectIdOfTable", "if object_id('dbo.ShpMag') is null select 1 else select 2",
     "IF SELECT CASE WHEN (SELECT rowid FROM sqlite_master WHERE type IN ('table', 'view') AND name = 'ShpMag' COLLATE "
     "NOCASE) is null THEN 1 ELSE 0 END\n  select 1\nELSE\n  select 2"},
    {"SelectIntoTempTable", "select a, b into #x from t where a = 1",
     "CREATE TEMP TABLE \"#x\" AS select a, b from t where a = 1"},
    {"NumberGluedToKeyword",
     "declare @prm int set @prm = 12update xImport set BolgeSHP = (select xm.SHPValue from xMatch xm where xm.[Type] = "
     "'Bolge' and xm.FileValue = Bolge) where PartNumber = @prm  update xImport set TurOpSHP = NULL where PartNumber = @PRM  ",
     "DECLARE @prm\nSET @prm = 12\nupdate xImport set BolgeSHP = (" SINGLE_ROW_BEGIN "select xm.SHPValue from xMatch xm "
     "where xm.Type = 'Bolge' and xm.FileValue = Bolge" SINGLE_ROW_END ") where PartNumber = @prm\nupdate xImport set "
     "TurOpSHP = NULL where PartNumber = @prm"},
    {"ScalarSubSelectsThatMayGiveSeveralRowsAreCounted",
     "select a, (select b from u where u.a = t.a order by b), (select max(b) from u), (select top 1 b from u), "
     "(select 1), (select b from u union select c from v) from t where a = (select a from u group by a)",
     "select a, (" SINGLE_ROW_BEGIN "select b from u where u.a = t.a order by b" SINGLE_ROW_END "), (select max(b) from "
     "u), (select b from u LIMIT 1), (select 1), (" SINGLE_ROW_BEGIN "select b from u union select c from v"
     SINGLE_ROW_END ") from t where a = (" SINGLE_ROW_BEGIN "select a from u group by a" SINGLE_ROW_END ")"},
    {"StatementsWithoutSeparator",
     "update xImport set SendShop = 'Y' where PartNumber = 7 select * from xImport where PartNumber = 7 and SendShop = 'N' ",
     "update xImport set SendShop = 'Y' where PartNumber = 7\nselect * from xImport where PartNumber = 7 and SendShop = 'N'"},
    {"CounterBatch",
     "if (select count(*) from xGen) <= 0 \nbegin\n  INSERT INTO xGen(ID)VALUES(0)\n  update xGen set ID = isnull(ID,0) + 1 "
     "output inserted.*\nend  \nelse     \n  update xGen set ID = isnull(ID,0) + 1 output inserted.*",
     "IF SELECT CASE WHEN (select count(*) from xGen) <= 0 THEN 1 ELSE 0 END\n  INSERT INTO xGen(ID)VALUES(0)\n  update xGen "
     "set ID = ifnull(ID,0) + 1 RETURNING *\nELSE\n  update xGen set ID = ifnull(ID,0) + 1 RETURNING *"},
    {"DeclareSetSelectAssignAndNestedIf",
     "declare @a int, @b varchar(10) = 'x', @c datetime\nset @a = (select count(*) from t where b = @b)\n"
     "select @c = max(Tarih), @b = max(Ad) from t\nif not exists (select 1 from t where a = @a) begin\n"
     "  insert into t (a, b) values (@a, @b)\nend\nelse if @a > 1\n  update t set b = @B where a = @a\nelse\n"
     "  delete from t where a = @a",
     "DECLARE @a\nDECLARE @b\nSET @b = 'x'\nDECLARE @c\nSET @a = SELECT (select count(*) from t where b = @b)\n"
     "SET @c, @b = select max(Tarih), max(Ad) from t\nIF SELECT CASE WHEN not exists (select 1 from t where a = @a) THEN "
     "1 ELSE 0 END\n  insert into t (a, b) values (@a, @b)\nELSE\n  IF SELECT CASE WHEN @a > 1 THEN 1 ELSE 0 END\n"
     "    update t set b = @b where a = @a\n  ELSE\n    delete from t where a = @a"},
    {"CreateIndexDropTruncate",
     "create unique nonclustered index IX_T on dbo.T (Kod asc, Tarih desc) include (Ad) with (fillfactor = 80) on "
     "[PRIMARY] drop table #tmp, dbo.T; truncate table xImport",
     "CREATE UNIQUE INDEX IX_T ON T (Kod, Tarih)\nDROP TABLE \"#tmp\"\nDROP TABLE T\nDELETE FROM xImport"},
    {"ScriptSettings", "SET ANSI_NULLS ON\nSET QUOTED_IDENTIFIER ON\nSET NOCOUNT ON; select 1", "select 1"},
    {"IdentityFunctionsAndRowCount", "select @@identity, scope_identity(), @@rowcount",
     "select last_insert_rowid(), last_insert_rowid(), changes()"},
    {"ClauseWordsAsColumnNames", "select Output, t.Offset from t", "select Output, t.\"Offset\" from t"},
    {"OffsetFetch", "select a from t order by a offset 10 rows fetch next 5 rows only",
     "select a from t order by a LIMIT 5 OFFSET 10"},
    {"TextsThatAreNoDatesAndDatesOutsideComparisonsStay",
     "update xfile set FileName='05/03/2024' where FileName='05/03/2024_Ahmet' and Kod = '20240305' and Ad like "
     "'3/5/2024%' and Tarih = :Tarih",
     "update xfile set FileName='05/03/2024' where FileName='05/03/2024_Ahmet' and Kod = '20240305' and Ad like "
     "'3/5/2024%' and Tarih = :Tarih"},
    {"SqliteKeywordsAsNamesAndOldOperators", "select a as [Limit], b Key1 from t as x where x.a !< 1 and x.b !> 2",
     "select a as \"Limit\", b Key1 from t as x where x.a >= 1 and x.b <= 2"},
    // Every entry of the function table, the hint list and the type mappings, also those the program does not use.
    {"AggregatesKeepTheirNames", "select count(Kod), sum(Yet), avg(Yet), min(Tarih), max(Ad) from t group by Kod",
     "select count(Kod), sum(Yet), avg(Yet), min(Tarih), max(Ad) from t group by Kod"},
    {"NullFunctionsOverColumnsKeepTheCollation",
     "select coalesce(Unvan, Ad, 'x'), nullif(Ad, ''), nullif(Yet, 0), coalesce(Yet, 0) from t",
     "select coalesce(Unvan, Ad, 'x') COLLATE TR, nullif(Ad, '') COLLATE TR, nullif(Yet, 0), coalesce(Yet, 0) from t"},
    {"TextFunctionsOfTheTable", "select upper(Ad), lower(Ad), rtrim(Ad), left(Ad, 3), upper('x') from t",
     "select upper(Ad) COLLATE TR, lower(Ad) COLLATE TR, rtrim(Ad) COLLATE TR, substr(Ad, 1, 3) COLLATE TR, upper('x') from t"},
    {"NumberFunctionsOfTheTable", "select abs(Tutar), round(Tutar, 2), abs(Tutar) + 1 from t",
     "select abs(Tutar), round(Tutar, 2), abs(Tutar) + 1 from t"},
    {"EveryLockingHint",
     "select * from t with (nolock, readuncommitted, readcommitted, readcommittedlock, readpast, repeatableread, "
     "serializable, holdlock, rowlock, paglock, tablock, tablockx, updlock, xlock, nowait, noexpand, forceseek, "
     "forcescan, index(IX_t)) join u with (index = IX_u) on u.a = t.a",
     "select * from t join u on u.a = t.a"},
    {"CastTargets",
     "select cast(Ad as varchar(max)), cast(Ad as nvarchar(max)), cast(Ad as text), cast(Ad as ntext), cast(Kod as char), "
     "cast(Kod as nchar(4)), cast(Tutar as float), cast(Tutar as real), cast(Tutar as money), cast(Tutar as smallmoney), "
     "cast(Tutar as numeric), cast(Tarih as datetime), cast(Tarih as smalldatetime), cast(Yet as bit), "
     "cast(Yet as bigint), cast(Yet as tinyint) from t",
     "select CAST(Ad AS TEXT), CAST(Ad AS TEXT), CAST(Ad AS TEXT), CAST(Ad AS TEXT), substr(CAST(Kod AS TEXT), 1, 30), "
     "substr(CAST(Kod AS TEXT), 1, 4), CAST(Tutar AS REAL), CAST(Tutar AS REAL), CAST(Tutar AS REAL), CAST(Tutar AS REAL), "
     "CAST(Tutar AS REAL), CAST(Tarih AS REAL), CAST(Tarih AS REAL), (CAST(Yet AS REAL) <> 0), "
     "CAST(Yet AS INTEGER), CAST(Yet AS INTEGER) from t"},
    {"TextPlusNumberIsAnAddition", "select '10' + 5, Kod + 1, 2 + Ad, cast(Yet as varchar(max)) + Ad from t",
     "select '10' + 5, Kod + 1, 2 + Ad, (CAST(Yet AS TEXT) || Ad) COLLATE TR from t"},
    {"CollateClauses",
     "select * from t where Ad = 'x' collate Turkish_CI_AS or Kod = 'Y' collate Latin1_General_CS_AS or Kod = 'Z' "
     "collate Latin1_General_BIN2",
     "select * from t where Ad = 'x' collate TR or Kod = 'Y' collate BINARY or Kod = 'Z' collate BINARY"},
    {"CollateClauseCollationOff", "select * from t where Ad = 'x' collate Turkish_CI_AS",
     "select * from t where Ad = 'x' collate NOCASE", false},
    {"ObjectIdOfTableOrView", "select object_id('ShpMag', 'U'), object_id('[dbo].[V1]', 'v')",
     "select (SELECT rowid FROM sqlite_master WHERE type = 'table' AND name = 'ShpMag' COLLATE NOCASE), "
     "(SELECT rowid FROM sqlite_master WHERE type = 'view' AND name = 'V1' COLLATE NOCASE)"},
    {"AlterDropColumnAndDropIfExists", "alter table dbo.t drop column a drop table if exists #x",
     "ALTER TABLE t DROP COLUMN a\nDROP TABLE IF EXISTS \"#x\""},
    {"CreateTableCollationsChecksAndUniqueKeys",
     "create table C (Kod varchar(3) collate Turkish_CS_AS not null check (Kod <> ''), Ad varchar(5) collate "
     "Turkish_CI_AS null, constraint UQ_C unique (Ad), constraint CK_C check (Kod <> Ad))",
     "CREATE TABLE C (Kod varchar(3) COLLATE BINARY CONSTRAINT \"len$3$Kod\" CHECK (length(Kod) <= 3 OR "
     "length(rtrim(Kod, ' ')) <= 3) NOT NULL CHECK (Kod <> ''), Ad varchar(5) COLLATE TR CONSTRAINT \"len$5$Ad\" "
     "CHECK (length(Ad) <= 5 OR length(rtrim(Ad, ' ')) <= 5) NULL, CONSTRAINT UQ_C UNIQUE (Ad), CONSTRAINT CK_C "
     "CHECK (Kod <> Ad))"},
};

// The fixture holds no state; each row gets a fresh translator inside the test body.
class TranslationTable : public ::testing::TestWithParam<Row> {};

// The translator caches programs by text, so a fresh translator per row keeps rows from sharing a
// cached program and lets each row choose its own collation option.
TEST_P(TranslationTable, GivesTheSqliteText)
{
    const Row& row = GetParam();
    // The only field set here is the row's collation flag.
    tsql::Translator translator(tsql::TranslateOptions{row.turkishCollation});
    std::shared_ptr<const tsql::Program> program;
    // Turns a TranslateError into a test failure that shows its message. FAIL() returns from the
    // test body, so the describe call below never sees a null program.
    try {
        program = translator.translate(QString::fromUtf8(row.tsql));
    } catch (const tsql::TranslateError& e) {
        FAIL() << e.what();
    }
    // Compared as std::string, so a mismatch prints both texts in full.
    EXPECT_EQ(tsql::describe(*program).toStdString(), std::string(row.sqlite));
}

// Each row's name becomes its test name, as in the table of literals.
INSTANTIATE_TEST_SUITE_P(Constructs, TranslationTable, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// One construct the translator refuses, and a piece of the reason the refusal must give.
struct Unsupported {
    const char* name;
    const char* tsql;
    // Matched with contains, so only this piece has to appear. BatchSeparatorInsideTheText also
    // pins the quoted word near which the error was found.
    const char* reason;   // part of the message
};

void PrintTo(const Unsupported& r, std::ostream* os) { *os << r.name; }

// Each refusal stands for a construct that SQLite would either reject or run with another meaning,
// such as UPDATE ... FROM, TOP ... PERCENT, APPLY, window functions, EXEC, transactions or another
// database. The date rows cover a date written as a text inside a comparison: =, <>, <, >, >=,
// BETWEEN on either side or in its bounds, IN lists and sub-selects, with a two-digit year,
// without leading zeros, with a time, dotted or in ISO form.
// TextsThatAreNoDatesAndDatesOutsideComparisonsStay shows what passes unchanged: a date text as a
// SET value, as a LIKE pattern, with more text after it, or as eight bare digits.
const Unsupported unsupported[] = {
    {"UnknownFunction", "select soundex(Adi) from Rehber", "the function soundex is not known"},
    {"UpdateFrom", "update t set a = u.a from t join u on u.id = t.id", "UPDATE ... FROM"},
    {"TopPercent", "select top 10 percent * from t", "TOP ... PERCENT"},
    {"UndeclaredVariable", "set @x = 1", "@x is not declared"},
    {"VariableDeclaredTwice", "declare @x int declare @X int", "declared twice"},
    {"Transaction", "begin tran update t set a = 1 commit", "BEGIN TRAN"},
    {"UnknownHint", "select * from t with (forceseek, spatial_window_max_cells = 8)", "table hint"},
    {"OutputDeletedOnInsert", "insert into t (a) output deleted.* values (1)", "OUTPUT of deleted"},
    {"Exec", "exec sp_who", "the statement EXEC"},
    {"AlterAddConstraint", "alter table t add constraint PK_t primary key (a)", "ADD CONSTRAINT"},
    {"Apply", "select * from t cross apply u", "APPLY"},
    {"WindowFunction", "select count(*) over (partition by a) from t", "window functions"},
    {"UnterminatedString", "select 'abc from t", "unterminated string"},
    {"OtherDatabase", "select * from other.dbo.t", "another database"},
    {"ConvertWithStyle", "select convert(varchar(10), Tarih, 104) from t", "CONVERT with a style"},
    {"CastTextToDate", "select cast('2024-03-05' as datetime)", "of a text to a date"},
    {"TableVariable", "declare @t table (a int)", "TABLE variables"},
    {"TextAfterStatement", "select a from t u v", "unexpected text after the statement"},
    {"IdentitySeed", "create table t (id int identity(100, 1))", "IDENTITY other than"},
    {"ObjectIdOfExpression", "select object_id(@@servername)", "object_id needs"},
    {"ColumnLengthOfExpression", "select col_length('t', @@servername)", "col_length needs the names"},
    {"ColumnLengthInAnotherDatabase", "select col_length('other.dbo.t', 'a')", "not a plain name"},
    {"IndexPropertyOtherThanItsId", "select indexproperty(object_id('t'), 'IX_t', 'IsClustered')",
     "indexproperty is supported as"},
    {"OldOuterJoin", "select * from t, u where t.a *= u.a", "old outer join"},
    {"BatchSeparatorInsideTheText", "select 1\nGO\nselect 2", "unexpected text after the statement near 'GO'"},
    // A date written as a text would be compared as a text with the stored day numbers: each shape, each
    // comparison.
    {"DateTextEquals", "Select * from ShpSat Where Tur='A1' and Tarih='03/05/2024'", "written as a text in a comparison"},
    {"DateTextTwoDigitYear", "select * from ShpBas where Tarih = '03/05/24'", "'03/05/24' is written as a text"},
    {"DateTextWithoutLeadingZeros", "delete from ShpSatKom where Tarih <> '3/5/2024'", "'3/5/2024' is written"},
    {"DateTextWithTime", "select * from t where Tarih < '03/05/2024 14:30'", "written as a text in a comparison"},
    {"DateTextDotted", "select * from t where Tarih > ('03.05.2024')", "written as a text in a comparison"},
    {"DateTextIso", "select * from t where Tarih >= '2024-03-05'", "written as a text in a comparison"},
    {"DateTextBetween",
     "Select Top 1 * from MagKont Where Magaza='A1' and '03/05/2024' between BasTarih and BitTarih",
     "written as a text in a comparison"},
    {"DateTextBetweenBounds", "select * from t where Tarih not between '3/1/2024' and :Bis", "'3/1/2024'"},
    {"DateTextIn", "select * from t where Tarih in (:Tarih, '3/6/2024')", "written as a text in a comparison"},
    {"DateTextInSubSelect", "select * from t where a in (select a from u where Tarih = '3/6/2024')", "'3/6/2024'"},
};

// The fixture holds no state; each row builds its own translator.
class UnsupportedTable : public ::testing::TestWithParam<Unsupported> {};

// Every refusal must throw TranslateError carrying the reason, keep the statement as given, and
// put the statement into what().
TEST_P(UnsupportedTable, FailsLoudlyQuotingTheStatement)
{
    const Unsupported& row = GetParam();
    // Default-constructed, so the rows run with the default options.
    tsql::Translator translator;
    try {
        // The returned program is dropped; only the throw matters here.
        translator.translate(QString::fromUtf8(row.tsql));
        // Reached only when translate returned normally; FAIL() ends the test at this point.
        FAIL() << "translated without error";
    } catch (const tsql::TranslateError& e) {
        // what() is streamed on failure so the full message can be compared with the expected
        // piece.
        EXPECT_TRUE(e.reason().contains(QString::fromUtf8(row.reason))) << e.what();
        // statement() is the whole text given to translate, even for inputs of several statements
        // such as the Transaction and VariableDeclaredTwice rows, not just the part near the
        // error.
        EXPECT_EQ(e.statement(), QString::fromUtf8(row.tsql));
        // what() must hold the text as well, so a log that keeps only what() still shows which
        // statement failed.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(row.tsql))) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Constructs, UnsupportedTable, ::testing::ValuesIn(unsupported),
                         [](const ::testing::TestParamInfo<Unsupported>& info) { return std::string(info.param.name); });

// The cache is keyed by the exact characters: the same text gives back the same shared program,
// while one trailing blank makes another key and a new translation. A caller that builds texts
// with varying spacing therefore gets one cache entry per spelling.
TEST(Translator, CachesByText)
{
    tsql::Translator translator;
    const auto first = translator.translate(QStringLiteral("select 1"));
    // Pointer equality proves the second call returned the cached object itself, not an equal
    // copy.
    EXPECT_EQ(first.get(), translator.translate(QStringLiteral("select 1")).get());
    // "select 1 " differs from "select 1" only by its trailing blank, which is enough to miss the
    // cache.
    EXPECT_NE(first.get(), translator.translate(QStringLiteral("select 1 ")).get());
}

// Parameters are read from the text as the translator tokenizes it, so string literals and
// comments do not count.
TEST(Translator, ListsTheCallersParametersButNotThoseInComments)
{
    tsql::Translator translator;
    const auto p = translator.translate(QStringLiteral(
        "select * from t where a = :A and b = ':NotAParameter' -- and c = :InComment\n and d = :B and e = :A"));
    // Each name appears once, in order of first use, with its colon: ":A" is used twice but listed
    // once. ':NotAParameter' is inside a string literal, and ':InComment' is inside a line comment
    // that ends at the newline, so the ":B" after it still counts.
    EXPECT_EQ(p->callerParameters(), (QStringList{QStringLiteral(":A"), QStringLiteral(":B")}));
    // A plain select without DECLARE, IF or other steps is a single statement.
    EXPECT_TRUE(p->isSingleStatement());
    // DECLARE adds a step of its own, so "declare @a int select 1" is two steps and not a single
    // statement.
    EXPECT_FALSE(translator.translate(QStringLiteral("declare @a int select 1"))->isSingleStatement());
}

// A GO line separates batches in a script; each batch is translated on its own.
TEST(Translator, SplitsScriptsAtGoLines)
{
    // GO is matched without regard to case, with blanks around it and with CRLF line ends, but
    // only when it stands alone on its line: the quoted 'GO' after select does not split.
    const QStringList b = tsql::splitBatches(QStringLiteral("create table a (x int)\r\nGO\r\n\r\n go \ncreate table b (y "
                                                             "int)\nselect 'GO'\nGO"));
    // The input has three GO lines but yields two batches: the empty batch between the first two
    // GO lines and the empty rest after the last one are dropped.
    ASSERT_EQ(b.size(), 2);
    // Batches come back trimmed: the "\r" before the first GO is not part of the first batch.
    EXPECT_EQ(b[0], QStringLiteral("create table a (x int)"));
    // Inner line breaks stay, and the last GO is not part of the text.
    EXPECT_EQ(b[1], QStringLiteral("create table b (y int)\nselect 'GO'"));
}

}  // namespace
