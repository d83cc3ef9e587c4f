#pragma once
// The simple lookup dialog, one class for the tour-operator groups, the region groups and the commission
// receivers: the query is opened at creation, and each change of the search edit makes the row whose key
// equals the text exactly (respecting case) current; a partly typed name moves nothing. The grid selects
// whole rows. Nothing is kept in the settings file.
#include "core/LookupDialog.h"

namespace core {

class TSimpleLookupForm : public TLookupDialog {
    Q_OBJECT
public:
    explicit TSimpleLookupForm(LookupKind kind, QWidget* parent = nullptr);

    const SimpleLookupDef& definition() const { return def_; }

    void setSearchText(const QString& text) override;

private:
    void FormCreate();
    void BulChange();

    const SimpleLookupDef& def_;
};

} // namespace core
