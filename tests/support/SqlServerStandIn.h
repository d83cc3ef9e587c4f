#pragma once
// Stands where a SQL Server stands on the network, as far as a client's first packets go:
// - PreLoginListener: a TCP listener on an address and port that reads the first packet of each connection and
//   closes it (a client then fails at once instead of waiting for its login timeout);
// - TdsLoginStandIn: a TCP listener that answers the TDS pre-login and reads the login packet, then closes the
//   connection, refuses the login with a server error, or, silent, never answers anything;
// - BrowserResponder: the server's browser service on UDP 1434, which tells the TCP port of a named instance.
// All serve from a thread of their own until they are destroyed.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace testsupport {

// The address and port could not be bound (taken, or not allowed to this user).
struct CannotListen : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr unsigned char tdsPreLoginPacket = 0x12;

class PreLoginListener {
public:
    // `port` 0: one the system chooses. A port in use is waited for a few seconds before CannotListen.
    PreLoginListener(const QString& address, int port);
    ~PreLoginListener();
    PreLoginListener(const PreLoginListener&) = delete;
    PreLoginListener& operator=(const PreLoginListener&) = delete;

    int port() const { return port_; }
    // The first byte of each connection's first packet, in the order they came (tdsPreLoginPacket for a
    // TDS client); -1 for a connection closed before it sent anything.
    std::vector<int> firstBytes() const;

private:
    void run();

    int socket_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<int> firstBytes_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The text fields of a TDS 7.x login packet as the client sent them (the password with its obfuscation undone).
struct TdsLogin {
    QString host;
    QString user;
    QString password;
    QString application;
    QString server;
    QString database;
};

class TdsLoginStandIn {
public:
    enum class Answer {
        CloseAfterLogin,   // the login is read, then the connection closed
        RefuseLogin,       // the login is answered with a server error "login failed" (18456) of `refusal`
        Silent,            // nothing is ever answered; 20 s after the first connection all are closed and later
                           // ones refused
    };
    // `port` 0: one the system chooses. Throws CannotListen as PreLoginListener does.
    TdsLoginStandIn(const QString& address, int port, Answer answer, const QString& refusal = QString());
    ~TdsLoginStandIn();
    TdsLoginStandIn(const TdsLoginStandIn&) = delete;
    TdsLoginStandIn& operator=(const TdsLoginStandIn&) = delete;

    int port() const { return port_; }
    // The last login packet read, decoded; nullopt before one came (a Sybase-style login is not decoded).
    std::optional<TdsLogin> login() const;
    // Every byte that every connection sent, in the order read.
    QByteArray received() const;
    // The type of each connection's first packet (tdsPreLoginPacket for a TDS 7.x client).
    std::vector<int> firstPackets() const;

private:
    struct Client;
    void run();
    // Answers the complete packets at the start of `client`'s unread bytes; false when the connection is done.
    bool serve(Client& client);

    int socket_ = -1;
    int port_ = 0;
    Answer answer_;
    QString refusal_;
    mutable std::mutex mutex_;
    std::optional<TdsLogin> login_;
    QByteArray received_;
    std::vector<int> firstPackets_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class BrowserResponder {
public:
    // Answers a request for `instance` (case-insensitively) with `tcpPort`; other instances get no answer,
    // as from a real browser service.
    BrowserResponder(const QString& address, const QString& instance, int tcpPort);
    ~BrowserResponder();
    BrowserResponder(const BrowserResponder&) = delete;
    BrowserResponder& operator=(const BrowserResponder&) = delete;

    // The instance names asked for (FreeTDS sends them in UTF-8), in order; a request of another kind is listed
    // as "?<first byte>".
    QStringList requests() const;

private:
    void run();

    int socket_ = -1;
    QString instance_;
    int tcpPort_;
    mutable std::mutex mutex_;
    QStringList requests_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace testsupport
