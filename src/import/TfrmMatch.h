#pragma once
// The cross-reference editor ("Çaprazlama"): keeps the rows of xMatch of one kind (region, guide, tour,
// tour operator or store), each translating a value written in reports and batches (FileValue) into a
// back-office code (SHPValue). Opened from the main menu to maintain a kind's whole list, or from the list
// of values without cross-reference on a new row for one value. Every row is checked before it is stored:
// it needs a code that exists in the back office, and a file value that no other row of the kind has.
#include "core/TSForm.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace core { class TmDM; }
namespace db { class GridModel; class QueryDataSet; }

namespace import {

class TfrmMatch : public core::TSForm {
    Q_OBJECT
public:
    // Build with core::TSForm::create<TfrmMatch>(dm).
    explicit TfrmMatch(core::TmDM& dm, QWidget* parent = nullptr);
    ~TfrmMatch() override;

    // Set by the opener before PrepareMatchList.
    QString KindCaption;
    QString FileValueToAdd;
    bool OpenedFromList = false;

    // Opens the kind's list and builds the grid; with `append` the form then stands on a new row whose file
    // value is FileValueToAdd. Shows an error and stops silently when FileValueToAdd already has a
    // cross-reference of the kind (from the menu: when an empty file value has one).
    void PrepareMatchList(bool append);

    int KindIndex() const { return kindIndex_; }
    const QString& MatchType() const { return matchType_; }
    db::QueryDataSet& qryMatch() { return *qryMatch_; }
    db::GridModel* gridModel() { return gridModel_.get(); }

    // The lookup dialog of the kind, started with the focused cell's text; the chosen code becomes the
    // focused cell's value (the row stays in edit mode until it is posted).
    void OpenCodeLookup();

    void btnNewClick();
    void BtnSaveClick();
    void btnSilClick();
    void cxCikisClick();
    void BulChange();

    QTableView* grdMatch = nullptr;
    QLabel* lblBul = nullptr;
    QLineEdit* Bul = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* btnSil = nullptr;
    QPushButton* cxCikis = nullptr;

protected:
    bool FormClose() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void BuildMatchGrid();
    void qryMatchBeforePost();
    bool fileValueTaken(const QString& fileValue, const QVariant& ownId);
    // FormKeyDown: true when the key was handled here.
    bool FormKeyDown(QWidget* target, int key);
    // The grid's own keys: Enter moves to the next cell, Down on the last row appends a row.
    bool gridKeyDown(int key);
    void focusFirstCellOfCurrentRow();
    bool isCellEditor(const QWidget* widget) const;

    core::TmDM& dm_;
    std::unique_ptr<db::QueryDataSet> qryMatch_;
    std::unique_ptr<db::GridModel> gridModel_;
    QWidget* bottomPanel_ = nullptr;
    int kindIndex_ = 0;
    QString matchType_;
};

// Opens the editor of a kind modally and frees it: from the menu (openedFromList false) on the whole list,
// from the list of values without cross-reference on a new row for `fileValue`. A value that already has a
// cross-reference ends it with the "daha önce çaprazlanmış" error and a silent stop, nothing shown.
void showMatchEditor(core::TmDM& dm, const QString& kindCaption, bool openedFromList,
                     const QString& fileValue = {});

} // namespace import
