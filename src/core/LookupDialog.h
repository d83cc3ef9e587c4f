#pragma once
// What every lookup dialog has: the query over one master table, a read-only grid bound to it, the search
// edit under the grid and the buttons to choose ("&Seç" or "OK", the default button, so Enter chooses) or
// cancel ("&Vazgeç", also Esc). A double click on a row chooses it.
//
// Caller protocol: create the dialog (its query opens at once), optionally put a starting text into the
// search edit with setSearchText, show it through platform::ui::execModal, and on Accepted read keyField()
// of the current row. The caller owns the dialog and frees it in every case.
#include "core/LookupDefinitions.h"
#include "core/LookupQuery.h"
#include "core/LookupSearchEdit.h"

#include <QDialog>
#include <functional>
#include <memory>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;

namespace db {
class Connection;
class Field;
class GridModel;
} // namespace db

namespace core {


struct LookupDialogLayout {
    LookupKind kind{};
    QString formName{};
    QString caption{};
    QString gridName{};
    QString searchEditName{};
    QString keyField{};
    bool ownOkCaption = true;
    bool closeBox = false;
    bool titleRow = true;
    bool rowSelect = false;
    bool upperCaseKeys = false;
    db::Connection* connection = nullptr;   // the query's connection; nullptr: lookupConnection()
};

class TLookupDialog : public QDialog {
    Q_OBJECT
public:
    ~TLookupDialog() override;

    LookupKind kind() const { return layout_.kind; }
    LookupQuery& query() const { return *query_; }
    QTableView* grid() const { return grid_; }
    db::GridModel* gridModel() const { return model_; }
    LookupSearchEdit* searchEdit() const { return bul_; }
    QLabel* searchLabel() const { return labCap_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Puts a text into the search edit as a caller does before showing the dialog, and runs what the edit's
    // change runs. A database error reaches the caller.
    virtual void setSearchText(const QString& text) = 0;

    // The field a caller reads once the user has chosen ("TuropKodu" of the tour operators).
    db::Field& keyField() const;
    // The text of the key field in the current row.
    QString keyText() const;

    // Choosing (OK, Enter, a double click): refused while the list is closed, as a failed search leaves it,
    // since there is then no row whose key the caller could read.
    void accept() override;

protected:
    TLookupDialog(const LookupDialogLayout& layout, const QVector<LookupFieldDef>& fields,
                  const QVector<LookupColumnDef>& columns, QWidget* parent);

    QHBoxLayout* searchRow() const { return searchRow_; }
    // Index of the grid column that shows `field` (ignoring case), -1 when there is none.
    int columnOfField(const QString& field) const;
    // Runs a slot's work as a user action: an error is shown by the standard handler.
    static void userAction(const std::function<void()>& action);

private:
    LookupDialogLayout layout_;
    std::unique_ptr<LookupQuery> query_;
    db::GridModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* labCap_ = nullptr;
    LookupSearchEdit* bul_ = nullptr;
    QHBoxLayout* searchRow_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The connection every lookup query runs on: the main data module's shop connection.
db::Connection* lookupConnection();

} // namespace core
