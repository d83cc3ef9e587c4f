#pragma once
// The back-office lookups: tours, regions, tour operators and tour dates that exist among the participants
// (turkisi) of the back-office database. One dialog, the generic lookup dialog of the core on the back-office
// connection, driven by the definition of its kind:
// - tour: opens its list at creation; a typed text makes the first tour beginning with it current;
// - region: lists the regions of the participants of TurKod (set by the caller) whose code equals the typed
//   text, rebuilt when shown and at every change of the text; within the user's regions;
// - tour operator: the caller opens the list with openList; the search edit is filled by the caller only;
// - date: the caller opens the list with openList; no search edit.
// The name of each code comes from the back office's master table, read while the dialog lives. After OK
// the caller reads keyText() and nameText() of the current row; an empty list gives empty texts.
#include "core/LookupDialog.h"

#include <QDate>
#include <memory>

namespace tour {

enum class TavlonRehKind { Tur, Bolge, TurOp, Tarih };

class TTavlonRehForm : public core::TLookupDialog {
    Q_OBJECT
public:
    explicit TTavlonRehForm(TavlonRehKind kind, QWidget* parent = nullptr);
    ~TTavlonRehForm() override;

    TavlonRehKind tavlonKind() const { return kind_; }

    void setSearchText(const QString& text) override;

    // The region lookup's tour; empty at creation. Takes effect when the list is next rebuilt.
    QString TurKod;

    // The tour-operator and date lookups: binds the tour, the region and (operators only) the date, and
    // opens the master table and the list. A database error reaches the caller.
    void openList(const QString& tur, const QString& bolge, const QDate& tarih = {});

    // The chosen row's name (empty for the dates).
    QString nameText() const;

    db::QueryDataSet& master() const { return *master_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BulChange();
    void rebuildRegions();

    TavlonRehKind kind_;
    std::unique_ptr<db::QueryDataSet> master_;
};

#define TEZMAR_TAVLON_REH_FORM(Name, Kind)                                                                      \
    class Name : public TTavlonRehForm {                                                                        \
    public:                                                                                                     \
        explicit Name(QWidget* parent = nullptr) : TTavlonRehForm(TavlonRehKind::Kind, parent) {}               \
    };

TEZMAR_TAVLON_REH_FORM(TTurTavlonRehForm, Tur)
TEZMAR_TAVLON_REH_FORM(TBolgeTavlonRehForm, Bolge)
TEZMAR_TAVLON_REH_FORM(TTurOpTavlonRehForm, TurOp)
TEZMAR_TAVLON_REH_FORM(TTarihTavlonRehForm, Tarih)

#undef TEZMAR_TAVLON_REH_FORM

} // namespace tour
