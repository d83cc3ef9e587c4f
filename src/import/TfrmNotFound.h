#pragma once
// The list of values without cross-reference ("Not Found"), opened by code control when a row of the
// running part lacks a code. Each of its five columns is a list of its own (the distinct values of one kind
// that found no cross-reference); a row puts the n-th value of each list side by side, so the values of one
// row have nothing to do with each other. "Ekle" or a double click on a cell opens the cross-reference
// editor for that cell's value. The list is not refreshed afterwards: only the next code control removes
// the values that got a cross-reference.
#include <QDialog>
#include <memory>

class QAction;
class QMenu;
class QPushButton;
class QTableView;

namespace core { class TmDM; }
namespace db { class GridModel; class MemTable; }

namespace import {

class TfrmNotFound : public QDialog {
    Q_OBJECT
public:
    // Fills the list from the rows of the running part `partNumber`.
    TfrmNotFound(core::TmDM& dm, int partNumber, QWidget* parent = nullptr);
    ~TfrmNotFound() override;

    db::MemTable& memNotFound() { return *memNotFound_; }
    db::GridModel& gridModel() { return *gridModel_; }

    // Opens the cross-reference editor for the grid's focused cell: its column's caption is the kind, its
    // text the file value.
    void AddPOPClick();

    QTableView* grdNotFound = nullptr;
    QMenu* Pop = nullptr;
    QAction* AddPOP = nullptr;
    QPushButton* cxCikis = nullptr;

private:
    void buildLayout();
    void FormCreate();
    // The value to cross-reference is read from the list: a column narrower than one of its values is
    // widened to it (up to a limit beyond which the value wraps), and the list with it.
    void widenColumnsToValues();

    core::TmDM& dm_;
    const int partNumber_;
    std::unique_ptr<db::MemTable> memNotFound_;
    std::unique_ptr<db::GridModel> gridModel_;
};

} // namespace import
