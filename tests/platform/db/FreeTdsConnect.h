#pragma once
// A FreeTDS connection to the shop database that stand-ins on the network answer, and the message its connect
// fails with.
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

namespace dbtest {

inline db::ConnectionSettings freeTdsSettings(const QString& server)
{
    db::ConnectionSettings s;
    s.server = server;
    s.database = QStringLiteral("ZEVA_SHOP");
    s.odbcDriver = QStringLiteral("FreeTDS");
    s.user = QStringLiteral("TAVLON");
    s.password = QStringLiteral("x");
    s.loginTimeoutSeconds = 5;   // the stand-ins end the connect at once; this is for a busy machine
    return s;
}

// The message the connect fails with; a connect that succeeds is a test failure.
inline QString connectFailure(const db::ConnectionSettings& s)
{
    db::Connection c(QStringLiteral("shop"));
    c.setStoredSettings(s);
    try {
        c.open();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.category(), db::ErrorCategory::Connection) << e.message().toStdString();
        EXPECT_FALSE(c.isOpen());
        return e.message();
    }
    ADD_FAILURE() << "a stand-in that never completes a login accepted it";
    return {};
}

} // namespace dbtest
