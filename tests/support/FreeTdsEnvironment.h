#pragma once
// FreeTDS reads the configuration file FREETDSCONF names and takes a protocol version from TDSVER. While one of
// these lives, FREETDSCONF names an empty file and TDSVER is unset, so that what the machine's own
// configuration says (a default port, a protocol version) does not help or hinder the connections tried.
#include "support/TempDir.h"

#include <QFile>
#include <QtGlobal>

namespace testsupport {

class FreeTdsEnvironment {
public:
    FreeTdsEnvironment()
    {
        QFile(dir_.file(QStringLiteral("freetds.conf"))).open(QIODevice::WriteOnly);
        qputenv("FREETDSCONF", dir_.file(QStringLiteral("freetds.conf")).toLocal8Bit());
        qunsetenv("TDSVER");
    }
    ~FreeTdsEnvironment()
    {
        restore("FREETDSCONF", conf_);
        restore("TDSVER", version_);
    }
    FreeTdsEnvironment(const FreeTdsEnvironment&) = delete;
    FreeTdsEnvironment& operator=(const FreeTdsEnvironment&) = delete;

private:
    struct Saved {
        explicit Saved(const char* name) : set(qEnvironmentVariableIsSet(name)), value(qgetenv(name)) {}
        bool set;
        QByteArray value;
    };
    static void restore(const char* name, const Saved& saved)
    {
        if (saved.set)
            qputenv(name, saved.value);
        else
            qunsetenv(name);
    }

    Saved conf_{"FREETDSCONF"};
    Saved version_{"TDSVER"};
    TempDir dir_;
};

} // namespace testsupport
