#pragma once
// The keys of the tour search dialogs, watched on their search fields and their result list: F5 searches from
// anywhere, Enter on the list chooses its current record (the dialog is accepted), Enter, Down and Up on a
// search field move between the fields, and leaving a date field for another control of the window checks its
// date. A dialog may take further keys of its search fields (a lookup on F2).
#include <QObject>
#include <functional>

class QDialog;
class QLineEdit;

namespace tour {

class SearchDialogKeys : public QObject {
public:
    struct Actions {
        std::function<void()> search;
        // Enter on the list: whether the current row stands for a record (a group row does not; the list
        // then opens or closes it itself).
        std::function<bool()> listHasRecord = [] { return true; };
        std::function<bool(const QLineEdit*)> isDateField;
        std::function<void(QLineEdit*)> checkDate;
        // Another key on a search field: true when the dialog used it.
        std::function<bool(QLineEdit*, int key)> fieldKey = [](QLineEdit*, int) { return false; };
    };

    SearchDialogKeys(QDialog& dialog, QObject* list, Actions actions);
    // Watches a search field (or another control on which F5 searches).
    void watch(QObject* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog& dialog_;
    QObject* list_;
    Actions actions_;
};

} // namespace tour
