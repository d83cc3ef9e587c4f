#pragma once
// The full lookup dialog, one class for the nine full dialogs, each driven by its FullLookupDef.
//
// - A choosable search column: the field of the grid's selected column. The search label and the edit's
//   hint show its title and typing is limited to its field's size. It is remembered in the settings file
//   (section: the form's name, key: the definition's settings key) when the dialog is closed after being
//   shown, and taken back when the next one is created.
// - "İçinde Ara." (AraChk, tag 1): checked, every search re-reads the rows whose search column contains the
//   search text; clear, the rows are re-read and the first row starting with the text (respecting case)
//   becomes current. Its state is kept under the grid's name by the component settings.
// - The search text goes into the query as a bound parameter ("like :Bul escape '!'", escaped by
//   LikeContainsPattern), and the permitted regions, when the user has a list, as bound parameters too.
#include "core/LookupDialog.h"

class QCheckBox;
class QShowEvent;
class QCloseEvent;

namespace core {

class TLookupForm : public TLookupDialog {
    Q_OBJECT
public:
    explicit TLookupForm(LookupKind kind, QWidget* parent = nullptr);

    const FullLookupDef& definition() const { return def_; }
    QCheckBox* araChk() const { return araChk_; }

    // The field name of the column being searched.
    const QString& searchColumn() const { return searchColumn_; }
    // Selects the grid column of `field`, as a click on it would (the search column follows); false, with
    // nothing changed, when the grid has no column of that field.
    bool selectColumnOfField(const QString& field);
    // The field name of the grid's selected column.
    QString selectedField() const;

    // Re-reads the rows for the search text and the state of "İçinde Ara.", replacing any query text a
    // caller set. A database error reaches the caller with the query left closed.
    void ApplySearch();

    void setSearchText(const QString& text) override;

    // The query's text as the latest search built it: its first line (base text and condition) and its
    // order line, each followed by a line break.
    QString queryText() const;

    db::Field& nameField() const;

    // The hotel dialog's two filter texts, empty at creation. When either is set at showing, only the rows
    // whose Bolge equals the first (or all rows, when the first is empty) are listed.
    QString FilterBolge;
    QString FilterTrfBolge;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void BulChange();
    void ColumnSelected();
    void columnEntered(int column);
    void showSelectedColumn();
    QString conditionColumn() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const FullLookupDef& def_;
    QCheckBox* araChk_ = nullptr;
    QString searchColumn_;
    int selectedColumn_ = 0;
    bool creating_ = false;
    bool settingText_ = false;
    bool searching_ = false;
    bool shown_ = false;
};

} // namespace core
