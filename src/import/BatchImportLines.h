#pragma once
// The back-office side of the batch import: the headers of a batch (ShopEnt), the tour lines of a header
// (UrunTurEntg, with the computed service date), the question asked for a header imported before, the
// imported row written for a tour line, and the lookup of tour lines by arrival date and guide that the
// link repair uses. Every value goes into the statements as a bound parameter.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db { class Connection; class DataSet; class Query; }

namespace import {

// The statements, each with its named parameters.
QString batchHeadersSql();            // :SectionId
QString batchTourLinesSql();          // :EntBaslikId; lines with a store, `ServisTarihi` computed
QString headerFirstLineSql();         // :EntBaslikId
QString batchLinesByArrivalSql();     // :GelisTarihi (a date at midnight), :Grup5

// The columns the tour-line query provides; opening it on a table that lacks one of them fails.
const QStringList& batchTourLineColumns();
// Throws a db::DbError naming the first column of `columns` that the open `query` does not return.
void requireColumns(const db::Query& query, const QStringList& columns);

// "<tour> <region> <start date> Daha önce kaydedilmiş. Devam etmek istiyor musunuz?" with the first tour
// line of the header (the date in the short date format, its time only when not midnight); the three
// places stay empty when the header has no line.
QString AlreadyImportedQuestion(db::Connection& backOffice, int headerId);

// The values of a ShopEnt row that every imported row of its header carries.
struct BatchHeader {
    int id = 0;               // UrunTurEntBaslikId
    QVariant anaUrun;         // AnaUrun
    QVariant turKisiSira;     // TurKisiSira: null stays null
};
BatchHeader readBatchHeader(const db::Query& shopEnt);

// Appends and posts the imported row of the current tour line of `lines` to `qryImport`. Values are taken
// as the data-access layer reads them: a null text as the empty text, a null date of the line as the zero
// date-time (30/12/1899), a null integer as 0 (so a null `Pax` leaves `Yet` null, like 0).
void appendImportedRow(db::DataSet& qryImport, const db::Query& lines, const BatchHeader& header,
                       int partNumber, int fileId);

// Opens on `TavEntCtrl` (back-office connection) the tour lines that arrived on the date of the current
// `Tarih` of `shpFileUpd` (the date part only) for its guide `Rehber`, and returns their number;
// `TavEntCtrl` stands on the first of them.
int FindBatchLinesByArrival(db::Query& TavEntCtrl, const db::DataSet& shpFileUpd);

} // namespace import
