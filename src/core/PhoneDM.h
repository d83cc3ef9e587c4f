#pragma once
// The phone book's data module: the addressees of table Phone on the shop connection, ordered by name or
// by another column of the list. The name is the key: the data set writes its changes with its own
// statements, keyed by the name as it was read.
//
// Errors end the operation after a message of the module's own, with a silent stop, and leave the entry
// as it was being edited: an empty name "Adı belirtilmemiş, Kontrol ediniz.", a name that exists "Bu kayıt
// daha önceden girilmiş. Kontrol Ediniz.", any other refusal of the database "Kayıt Hatası : " and its text on the next line.
#include "platform/db/dataset/QueryDataSet.h"

#include <functional>

namespace db {
class Connection;
}

namespace core {

class TDMphone {
public:
    // Opens the list ordered by name; adds the e-mail column to an older table that lacks it.
    explicit TDMphone(db::Connection& connection);
    ~TDMphone();
    TDMphone(const TDMphone&) = delete;
    TDMphone& operator=(const TDMphone&) = delete;

    // The columns the list can be ordered and searched by, in grid order: Adi, Yetkili, Tel, Fax, Sehir.
    static const QStringList& orderFields();
    // Re-reads the list ordered by orderFields()[index]; other indexes change nothing.
    void orderBy(int index);

    // Set by the record editor while it is open: where the focus goes when the name is missing.
    std::function<void()> focusNameEdit;

    db::QueryDataSet Phone;

private:
    void PhoneNewRecord(db::DataSet& dataSet);
    void PhoneBeforePost(db::DataSet& dataSet);
    void PhoneWriteError(const db::DbError& error);
};

// Adds the column EMail to a Phone table that does not have it yet (a database made before it existed).
void ensurePhoneEMailColumn(db::Connection& connection);

} // namespace core
