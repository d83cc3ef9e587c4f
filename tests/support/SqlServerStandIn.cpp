#include "support/SqlServerStandIn.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

// A socket of `type` bound to `address`:`port`, retrying a port in use for a few seconds (another test of
// this suite may be finishing with it).
int boundSocket(int type, const QString& address, int port)
{
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(quint16(port));
    if (::inet_pton(AF_INET, address.toLatin1().constData(), &where.sin_addr) != 1)
        throw CannotListen("not an IPv4 address: " + address.toStdString());
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (true) {
        const int s = ::socket(AF_INET, type, 0);
        if (s < 0)
            throw CannotListen(std::string("socket: ") + std::strerror(errno));
        // A listener may take the port of a connection still closing; a UDP port is never shared, so that
        // two runs of these tests side by side do not answer each other's requests.
        const int on = 1;
        if (type == SOCK_STREAM)
            ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(s, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0
            && (type != SOCK_STREAM || ::listen(s, 16) == 0))
            return s;
        const int error = errno;
        ::close(s);
        if (error != EADDRINUSE || std::chrono::steady_clock::now() > giveUp)
            throw CannotListen(QStringLiteral("%1:%2: ").arg(address).arg(port).toStdString() + std::strerror(error));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// Waits up to `ms` for `s` to be readable; false when stopped or timed out.
bool readable(int s, int ms)
{
    pollfd p{s, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0 && (p.revents & POLLIN);
}

} // namespace

PreLoginListener::PreLoginListener(const QString& address, int port)
{
    socket_ = boundSocket(SOCK_STREAM, address, port);
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&bound), &length);
    port_ = ntohs(bound.sin_port);
    thread_ = std::thread([this] { run(); });
}

PreLoginListener::~PreLoginListener()
{
    stop_ = true;
    thread_.join();
    ::close(socket_);
}

std::vector<int> PreLoginListener::firstBytes() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return firstBytes_;
}

void PreLoginListener::run()
{
    while (!stop_) {
        if (!readable(socket_, 50))
            continue;
        const int client = ::accept(socket_, nullptr, nullptr);
        if (client < 0)
            continue;
        int first = -1;
        unsigned char packet[512];
        // A client sends its first packet at once; one that sends nothing within two seconds is not waited for.
        if (readable(client, 2000) && ::recv(client, packet, sizeof packet, 0) > 0)
            first = packet[0];
        {
            // Told before the close, which ends the client's connect: a test that looks then finds it.
            std::lock_guard<std::mutex> lock(mutex_);
            firstBytes_.push_back(first);
        }
        ::close(client);
    }
}

BrowserResponder::BrowserResponder(const QString& address, const QString& instance, int tcpPort)
    : instance_(instance), tcpPort_(tcpPort)
{
    socket_ = boundSocket(SOCK_DGRAM, address, 1434);
    thread_ = std::thread([this] { run(); });
}

BrowserResponder::~BrowserResponder()
{
    stop_ = true;
    thread_.join();
    ::close(socket_);
}

QStringList BrowserResponder::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void BrowserResponder::run()
{
    constexpr unsigned char instanceRequest = 0x04;   // one instance, asked of one server
    constexpr unsigned char response = 0x05;
    while (!stop_) {
        if (!readable(socket_, 50))
            continue;
        char request[600];
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t got = ::recvfrom(socket_, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&from),
                                       &fromLength);
        if (got <= 0)
            continue;
        if (static_cast<unsigned char>(request[0]) != instanceRequest) {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_ << QStringLiteral("?%1").arg(static_cast<unsigned char>(request[0]));
            continue;
        }
        // The instance's name, up to a terminating zero if the client sends one.
        const QByteArray body(request + 1, got - 1);
        const QString asked = QString::fromLatin1(body.left(body.indexOf('\0') < 0 ? body.size() : body.indexOf('\0')));
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_ << asked;
        }
        if (asked.compare(instance_, Qt::CaseInsensitive) != 0)
            continue;
        const QByteArray text = QStringLiteral("ServerName;STANDIN;InstanceName;%1;IsClustered;No;Version;15.0.2000.5;"
                                               "tcp;%2;;")
                                    .arg(instance_)
                                    .arg(tcpPort_)
                                    .toLatin1();
        QByteArray answer;
        answer.append(char(response));
        answer.append(char(text.size() & 0xff));
        answer.append(char((text.size() >> 8) & 0xff));
        answer.append(text);
        ::sendto(socket_, answer.constData(), size_t(answer.size()), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
    }
}

} // namespace testsupport
