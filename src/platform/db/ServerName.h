#pragma once
// A SQL Server as installations name it in their settings, read the way the server's own clients read it:
//   HOST              the default instance on the default port 1433
//   HOST,PORT         a given port (a named instance after the host is then not asked for)
//   HOST\INSTANCE     a named instance, whose port the server's browser service tells on UDP 1434
// where HOST "(local)", "." or "localhost", or no host at all, is this machine. A leading "tcp:" (the protocol, as
// the server's own clients accept it) names the same server.
#include <QString>

namespace db {

constexpr int defaultSqlServerPort = 1433;

struct ServerAddress {
    QString host;       // a host name or address; this machine is "localhost"
    QString instance;   // a named instance to ask the browser service for; empty: none
    int port = 0;       // the port to connect to; 0 with an instance: the one the browser tells
    QString fault;      // why the name cannot be read (in the program's language); empty when it can
};

ServerAddress parseServerName(const QString& name);

} // namespace db
