/*
 * Runs the simple lookup dialog from its definition. The constructor passes the definition's
 * layout, fields and columns to the base dialog, sets the typing limit, wires the search edit and
 * opens the query. Each typed change goes through BulChange, which moves to the row whose key
 * equals the text. setSearchText does the same for a text the program gives.
 */
#include "core/LookupSimpleForm.h"

#include "core/LookupRegionClause.h"
#include "core/LookupSearchEdit.h"
#include "core/MainDM.h"

namespace core {

namespace {

LookupDialogLayout layoutOf(const SimpleLookupDef& def)
{
    // A simple dialog always selects whole rows; every other setting comes from the definition.
    return {.kind = def.kind, .formName = def.formName, .caption = def.caption, .gridName = def.gridName,
            .searchEditName = def.searchEditName, .keyField = def.keyField, .closeBox = def.closeBox,
            .rowSelect = true, .upperCaseKeys = def.upperCaseKeys};
}

} // namespace

TSimpleLookupForm::TSimpleLookupForm(LookupKind kind, QWidget* parent)
    : TLookupDialog(layoutOf(simpleLookupDef(kind)), simpleLookupDef(kind).fields, simpleLookupDef(kind).columns,
                    parent)
    , def_(simpleLookupDef(kind))
{
    searchEdit()->setTypingLimit(def_.searchLength);
    // A typed change runs inside userAction. A program-set text does not, because setSearchText
    // blocks this signal.
    connect(searchEdit(), &QLineEdit::textChanged, this, [this] { userAction([this] { BulChange(); }); });
    FormCreate();
}

void TSimpleLookupForm::FormCreate()
{
    query().setSql(def_.sql);
    if (def_.regionGroupClause) {
        // Only kinds whose definition asks for it are limited to the user's region groups; an
        // empty region list leaves every group in.
        const RegionCondition regions = regionGroupCondition(mDM->RegionList);
        if (!regions.text.isEmpty()) {
            query().addWhere(regions.text);
            for (const auto& [name, value] : regions.params)
                query().setParam(name, value);
        }
    }
    query().open();
}

void TSimpleLookupForm::BulChange()
{
    const QString text = searchEdit()->text();
    // With WhenNotEmpty, clearing the edit leaves the current row where it was.
    if (def_.locate == SimpleLocate::WhenNotEmpty && text.isEmpty())
        return;
    // No locate is tried while the query is closed.
    if (query().isActive())
        query().locate(def_.keyField, text);
}

void TSimpleLookupForm::setSearchText(const QString& text)
{
    // The blocker keeps the text change from reaching BulChange through the signal and userAction;
    // BulChange is called once directly below instead.
    const QSignalBlocker blocker(searchEdit());
    searchEdit()->setProgramText(text);
    BulChange();
}

} // namespace core
