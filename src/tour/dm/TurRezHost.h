#pragma once
// What the tour-group data module reads of the form that hosts it (the tour reservation form): its state
// while a store visit or a sale is posted, and the places it points the user to before a message. The form
// implements it; the import's recalculation and the tests use a form without a screen or a small fake.
#include <QString>

#include <functional>

namespace tour {

class TurRezHost {
public:
    virtual ~TurRezHost() = default;

    // A recalculation of the current store visit is running ("Tekrar &Hesapla"): the visit's contract amounts
    // and commission total are then not recomputed on each post.
    virtual bool TopluHesap() const = 0;
    // The manual commission dialog of the current sale was closed with OK.
    virtual bool MnlKomOnay() const = 0;
    // Prepares the manual commission entries of the current sale and shows them in the manual split dialog
    // (forms::Manuel_Kom_Hazirla); MnlKomOnay tells afterwards whether it was closed with OK. A host without a
    // screen shows no dialog.
    virtual void Manuel_Kom_Hazirla() {}
    // The form's copy of the company parameter ShopParam.NetSatHes.
    virtual bool NetSatHes() const = 0;
    // Whether the exit button "&Çıkış" has the focus.
    virtual bool CikisHasFocus() const = 0;

    // The lock image, shown exactly while the tour group is locked.
    virtual void setKilitImageVisible(bool visible) = 0;
    // Selects the column of a field in error in the store-visit grid (ShpMagGrid) or the sales grid
    // (ShopGrid) before its message.
    virtual void selectShpMagColumn(const QString& fieldName) = 0;
    virtual void selectShopColumn(const QString& fieldName) = 0;
    // Runs `post` (the store visit re-posted under the sales) keeping the sales grid's first visible row; the
    // data module finds the current sale again itself.
    // A host without a grid just runs it.
    virtual void keepShopGridPosition(const std::function<void()>& post) { post(); }
    // Focuses a header edit ("Tur", "Bolge", "Tarih", "Turop", "MusTip", "Yet") before a header error.
    virtual void focusHeaderEdit(const QString& editName) = 0;
    // Whether the summaries of the open tour group (per store and per goods group) are seen. They are only
    // shown, never stored: a form that has never been shown (the import's recalculation) does not rebuild them
    // on every post and scroll, and builds them when it is shown.
    virtual bool SummariesShown() const { return true; }
};

} // namespace tour
