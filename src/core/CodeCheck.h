#pragma once
// The code check: whether a code exists in the master table of a kind, through that kind's lookup dialog,
// created but never shown.
//
// Kinds: 0 guides, 2 tour operators, 4 regions, 6 hotels, 8 tours, 18 drivers, 43 stores, 44 tour types
// (the code is looked for in the key column), 3 tour-operator groups and 5 region groups (in the group
// name). The dialog's own search runs first, with its remembered "İçinde Ara." state and the region
// restriction; for every kind but 18 the key column is then selected for the search and the search runs
// again. The code is then located exactly, respecting case.
#include <QString>

namespace core {

struct TCodeControl {
    QString Code;        // the code as passed in (untrimmed); empty for a blank code
    QString Name;        // the found row's name (kinds 3 and 5: a fixed text); empty when not found
    bool Missing = true;
};

// A code that is blank after trimming gives Missing False with Code and Name empty, without a lookup; an
// unknown kind gives Missing True. A database error reaches the caller, the dialog freed.
TCodeControl CheckCode(int kind, const QString& code);

} // namespace core
