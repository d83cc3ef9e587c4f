/*
 * Gives each full lookup dialog a one-call launcher. All of them share one private routine that
 * builds the dialog on the stack, fills its search edit, shows it modally and returns the chosen
 * row's code, the query text, or the starting text on cancel. The launchers differ only by kind
 * and by the two switches they pass.
 */
#include "core/LookupLaunchers.h"

#include "core/LookupForms.h"
#include "platform/ui/ModalDialog.h"

namespace core {

namespace {

// What OK hands back: the text of the key column, or the query text that the last search built.
enum class Hand { Code, QueryText };

// The whole caller protocol of a full dialog; the dialog is freed on every path.
QString launch(LookupKind kind, const QString& text, bool fillSearch = true, Hand hand = Hand::Code)
{
    TLookupForm dialog(kind);
    if (fillSearch)
        dialog.setSearchText(text);
    // Any result other than Accepted counts as a cancel, so the caller gets its own text back
    // unchanged.
    if (platform::ui::execModal(dialog) != QDialog::Accepted)
        return text;
    return hand == Hand::QueryText ? dialog.queryText() : dialog.keyText();
}

} // namespace

QString SelectTur(const QString& text) { return launch(LookupKind::Tur, text); }
// For "'ALN','SID'" the search edit is left empty and the dialog opens on its whole list; for
// "ALN" the edit is filled with it.
QString SelectBolge(const QString& text) { return launch(LookupKind::Bolge, text, !text.contains(QLatin1Char(','))); }
QString SelectTurop(const QString& text, bool ReturnSql)
{
    return launch(LookupKind::Turop, text, true, ReturnSql ? Hand::QueryText : Hand::Code);
}
QString SelectTurTip(const QString& text) { return launch(LookupKind::TurTip, text); }
QString SelectMagaza(const QString& text) { return launch(LookupKind::Magaza, text); }
QString SelectShopMal(const QString& text) { return launch(LookupKind::ShopMal, text); }
QString SelectRehber(const QString& text) { return launch(LookupKind::Rehber, text); }
QString SelectSofor(const QString& text) { return launch(LookupKind::Sofor, text); }
QString SelectOtel(const QString& text) { return launch(LookupKind::Otel, text); }

} // namespace core
