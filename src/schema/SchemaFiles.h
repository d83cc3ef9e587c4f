#pragma once

#include <QString>
#include <QStringList>

// The T-SQL schema files of the two databases, embedded as resources.
namespace schema {

// Resource path of the shop database's schema (":/schema/shop.sql").
QString shopSchemaResource();

// Resource path of the back-office database's schema (":/schema/backoffice.sql").
QString backOfficeSchemaResource();

// Splits a T-SQL script into its batches: a line holding only GO (any case,
// surrounding blanks allowed) ends a batch. Batches with nothing but blanks are dropped.
QStringList batchesOf(const QString& sqlText);

} // namespace schema
