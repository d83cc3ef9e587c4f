/*
 * Checks whether a code exists in a kind's master table. A fixed table maps each kind number to
 * its lookup dialog, the column to search, the column to match and where the found row's name
 * comes from. CheckCode builds that dialog without showing it, lets it search, and locates the
 * code in its query. A blank code or an unknown kind returns before any dialog is made.
 */
#include "core/CodeCheck.h"

#include "core/LookupForms.h"

#include <optional>

namespace core {

namespace {

struct CodeKind {
    int kind;
    LookupKind dialog;
    QString searchColumn;   // selected for the search; empty: the dialog's own choice
    QString matchColumn;
    QString nameField;      // empty: the fixed name
    QString fixedName;
};

// Built once, on the first call; a kind number missing from this table is unknown to CheckCode.
const QVector<CodeKind>& codeKinds()
{
    static const QVector<CodeKind> kinds = {
        {0, LookupKind::Rehber, QStringLiteral("Kodu"), QStringLiteral("Kodu"), QStringLiteral("Adi"), {}},
        {2, LookupKind::Turop, QStringLiteral("Kodu"), QStringLiteral("Kodu"), QStringLiteral("Adi"), {}},
        {3, LookupKind::TurOpGrp, {}, QStringLiteral("Adi"), {}, QStringLiteral("Operatör Grubu")},
        {4, LookupKind::Bolge, QStringLiteral("Kod"), QStringLiteral("KOD"), QStringLiteral("ADI"), {}},
        {5, LookupKind::BolgeGrp, {}, QStringLiteral("Adi"), {}, QStringLiteral("Bölge Grubu")},
        {6, LookupKind::Otel, QStringLiteral("Otel"), QStringLiteral("Otel"), QStringLiteral("Adi"), {}},
        {8, LookupKind::Tur, QStringLiteral("Kodu"), QStringLiteral("Kodu"), QStringLiteral("Adi"), {}},
        {18, LookupKind::Sofor, {}, QStringLiteral("Kodu"), QStringLiteral("Adi"), {}},
        {43, LookupKind::Magaza, QStringLiteral("Kodu"), QStringLiteral("Kodu"), QStringLiteral("Adi"), {}},
        {44, LookupKind::TurTip, QStringLiteral("Kodu"), QStringLiteral("Kodu"), QStringLiteral("Tanimi"), {}},
    };
    return kinds;
}

const CodeKind* findKind(int kind)
{
    for (const CodeKind& k : codeKinds()) {
        if (k.kind == kind)
            return &k;
    }
    return nullptr;
}

// Blank: nothing but blanks and control characters.
bool isBlank(const QString& code)
{
    for (QChar c : code) {
        // Only characters above U+0020 make a code non-blank, so a code made of spaces, tabs or
        // newlines is blank.
        if (c.unicode() > u' ')
            return false;
    }
    return true;
}

} // namespace

TCodeControl CheckCode(int kind, const QString& code)
{
    if (isBlank(code))
        return TCodeControl{{}, {}, false};
    TCodeControl result{code, {}, true};
    const CodeKind* k = findKind(kind);
    if (!k)
        return result;

    // Owned here, so the dialog is freed on every return and when the lookup throws.
    const std::unique_ptr<TLookupDialog> dialog = createLookupDialog(k->dialog);
    dialog->setSearchText(code);
    // Kinds 3, 5 and 18 have no search column and keep the dialog's first search. For the others
    // the dialog is treated as a full TLookupForm: the key column is selected and the search is
    // applied again.
    if (!k->searchColumn.isEmpty()) {
        auto& full = static_cast<TLookupForm&>(*dialog);
        full.selectColumnOfField(k->searchColumn);
        full.ApplySearch();
    }
    LookupQuery& query = dialog->query();
    if (query.isActive() && query.locate(k->matchColumn, code)) {
        result.Missing = false;
        // Kind 4 with code X1: the dialog is Bolge, Kod is selected for the search, and a row
        // whose KOD is X1 gives its ADI as Name. Kind 3 gives the text Operatör Grubu instead.
        result.Name = k->nameField.isEmpty() ? k->fixedName : query.field(k->nameField).asString();
    }
    return result;
}

} // namespace core
