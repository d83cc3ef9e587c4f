#pragma once
// The handlers behind connectPostingEvents, one set per dataset, and the steps they hand to the routines
// that compute a store visit's amounts and rebuild its dependent rows.
#include <QDateTime>
#include <QString>

namespace db {
class DataSet;
class QueryDataSet;
}

namespace tour {

class TDMtr;

namespace events {

void connectGroupEvents(TDMtr& m);
void connectVisitEvents(TDMtr& m);
void connectSaleEvents(TDMtr& m);

// The current user's code for the audit columns ("" without a main data module).
QString currentUserCode();
// CrtUser/CrtDate on a row being inserted, ChgUser/ChgDate on a row being edited.
void stampAudit(db::DataSet& row);
// The date part of a date-time value, as the statements compare tour-group dates.
QDateTime dateOnly(const QDateTime& value);
// Posts `master` with `detail` held off it meanwhile, so that the master's post neither posts the detail's
// pending row (the one whose own post asked for this) nor re-reads the detail under it.
void postHoldingDetail(db::DataSet& master, db::QueryDataSet& detail);

// Reads the contract of the current store visit into MagKont (the group operator's own before one for
// every operator); false when there is none.
bool visitContract(TDMtr& m);

// Steps of a store visit's post carried out by the amount and row routines.
void visitContractAmounts(TDMtr& m);   // with the contract in MagKont: foot-in fee and guarantee
void visitCommissionTotal(TDMtr& m);   // the visit's commission total
void visitAfterPost(TDMtr& m);         // pre-payment row, foot-in-fee and guarantee collection rows
void visitAfterScroll(TDMtr& m);       // the summaries
// The goods-group and store summaries, when the host shows them.
void summaries(TDMtr& m);
void visitBeforeDelete(TDMtr& m);      // the visit's no-sale shares and pre-payment row go
void salesAfterOpen(TDMtr& m);         // the credit notice

} // namespace events
} // namespace tour
