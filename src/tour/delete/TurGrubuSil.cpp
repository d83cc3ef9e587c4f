/*
 * Deletes a tour group inside one transaction on the group's connection. It runs a fixed list of
 * delete statements on the scratch query, each bound to the key of the current ShpBas row. It then
 * removes the group's own row through ShpBas and commits.
 */
#include "tour/delete/TurGrubuSil.h"

#include "platform/db/Connection.h"
#include "tour/dm/TurRezDM.h"
#include "tour/summary/OzetSorgu.h"

namespace tour {

namespace {

// The rows of the group in each table, in the order they go: the collection rows first, while the store
// visits they belong to still exist.
const char* const kStatements[] = {
    " delete from Tahsilat where MgzID in (  select ID from ShpMag sm with (nolock)  where sm.Tur = :Tur  and "
    "sm.Bolge = :Bolge  and sm.Tarih = :Tarih  and sm.Operator = :Operator  and sm.MusTipi = :MusTipi ) ",
    "Delete From ShpMag Where Tur=:Tur and Bolge=:Bolge and Tarih=:Tarih and Operator=:Operator and MusTipi=:MusTipi ",
    "Delete From ShpSat Where Tur=:Tur and Bolge=:Bolge and Tarih=:Tarih and Operator=:Operator and MusTipi=:MusTipi ",
    "Delete From ShpSatKom Where Tur=:Tur and Bolge=:Bolge and Tarih=:Tarih and Operator=:Operator and "
    "MusTipi=:MusTipi ",
    "Delete From ShpIadKom Where Tur=:Tur and Bolge=:Bolge and Tarih=:Tarih and Operator=:Operator and "
    "MusTipi=:MusTipi ",
    "Delete From ShpSatKrdKom Where Tur=:Tur and Bolge=:Bolge and Tarih=:Tarih and Operator=:Operator and "
    "MusTipi=:MusTipi ",
    "Delete From SatisYokKom where Tur=:Tur and Bolge=:Bolge and Tarih=:Tarih and Operator=:Operator and "
    "MusTipi=:MusTipi ",
    "Delete From OnOdeme where Tur=:Tur and Bolge=:Bolge and Tarih=:Tarih and Operator=:Operator and "
    "MusTipi=:MusTipi ",
};

} // namespace

void TurGrubuSil(TDMtr& m)
{
    db::Query& q = m.TmpQry;
    ScratchQueryCloser closer{q};
    q.close();
    db::Transaction transaction(*m.ShpBas.connection());
    for (const char* statement : kStatements) {
        q.setSql(QString::fromLatin1(statement));
        // The key is bound after each setSql from ShpBas's current row. That row stays on the
        // group until the removal below.
        bindGroupKey(q, m.ShpBas);
        q.execute();
    }
    // The group's row goes after all the statements, so a refusal or failure here still falls
    // inside the same uncommitted transaction.
    m.ShpBas.remove();
    // Reached only when every statement and the removal succeeded.
    transaction.commit();
}

} // namespace tour
