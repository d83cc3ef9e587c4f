/*
 * Recalculates one saved tour group by driving a tour reservation form's data module.
 * recalculateGroup builds the form and an error-list form, then repostVisits reopens the group's
 * headers and details on the module taken from tour::TurRezForm and edits and posts each store
 * visit. logErrors then writes the error list's rows to the log once the form is closed. Whatever
 * fails first is kept, the forms are freed, and only then is it rethrown.
 */
#include "import/RecalcGroupCommissions.h"

#include "core/LogFile.h"
#include "core/ProgramFormats.h"
#include "platform/db/dataset/MemTable.h"
#include "tour/dm/TurRezDM.h"
#include "tour/forms/HesapErrList.h"
#include "tour/forms/TurRezForm.h"

#include <memory>

namespace import {

namespace {

// One log line per error row: the group key comes from `key`, with the date in the program's short
// format, and the store, goods group, guide and message come from the row's current record.
QString logLine(const GroupKey& key, db::MemTable& row)
{
    auto text = [&row](const char* name) { return row.field(QLatin1String(name)).asString(); };
    return QStringLiteral("Hesaplama hatası: Tur=%1 Bolge=%2 Tarih=%3 Operator=%4 MusTipi=%5 Magaza=%6 "
                          "MalGrup=%7 Rehber=%8: %9")
        .arg(key.tur, key.bolge, core::ProgramFormats::shortDate(key.tarih.date()), key.op, key.musTipi,
             text("Magaza"), text("MalGrup"), text("Rehber"), text("Aciklama"));
}

// The calculation errors go to the log, one line each, instead of being shown.
void logErrors(const GroupKey& key, tour::THesapErrListForm& list)
{
    db::MemTable& rows = list.MemHataList();
    for (rows.first(); !rows.eof(); rows.next())
        core::WriteLog(logLine(key, rows));
}

// The detail sets are closed before the header and reopened after it, so none of them stays open
// on the previous header's rows.
void repostVisits(const GroupKey& key)
{
    tour::TDMtr& m = tour::TurRezForm->dm();
    tour::TurRezForm->setTopluHesap(false);
    m.HataListesiModu = true;
    for (db::DataSet* d : {static_cast<db::DataSet*>(&m.ShpMag), static_cast<db::DataSet*>(&m.ShpSat),
                           static_cast<db::DataSet*>(&m.ShpSatKom), static_cast<db::DataSet*>(&m.ShpSatKrdKom),
                           static_cast<db::DataSet*>(&m.ShpBas)})
        d->close();
    // The header query is read without locks and narrowed to the five key fields, all of them
    // bound.
    m.ShpBas.setSql(QStringLiteral("Select * From ShpBas with (NOLOCK) Where Tur=:Tur and Bolge=:Bolge and "
                                   "Tarih=:Tarih and Operator=:Op and MusTipi=:MusTip"));
    m.ShpBas.setParam(QStringLiteral("Tur"), key.tur);
    m.ShpBas.setParam(QStringLiteral("Bolge"), key.bolge);
    m.ShpBas.setParam(QStringLiteral("Tarih"), key.tarih);
    m.ShpBas.setParam(QStringLiteral("Op"), key.op);
    m.ShpBas.setParam(QStringLiteral("MusTip"), key.musTipi);
    for (db::DataSet* d : {static_cast<db::DataSet*>(&m.ShpBas), static_cast<db::DataSet*>(&m.ShpMag),
                           static_cast<db::DataSet*>(&m.ShpSat), static_cast<db::DataSet*>(&m.ShpSatKom),
                           static_cast<db::DataSet*>(&m.ShpSatKrdKom)})
        d->open();
    // Each store visit gets an edit and a post with no field changed, so the module's posting code
    // runs once per visit.
    for (m.ShpMag.first(); !m.ShpMag.eof(); m.ShpMag.next()) {
        m.ShpMag.edit();
        m.ShpMag.post();
    }
}

} // namespace

// Only the first failure is kept and rethrown. The forms are reset before the rethrow, so both are
// freed before the caller sees it.
void recalculateGroup(const GroupKey& key)
{
    std::unique_ptr<tour::TTurRezForm> form;
    std::unique_ptr<tour::THesapErrListForm> errors;
    std::exception_ptr failure;
    try {
        form = std::make_unique<tour::TTurRezForm>(nullptr, tour::TTurRezForm::HeaderControls::AtFirstShowing);
        errors.reset(core::TSForm::create<tour::THesapErrListForm>());
        repostVisits(key);
    } catch (...) {
        failure = std::current_exception();
    }
    // The forms are closed and freed on every way out; a failure of the closing counts only when nothing
    // failed before it.
    if (form) {
        try {
            form->FormClose();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
        // Errors are logged even after a failure, but only if the form was built.
        if (errors)
            logErrors(key, *errors);
    }
    form.reset();
    errors.reset();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace import
