/*
 * Binds a loopback listener in the constructor, then a thread accepts connections without ever
 * reading them until the deadline passes or stop_ is set. The destructor sets stop_ and joins that
 * thread before closing the listener.
 */
#include "support/SilentServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

SilentServer::SilentServer(int holdSeconds)
{
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, and getsockname reads the chosen one back into
    // port_.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener_, 64) != 0
        || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the silent server cannot listen");
    port_ = ntohs(address.sin_port);
    // The thread starts only after the listener and port are ready, since run uses listener_.
    thread_ = std::thread([this, holdSeconds] { run(holdSeconds); });
}

SilentServer::~SilentServer()
{
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

void SilentServer::run(int holdSeconds)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(holdSeconds);
    std::vector<int> clients;
    while (!stop_ && std::chrono::steady_clock::now() < giveUp) {
        pollfd p{listener_, POLLIN, 0};
        // The 50 ms poll timeout bounds how long the destructor waits for stop_ to be seen.
        if (::poll(&p, 1, 50) > 0 && (p.revents & POLLIN)) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client >= 0) {
                clients.push_back(client);
                ++accepted_;
            }
        }
    }
    // From now on a connection is refused at once.
    ::shutdown(listener_, SHUT_RDWR);
    for (int client : clients)
        ::close(client);
}

} // namespace testsupport
