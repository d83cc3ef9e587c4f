#pragma once
// Where the save of tour groups and store visits writes the errors it finds (a locked tour group, a store
// visit already stored): one row each, kept in the order added, and shown at the end of the save when there
// are any. The save's list form (import/TErrListForm.h) implements it; a test may too.
#include <QDateTime>
#include <QString>

namespace import {

class SaveErrorList {
public:
    virtual ~SaveErrorList() = default;
    // Appends an error row of the tour group (tur, bolge, tarih, turop, musTipi) the error concerns.
    virtual void AddError(const QString& tur, const QString& bolge, const QDateTime& tarih, const QString& turop,
                          const QString& musTipi, const QString& aciklama) = 0;
    virtual bool HasErrors() const = 0;
    // Shows the rows and returns when the user has closed the list.
    virtual void showModal() = 0;
};

} // namespace import
