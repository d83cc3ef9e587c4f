#include "schema/SchemaFiles.h"

// Q_INIT_RESOURCE must be called outside any namespace.
static void initSchemaResources()
{
    Q_INIT_RESOURCE(schema);
}

namespace schema {

QString shopSchemaResource()
{
    initSchemaResources();
    return QStringLiteral(":/schema/shop.sql");
}

QString backOfficeSchemaResource()
{
    initSchemaResources();
    return QStringLiteral(":/schema/backoffice.sql");
}

} // namespace schema
