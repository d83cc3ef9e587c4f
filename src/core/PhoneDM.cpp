/*
 * Sets up the phone book's data set on the given connection and handles its edit events. Before
 * opening, it makes sure the Phone table has an EMail column. It then declares the fields and its
 * own insert, update and delete statements, which are keyed by the name as it was read, and hooks
 * the new-record, before-post and write-error handlers. Each handler that rejects a write shows
 * its own message and then throws a silent stop. orderBy keeps the same select and swaps only its
 * ordering.
 */
#include "core/PhoneDM.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"

namespace core {

namespace {

// Shared by the constructor, which appends a newline and "Order by Adi", and by orderBy, which
// appends " Order by " and a field name.
const QString kSelect = QStringLiteral("Select * From Phone");

} // namespace

void ensurePhoneEMailColumn(db::Connection& connection)
{
    try {
        // The probe reads no rows because of "where 1 = 0"; it fails only when the column (or the
        // table) cannot be resolved.
        connection.execute(QStringLiteral("select EMail from Phone where 1 = 0"));
    } catch (const db::DbError& error) {
        // Only an invalid-column error leads to the alter; any other error is rethrown unchanged,
        // so no column is added on it.
        if (error.nativeError() != db::errors::InvalidColumn)
            throw;
        connection.execute(QStringLiteral("alter table Phone add EMail varchar(50) null"));
    }
}

TDMphone::TDMphone(db::Connection& connection) : Phone(&connection)
{
    // This must run before open: the select is "*", and EMail is declared as a field just below.
    ensurePhoneEMailColumn(connection);
    Phone.setSql(kSelect + QStringLiteral("\nOrder by Adi"));
    // The name is the key of every update and delete, so a row without one is refused by the
    // before-post handler too.
    Phone.addField(QStringLiteral("Adi"), db::FieldType::String, 25).setRequired(true);
    Phone.addField(QStringLiteral("Yetkili"), db::FieldType::String, 25);
    Phone.addField(QStringLiteral("Tel"), db::FieldType::String, 15);
    Phone.addField(QStringLiteral("Fax"), db::FieldType::String, 15);
    Phone.addField(QStringLiteral("Sehir"), db::FieldType::String, 15);
    Phone.addField(QStringLiteral("Ulke"), db::FieldType::String, 15);
    Phone.addField(QStringLiteral("EMail"), db::FieldType::String, 50);
    Phone.setInsertSql(QStringLiteral("insert into Phone (Adi, Yetkili, Tel, Fax, Sehir, Ulke, EMail) "
                                      "values (:Adi, :Yetkili, :Tel, :Fax, :Sehir, :Ulke, :EMail)"));
    // The old name (OLD_Adi) selects the row, so renaming an entry updates the row that was read
    // rather than inserting a new one.
    Phone.setUpdateSql(QStringLiteral("update Phone set Adi = :Adi, Yetkili = :Yetkili, Tel = :Tel, Fax = :Fax, "
                                      "Sehir = :Sehir, Ulke = :Ulke, EMail = :EMail where Adi = :OLD_Adi"));
    Phone.setDeleteSql(QStringLiteral("delete from Phone where Adi = :OLD_Adi"));
    // The handlers capture this; they live in the member Phone, so they cannot outlast the module.
    Phone.onNewRecord = [this](db::DataSet& d) { PhoneNewRecord(d); };
    Phone.beforePost = [this](db::DataSet& d) { PhoneBeforePost(d); };
    Phone.onPostError = [this](db::DataSet&, const db::DbError& e) { PhoneWriteError(e); };
    Phone.onDeleteError = [this](db::DataSet&, const db::DbError& e) { PhoneWriteError(e); };
    Phone.open();
}

TDMphone::~TDMphone() { Phone.close(); }

const QStringList& TDMphone::orderFields()
{
    static const QStringList fields{QStringLiteral("Adi"), QStringLiteral("Yetkili"), QStringLiteral("Tel"),
                                    QStringLiteral("Fax"), QStringLiteral("Sehir")};
    return fields;
}

void TDMphone::orderBy(int index)
{
    // The list has five entries, so index 5 (Ulke) or 6 (EMail) leaves the query and its order
    // untouched.
    if (index < 0 || index >= orderFields().size())
        return;
    // The field comes from the fixed list above, never from input.
    Phone.setSql(kSelect + QStringLiteral(" Order by ") + orderFields().at(index));
    Phone.open();
}

void TDMphone::PhoneNewRecord(db::DataSet& d)
{
    // A new entry starts with an empty name and an empty contact rather than whatever defaults the
    // data set gives.
    d.field(QStringLiteral("Adi")).setValue(QString());
    d.field(QStringLiteral("Yetkili")).setValue(QString());
}

void TDMphone::PhoneBeforePost(db::DataSet& d)
{
    // When the name is empty, the message is shown and the editor, if open, gets the focus; the
    // throw then ends the post, so nothing is written.
    if (d.field(QStringLiteral("Adi")).asString().isEmpty()) {
        platform::ui::ShowMsg(QStringLiteral("Adı belirtilmemiş, Kontrol ediniz."), platform::ui::MsgError);
        if (focusNameEdit)
            focusNameEdit();
        throw platform::ui::SilentStop();
    }
}

void TDMphone::PhoneWriteError(const db::DbError& error)
{
    // A duplicate name gets its own message; every other database error shows its text on a second
    // line.
    if (error.nativeError() == db::errors::DuplicateKey)
        platform::ui::ShowMsg(QStringLiteral("Bu kayıt daha önceden girilmiş. Kontrol Ediniz."), platform::ui::MsgError);
    else
        platform::ui::ShowMsg(QStringLiteral("Kayıt Hatası : ") + QLatin1Char('\n') + error.message(),
                              platform::ui::MsgError);
    // The throw follows both messages, so the failed post or delete never continues past the
    // handler.
    throw platform::ui::SilentStop();
}

} // namespace core
