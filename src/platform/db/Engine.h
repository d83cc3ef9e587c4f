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
    // Ends the connection and frees what it holds, also when the peer refuses to end it; that refusal is then
    // thrown as a DbError after everything is freed. An open transaction is rolled back first.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // params: the values of the text's ":Name" markers, named without the ':' (any case).
    virtual ExecResult execute(const tsql::TextKey& sql, ParamView params) = 0;
    // Statements the engine really sends for `sql` (the translation, on the embedded engines).
    virtual QStringList sentStatements(const QString& sql) { return {sql}; }

    virtual QVariant lastIdentity() = 0;

    // Transactions nest: the outermost begin and commit reach the peer; a rollback at any depth ends the whole
    // transaction. A commit that the peer refuses rolls the transaction back before its failure is thrown, so the
    // connection commits each statement again and nothing after it waits in a transaction never committed. When
    // the peer cannot even roll back, the connection is closed (the peer then drops the transaction) and the next
    // statement opens it again.
    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const { return depth_ > 0; }

protected:
    // The peer's own steps, called for the outermost transaction only. endWork(false) also runs after a refused
    // endWork(true); both leave the connection committing each statement again, or throw.
    virtual void beginWork() = 0;
    virtual void endWork(bool commit) = 0;
    // The connection has ended: no transaction is left to count.
    void forgetTransaction() { depth_ = 0; }

private:
    void abandonTransaction() noexcept;

    int depth_ = 0;
};

} // namespace db
