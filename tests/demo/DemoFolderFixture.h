#pragma once
// A demo folder prepared in a temporary directory, with connections on its two databases.
#include "demo/DemoData.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

namespace demotest {

inline db::ConnectionSettings embeddedSettings(const QString& folder, const QString& database)
{
    // No schema file: a database the demo did not create opens empty and every query on it fails.
    db::ConnectionSettings s;
    s.server = QStringLiteral("(embedded)");
    s.database = database;
    s.folder = folder;
    return s;
}

class DemoFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo::prepareDemoFolder(dir.path());
        shop.setStoredSettings(embeddedSettings(dir.path(), demo::kShopDatabase));
        backOffice.setStoredSettings(embeddedSettings(dir.path(), demo::kBackOfficeDatabase));
    }

    static int count(db::Connection& c, const QString& sql, const db::ParamList& params = {})
    {
        db::Query q(&c);
        q.setSql(sql);
        for (const auto& [name, value] : params)
            q.setParam(name, value);
        q.open();
        return q.asInt(q.fieldName(0));
    }

    // The rows of a query as lists of values, for loops over the data.
    static QVector<QVector<QVariant>> rows(db::Connection& c, const QString& sql)
    {
        db::Query q(&c);
        q.setSql(sql);
        q.open();
        return q.result().rows;
    }

    QByteArray fileBytes(const QString& name) const
    {
        QFile f(dir.file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    testsupport::TempDir dir;
    db::Connection shop{QStringLiteral("shop")};
    db::Connection backOffice{QStringLiteral("backoffice")};
};

} // namespace demotest
