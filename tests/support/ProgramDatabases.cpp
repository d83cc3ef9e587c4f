/*
 * Opens one named connection for each database, with stored settings naming the folder and schema
 * resource; opening is what creates a database the folder lacks.
 */
#include "support/ProgramDatabases.h"

#include "platform/db/Connection.h"
#include "schema/SchemaFiles.h"

namespace testsupport {

void createProgramDatabases(const QString& folder)
{
    // The names of the main data module's stored settings.
    const QPair<QString, QString> databases[] = {
        {QStringLiteral("ZEVA_SHOP"), schema::shopSchemaResource()},
        {QStringLiteral("TAVLON"), schema::backOfficeSchemaResource()},
    };
    for (const auto& [name, schemaFile] : databases) {
        db::ConnectionSettings s;
        s.database = name;
        s.folder = folder;
        s.schemaFile = schemaFile;
        db::Connection c(name);
        c.setStoredSettings(s);
        c.open();
    }
}

} // namespace testsupport
