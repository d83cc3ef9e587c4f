#pragma once

#include <QString>

// The T-SQL schema files of the two databases, embedded as resources.
namespace schema {

// Resource path of the shop database's schema (":/schema/shop.sql").
QString shopSchemaResource();

// Resource path of the back-office database's schema (":/schema/backoffice.sql").
QString backOfficeSchemaResource();

} // namespace schema
