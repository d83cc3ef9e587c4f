#include "import/ReportImport.h"

#include "core/MainDM.h"
#include "import/ImportRegistry.h"
#include "import/ImportRun.h"
#include "import/ImportTables.h"
#include "import/ReportImportFile.h"
#include "import/ReportImportScan.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/db/dataset/TextDataSet.h"
#include "platform/text/Cp1254.h"
#include "platform/ui/HourglassCursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"

#include <exception>
#include <stdexcept>

namespace import {

namespace {

const QString kDropTmp = QStringLiteral("if object_id('tempdb..#tmp') IS NOT NULL drop table #tmp ");
const QString kCreateTmp = QStringLiteral("create table #tmp (turop varchar(50), yet int, coc int, beb int ) ");
// Passenger rows go into #tmp this many to a statement (SQL Server takes up to 1000 rows and 2100 parameters in
// one): a statement per line costs the engine a statement's run for every line of the report.
constexpr int kRowsPerInsert = 100;
const QString kSumTmp =
    QStringLiteral(" select turop, sum(yet) as Yet, sum(coc) as Coc, sum(beb) as Beb from #tmp group by turop ");
const QString kDropTmpAtEnd = QStringLiteral(" if object_id('tempdb..#tmp') IS NOT NULL drop table #tmp ");

[[noreturn]] void stopWithError(const QString& message)
{
    platform::ui::ShowMsg(message, platform::ui::MsgError);
    throw platform::ui::SilentStop();
}

struct OperatorSums {
    QString tourOperator;
    int adults = 0;
    int children = 0;
    int babies = 0;
};

// A count that is no number, or a negative one (it would be taken off the operator's sum), is bad input.
int checkedCount(QByteArrayView count, int lineNumber, const QByteArray& line)
{
    const std::optional<int> value = countValue(count);
    if (value && *value >= 0)
        return *value;
    const QString message = value ? QStringLiteral("Yolcu sayısı eksi olamaz: \"%1\" (satır %2: %3)")
                                  : QStringLiteral("Yolcu sayısı okunamadı: \"%1\" (satır %2: %3)");
    throw std::runtime_error(message
                                 .arg(text::decodeCp1254(count.data(), count.size()), QString::number(lineNumber),
                                      text::decodeCp1254(trimReportText(line)))
                                 .toStdString());
}

// The parameters of row `row` of an insert into #tmp: :turopN, :yetN, :cocN, :bebN.
struct TmpRowParams {
    QString turop, yet, coc, beb;
};

const QVector<TmpRowParams>& tmpRowParams()
{
    static const QVector<TmpRowParams> names = [] {
        QVector<TmpRowParams> n;
        for (int row = 0; row < kRowsPerInsert; ++row) {
            const QString r = QString::number(row);
            n.push_back({QStringLiteral("turop") + r, QStringLiteral("yet") + r, QStringLiteral("coc") + r,
                         QStringLiteral("beb") + r});
        }
        return n;
    }();
    return names;
}

// " insert into #tmp (turop, yet, coc, beb) values ( :turop0 , :yet0, :coc0 , :beb0 ), ( :turop1 , ..."
QString insertTmpSql(int rows)
{
    QString sql = QStringLiteral(" insert into #tmp (turop, yet, coc, beb) values ");
    for (int row = 0; row < rows; ++row) {
        const TmpRowParams& p = tmpRowParams()[row];
        sql += (row > 0 ? QStringLiteral(", ( :") : QStringLiteral("( :")) + p.turop + QStringLiteral(" , :") + p.yet
               + QStringLiteral(", :") + p.coc + QStringLiteral(" , :") + p.beb + QStringLiteral(" )");
    }
    return sql + QLatin1Char(' ');
}

struct PassengerRow {
    QString tourOperator;
    int adults, children, babies;
};

// Runs the insert of `rows` (kRowsPerInsert of them in one statement, fewer one by one) and empties it.
void insertPassengerRows(db::Connection& shop, QVector<PassengerRow>& rows)
{
    static const QString manyRows = insertTmpSql(kRowsPerInsert);
    static const QString oneRow = insertTmpSql(1);
    const bool together = rows.size() == kRowsPerInsert;
    db::ParamList params;
    params.reserve(4 * (together ? kRowsPerInsert : 1));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TmpRowParams& p = tmpRowParams()[together ? i : 0];
        params.push_back({p.turop, rows[i].tourOperator});
        params.push_back({p.yet, rows[i].adults});
        params.push_back({p.coc, rows[i].children});
        params.push_back({p.beb, rows[i].babies});
        if (!together) {
            shop.execute(oneRow, params);
            params.clear();
        }
    }
    if (together)
        shop.execute(manyRows, params);
    rows.clear();
}

// Into #tmp: one row per passenger line in the order of the lines, the counts as numbers. One transaction
// for all of them: a commit per statement would write the file once per statement.
void collectPassengers(db::Connection& shop, const QVector<QByteArray>& lines)
{
    db::Transaction transaction(shop);
    QVector<PassengerRow> rows;
    rows.reserve(kRowsPerInsert);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (!isPassengerLine(line))
            continue;
        const PassengerValues values = passengerValuesOf(line);
        const int lineNumber = int(i + 1);
        rows.push_back({values.tourOperator, checkedCount(values.adults, lineNumber, line),
                        checkedCount(values.children, lineNumber, line), checkedCount(values.babies, lineNumber, line)});
        if (rows.size() == kRowsPerInsert)
            insertPassengerRows(shop, rows);
    }
    insertPassengerRows(shop, rows);
    transaction.commit();
}

QVector<OperatorSums> operatorSums(db::Connection& shop)
{
    db::Query sums(&shop);
    sums.setSql(kSumTmp);
    sums.open();
    QVector<OperatorSums> result;
    for (sums.first(); !sums.eof(); sums.next()) {
        result.push_back({sums.asString(QStringLiteral("turop")), sums.asInt(QStringLiteral("Yet")),
                          sums.asInt(QStringLiteral("Coc")), sums.asInt(QStringLiteral("Beb"))});
    }
    sums.close();
    return result;
}

void setCountIfAny(db::DataSet& rows, const QString& field, int count)
{
    if (count > 0)
        rows.field(field).setAsInteger(count);
}

// One row per tour operator and store, stores in list order for each operator.
void writeRows(db::QueryDataSet& rows, int partNumber, int fileId, const ReportHeader& header,
               const QVector<OperatorSums>& sums, const QStringList& shops)
{
    rows.close();
    rows.open();
    for (const OperatorSums& op : sums) {
        for (const QString& shop : shops) {
            rows.append();
            rows.field(QStringLiteral("PartNumber")).setAsInteger(partNumber);
            rows.field(QStringLiteral("FileId")).setAsInteger(fileId);
            rows.field(QStringLiteral("Bolge")).setAsString(header.region);
            if (header.date.isValid())
                rows.field(QStringLiteral("Tarih")).setAsDateTime(header.date);
            rows.field(QStringLiteral("Rehber")).setAsString(header.guide);
            rows.field(QStringLiteral("TurAdi")).setAsString(header.tourName);
            rows.field(QStringLiteral("TurOp")).setAsString(op.tourOperator);
            setCountIfAny(rows, QStringLiteral("Yet"), op.adults);
            setCountIfAny(rows, QStringLiteral("Coc"), op.children);
            setCountIfAny(rows, QStringLiteral("Beb"), op.babies);
            rows.field(QStringLiteral("Magaza")).setAsString(shop);
            rows.field(QStringLiteral("SendShop")).setAsString(QStringLiteral("N"));
            rows.post();
        }
    }
}

// The import of a file is one unit: its registration, its part number and all its rows, or nothing. A failure
// midway (a full disk, a count that is no number) leaves no part of it, and the part number drawn goes back
// to the counter: the draw's update holds the counter until the commit, so another program drawing at the
// same time waits for it and never gets the same number. The run takes the new part only once committed.
void writeImportUnit(ImportRun& run, const std::optional<QString>& digest, const QVector<QByteArray>& lines,
                     const ReportHeader& header, const QStringList& shops)
{
    db::Connection& shop = run.dm.MSConnection;
    db::Transaction unit(shop);
    const int fileId = digest ? RegisterImportFile(run, *digest) : run.fileId;
    const int partNumber = drawPartNumber(run.partCounter);
    collectPassengers(shop, lines);
    writeRows(run.importRows, partNumber, fileId, header, operatorSums(shop), shops);
    unit.commit();
    run.fileId = fileId;
    run.partNumber = partNumber;
}

// Drops or creates the scratch table before the import. Its failure is mostly the table there already, or not
// at all, and is ignored; but another program's lock held past the wait, or a fault of the database file, would
// meet every statement after it (after as long a wait each): it ends the import here, with nothing written.
void setUpScratchTable(db::Connection& shop, const QString& sql)
{
    try {
        shop.execute(sql);
    } catch (const db::DbError& e) {
        if (db::isTimeout(e) || db::isStorageFault(e))
            throw;
    } catch (...) {
    }
}

// Drops the scratch table after the import, whether it was stored or failed: what the import did stands either
// way, and a table left behind goes with the connection or at the next import's set-up. After a wait for
// another program's lock, the drop, which needs that lock too, is not tried: it would only wait as long again.
void dropScratchTable(db::Connection& shop, std::exception_ptr failure = nullptr)
{
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const db::DbError& e) {
            if (db::isTimeout(e))
                return;
        } catch (...) {
        }
    }
    try {
        shop.execute(kDropTmpAtEnd);
    } catch (...) {
    }
}

} // namespace

QVector<QByteArray> reportLines(db::TextDataSet& textData)
{
    QVector<QByteArray> lines;
    lines.reserve(textData.recordCount());
    for (textData.first(); !textData.eof(); textData.next())
        lines.push_back(textData.lineBytes());
    textData.first();
    return lines;
}

void ImportReportFile(ImportRun& run)
{
    if (run.reportFile.isEmpty()) {
        run.reportFile = run.host.chooseReportFile();
        if (run.reportFile.isEmpty())
            throw platform::ui::SilentStop();
    }
    if (!run.tourTypeChosen)
        stopWithError(QStringLiteral("Tur tipini seçiniz."));

    const std::optional<QString> digest = confirmImportFile(run);

    db::TextDataSet& textData = run.reportText;
    textData.close();
    textData.setFileName(run.reportFile);
    try {
        textData.open();
    } catch (...) {
        // Told below, as the data set not being open.
    }
    if (!textData.isActive())
        stopWithError(QStringLiteral("Rezervasyon dosyası açılamadı. Lütfen konumunu ve ismini kontrol ediniz."));

    leaveShownPart(run.host);

    // The report is read whole before anything is written: its faults end the run with nothing written.
    const QVector<QByteArray> lines = reportLines(textData);
    const QStringList shops = findShopList(lines);
    const ReportHeader header = scanReportHeader(lines);

    db::QueryDataSet& rows = run.importRows;
    {
        const platform::ui::HourglassCursor hourglass;
        db::Connection& shop = run.dm.MSConnection;
        setUpScratchTable(shop, kDropTmp);
        setUpScratchTable(shop, kCreateTmp);
        try {
            writeImportUnit(run, digest, lines, header, shops);
            reopenGridOnPart(rows, run.partNumber, PartRowOrder::AsStored);
        } catch (...) {
            dropScratchTable(shop, std::current_exception());
            showPartAsStored(rows, run.partNumber, PartRowOrder::AsStored);
            throw;
        }
        // The part is stored: the clean-up never turns it into a failure, and the steps below still run.
        dropScratchTable(shop);
    }

    run.host.fitGridColumns();
    run.host.setSaveEnabled(false);
    if (!rows.isEmpty())
        run.host.setCodeControlEnabled(true);
}

} // namespace import
