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

// The port `s` is bound to.
int portOf(int s)
{
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&bound), &length);
    return ntohs(bound.sin_port);
}

} // namespace

PreLoginListener::PreLoginListener(const QString& address, int port)
    : socket_(boundSocket(SOCK_STREAM, address, port)), port_(portOf(socket_))
{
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

namespace {

constexpr unsigned char tdsLoginPacket = 0x10;
constexpr unsigned char tdsReplyPacket = 0x04;
constexpr int tdsHeaderSize = 8;
constexpr auto silentHold = std::chrono::seconds(20);

// A reply packet holding `payload`, the last of its message.
QByteArray tdsReply(const QByteArray& payload)
{
    QByteArray packet;
    const int size = tdsHeaderSize + int(payload.size());
    packet.append(char(tdsReplyPacket)).append(char(1));
    packet.append(char(size >> 8)).append(char(size & 0xff));
    packet.append(QByteArray(2, '\0')).append(char(1)).append(char(0));
    return packet + payload;
}

void appendLe(QByteArray& out, quint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

QByteArray utf16(const QString& s)
{
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

// The pre-login answer of a server that offers no encryption.
QByteArray preLoginAnswer()
{
    const QByteArray version("\x0f\x00\x07\xd0\x00\x00", 6);
    const QByteArray encryptionNotSupported("\x02", 1);
    QByteArray payload;
    const int optionsSize = 2 * 5 + 1;
    payload.append(char(0)).append(char(0)).append(char(optionsSize)).append(char(0)).append(char(version.size()));
    payload.append(char(1)).append(char(0)).append(char(optionsSize + version.size())).append(char(0)).append(char(1));
    payload.append(char(0xff)).append(version).append(encryptionNotSupported);
    return tdsReply(payload);
}

// A server error "login failed" with `text`, and the end of the reply with its error flag.
QByteArray loginRefusal(const QString& text)
{
    const QString serverName = QStringLiteral("STANDIN");
    QByteArray token;
    appendLe(token, 18456, 4);
    token.append(char(1)).append(char(14));   // state, severity
    appendLe(token, quint64(text.size()), 2);
    token.append(utf16(text));
    token.append(char(serverName.size())).append(utf16(serverName));
    token.append(char(0));   // no procedure
    appendLe(token, 1, 4);   // line
    QByteArray payload;
    payload.append(char(0xaa));
    appendLe(payload, quint64(token.size()), 2);
    payload.append(token);
    payload.append(char(0xfd));
    appendLe(payload, 2, 2);   // DONE_ERROR
    appendLe(payload, 0, 2 + 8);
    return tdsReply(payload);
}

quint16 le16(const QByteArray& b, int at)
{
    return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8));
}

// The fields of a TDS 7.x login packet's body: offsets and lengths (in UTF-16 units) from byte 36 on.
std::optional<TdsLogin> decodeLogin(const QByteArray& body)
{
    if (body.size() < 72)
        return std::nullopt;
    const auto field = [&body](int index) {
        const int offset = le16(body, 36 + 4 * index);
        const int length = le16(body, 38 + 4 * index);
        return body.mid(offset, 2 * length);
    };
    const auto text = [](const QByteArray& bytes) {
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    };
    QByteArray password = field(2);
    for (char& c : password) {
        // Each byte was nibble-swapped, then XORed with 0xA5.
        const quint8 x = quint8(c) ^ 0xa5;
        c = char(((x & 0x0f) << 4) | (x >> 4));
    }
    TdsLogin login;
    login.host = text(field(0));
    login.user = text(field(1));
    login.password = text(password);
    login.application = text(field(3));
    login.server = text(field(4));
    login.database = text(field(8));
    return login;
}

} // namespace

struct TdsLoginStandIn::Client {
    int socket;
    std::chrono::steady_clock::time_point accepted;
    QByteArray unread;
    bool sentAnything = false;
};

TdsLoginStandIn::TdsLoginStandIn(const QString& address, int port, Answer answer, const QString& refusal)
    : socket_(boundSocket(SOCK_STREAM, address, port)), port_(portOf(socket_)), answer_(answer), refusal_(refusal)
{
    thread_ = std::thread([this] { run(); });
}

TdsLoginStandIn::~TdsLoginStandIn()
{
    stop_ = true;
    thread_.join();
    ::close(socket_);
}

std::optional<TdsLogin> TdsLoginStandIn::login() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return login_;
}

QByteArray TdsLoginStandIn::received() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

std::vector<int> TdsLoginStandIn::firstPackets() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return firstPackets_;
}

bool TdsLoginStandIn::serve(Client& client)
{
    while (client.unread.size() >= tdsHeaderSize) {
        const int size = (quint8(client.unread[2]) << 8) | quint8(client.unread[3]);
        if (size < tdsHeaderSize || client.unread.size() < size)
            return true;   // the rest of the packet is still to come
        const QByteArray packet = client.unread.left(size);
        client.unread.remove(0, size);
        if (answer_ == Answer::Silent)
            continue;
        const quint8 type = quint8(packet[0]);
        if (type == tdsPreLoginPacket) {
            const QByteArray answer = preLoginAnswer();
            ::send(client.socket, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL);
        } else if (type == tdsLoginPacket) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                login_ = decodeLogin(packet.mid(tdsHeaderSize));
            }
            if (answer_ == Answer::RefuseLogin) {
                const QByteArray refusal = loginRefusal(refusal_);
                ::send(client.socket, refusal.constData(), size_t(refusal.size()), MSG_NOSIGNAL);
            }
            return false;
        } else {
            return false;   // not a client of SQL Server's protocol
        }
    }
    return true;
}

void TdsLoginStandIn::run()
{
    std::vector<Client> clients;
    while (!stop_) {
        // A silent server lets its clients go after a while and refuses later connections, so that a client
        // that waits without a limit, or tries again and again, fails late instead of hanging the test.
        if (answer_ == Answer::Silent && !clients.empty()
            && std::chrono::steady_clock::now() - clients.front().accepted > silentHold) {
            ::shutdown(socket_, SHUT_RDWR);
            for (const Client& c : clients)
                ::close(c.socket);
            clients.clear();
            while (!stop_)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return;
        }
        std::vector<pollfd> watched{{socket_, POLLIN, 0}};
        for (const Client& c : clients)
            watched.push_back({c.socket, POLLIN, 0});
        ::poll(watched.data(), watched.size(), 50);
        if (watched[0].revents & POLLIN) {
            const int accepted = ::accept(socket_, nullptr, nullptr);
            if (accepted >= 0)
                clients.push_back({accepted, std::chrono::steady_clock::now(), {}, false});
        }
        for (size_t i = 1; i < watched.size(); ++i) {
            Client& client = clients[i - 1];
            if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char bytes[4096];
            const ssize_t got = ::recv(client.socket, bytes, sizeof bytes, 0);
            bool open = got > 0;
            if (open) {
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    if (!client.sentAnything)
                        firstPackets_.push_back(quint8(bytes[0]));
                    received_.append(bytes, got);
                }
                client.sentAnything = true;
                client.unread.append(bytes, got);
                open = serve(client);
            }
            if (!open) {
                ::close(client.socket);
                client.socket = -1;
            }
        }
        std::erase_if(clients, [](const Client& c) { return c.socket < 0; });
    }
    for (const Client& c : clients)
        ::close(c.socket);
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
        const QString asked = QString::fromUtf8(body.left(body.indexOf('\0') < 0 ? body.size() : body.indexOf('\0')));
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
                                    .toUtf8();
        QByteArray answer;
        answer.append(char(response));
        answer.append(char(text.size() & 0xff));
        answer.append(char((text.size() >> 8) & 0xff));
        answer.append(text);
        ::sendto(socket_, answer.constData(), size_t(answer.size()), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
    }
}

} // namespace testsupport
