#pragma once
// The five kinds of cross-reference, always in this order: region, guide, tour, tour operator, store.
// Code control, the list of values without cross-reference and the cross-reference editor all walk them so.
#include <QString>
#include <QVector>

namespace import {

struct CrossReferenceKind {
    QString caption;      // how the openers hand the kind to the editor: "Bolge", "Rehber", "Tur Ad.", ...
    QString matchType;    // value of xMatch.Type
    QString fileColumn;   // xImport column of the value as imported; its code column is fileColumn + "SHP"
    int codeCheckKind;    // kind of the code check (CheckCode)
    int codeLength;       // characters the code column of the editor takes
    QString missingCode;  // error of a code missing from the back office, "%s" standing for the code

    QString codeColumn() const { return fileColumn + QStringLiteral("SHP"); }
};

const QVector<CrossReferenceKind>& crossReferenceKinds();

// The index (0 to 4) of the kind whose caption is exactly `caption` (case-sensitive); -1 for none.
int crossReferenceKindOfCaption(const QString& caption);

} // namespace import
