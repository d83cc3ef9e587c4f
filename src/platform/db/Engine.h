#pragma once
// What a connection needs of a database engine. Statements arrive as the program writes them (T-SQL with
// ":Name" parameter markers); each engine turns them into what its peer speaks.
#include "platform/db/ConnectionSettings.h"
#include "platform/db/ResultSet.h"
#include "platform/db/tsql/TextKey.h"


namespace db {

class Engine {
public:
    virtual ~Engine() = default;

    virtual void open(const ConnectionSettings& settings) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // params: the values of the text's ":Name" markers, named without the ':' (any case).
    virtual ExecResult execute(const tsql::TextKey& sql, ParamView params) = 0;
    // Statements the engine really sends for `sql` (the translation, on the embedded engines).
    virtual QStringList sentStatements(const QString& sql) { return {sql}; }

    virtual QVariant lastIdentity() = 0;

    virtual void beginTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
};

} // namespace db
