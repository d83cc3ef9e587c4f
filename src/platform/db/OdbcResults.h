#pragma once
// Reads every result of a statement the ODBC driver has run: the first result set is kept with its columns'
// names and types, the row counts of the others are summed. Each driver call is checked: an error anywhere,
// in the middle of a row too, is a DbError with the driver's diagnostics, never a partial or wrong value.
#include "platform/db/OdbcDiagnostics.h"
#include "platform/db/tsql/Tsql.h"

#include <QVariant>
#include <optional>

namespace db {

class OdbcResults {
public:
    OdbcResults(SQLHSTMT statement, const OdbcPeer& peer);

    tsql::Rows readAll();

private:
    void describeColumns(SQLSMALLINT count, tsql::Rows& out);
    void readRows(tsql::Rows& out, bool keep);
    QVariant readColumn(SQLUSMALLINT column, SQLSMALLINT type);
    // A fixed-size value in `cType`; nullopt for NULL.
    template <class T>
    std::optional<T> readFixed(SQLUSMALLINT column, SQLSMALLINT cType);
    // A value the driver may hand over in parts (text, binary); nullopt for NULL.
    std::optional<QByteArray> readParts(SQLUSMALLINT column, SQLSMALLINT cType);
    QString columnName(SQLUSMALLINT column, SQLSMALLINT& type);

    SQLHSTMT statement_;
    OdbcPeer peer_;
    OdbcCheck check_;
    QVector<SQLSMALLINT> types_;
};

} // namespace db
