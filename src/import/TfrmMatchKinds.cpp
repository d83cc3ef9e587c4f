/*
 * Holds the fixed table of cross-reference kinds, built once on first use and shared by reference,
 * and finds a kind's index from its caption. Each entry's message has a %s that the before-post
 * check replaces with the missing code.
 */
#include "import/TfrmMatchKinds.h"

namespace import {

const QVector<CrossReferenceKind>& crossReferenceKinds()
{
    // The function-local static is initialised once, on the first call.
    static const QVector<CrossReferenceKind> kinds = {
        {QStringLiteral("Bolge"), QStringLiteral("Bolge"), QStringLiteral("Bolge"), 4, 3,
         QStringLiteral("%s Bölge kodu bulunamadı, Kontrol ediniz.")},
        {QStringLiteral("Rehber"), QStringLiteral("Rehber"), QStringLiteral("Rehber"), 0, 6,
         QStringLiteral("%s rehber kodu bulunamadı, Kontrol ediniz.")},
        {QStringLiteral("Tur Ad."), QStringLiteral("TurAdi"), QStringLiteral("TurAdi"), 8, 6,
         QStringLiteral("%s tur kodu bulunamadı, Kontrol ediniz.")},
        {QStringLiteral("Tur Op."), QStringLiteral("TurOp"), QStringLiteral("TurOp"), 2, 6,
         QStringLiteral("%s Operatör kodu bulunamadı, Kontrol ediniz.")},
        {QStringLiteral("Magaza"), QStringLiteral("Magaza"), QStringLiteral("Magaza"), 43, 6,
         QStringLiteral("%s mağaza kodu bulunamadı, Kontrol ediniz.")},
    };
    return kinds;
}

int crossReferenceKindOfCaption(const QString& caption)
{
    const auto& kinds = crossReferenceKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        // The caption must match exactly, and the first match wins; −1 means none, which
        // PrepareMatchList treats as keeping the current kind.
        if (kinds[i].caption == caption)
            return i;
    }
    return -1;
}

} // namespace import
