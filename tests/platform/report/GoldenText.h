#pragma once
// Compares a text with a committed expected file in tests/fixtures/report/.
// TEZMAR_UPDATE_GOLDEN=1 rewrites the expected file instead (then review the diff).
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace reporttest {

inline QString goldenPath(const QString& name)
{
    return QStringLiteral(TEZMAR_FIXTURES) + QStringLiteral("/report/") + name;
}

inline void expectMatchesGolden(const QString& actual, const QString& name)
{
    const QString path = goldenPath(name);
    if (qEnvironmentVariableIsSet("TEZMAR_UPDATE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(actual.toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "missing expected file " << path.toStdString();
    EXPECT_EQ(QString::fromUtf8(in.readAll()).toStdString(), actual.toStdString()) << "expected file " << path.toStdString();
}

} // namespace reporttest
