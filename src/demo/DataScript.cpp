/*
 * Binds each batch's named parameters as dates read from their own names. Then it executes the
 * batches in script order inside one transaction that is committed only after the last batch.
 */
#include "demo/DataScript.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlScanner.h"
#include "platform/db/tsql/Tsql.h"

#include <QRegularExpression>
#include <stdexcept>

namespace demo {

QDate dateOfParameter(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^D(\\d{8})$"));
    const QRegularExpressionMatch m = pattern.match(name);
    if (!m.hasMatch())
        return {};
    // The pattern only checks for eight digits, so a name such as D20261340 passes it but gets an
    // invalid date here.
    return QDate::fromString(m.captured(1), QStringLiteral("yyyyMMdd"));
}

void runDataScript(db::Connection& connection, const QString& scriptText)
{
    db::Transaction transaction(connection);
    for (const QString& batch : tsql::splitBatches(scriptText)) {
        db::ParamList params;
        for (const QString& name : db::paramNames(batch)) {
            const QDate date = dateOfParameter(name);
            if (!date.isValid())
                throw std::runtime_error(
                    QStringLiteral("The parameter :%1 of a data script names no date (:Dyyyymmdd)").arg(name).toStdString());
            params.append({name, date});
        }
        connection.execute(batch, params);
    }
    // A throw from any batch, or from a name that is no date, leaves before this commit.
    transaction.commit();
}

} // namespace demo
