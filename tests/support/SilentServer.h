#pragma once
// A TCP server on 127.0.0.1 that accepts connections and never answers: a database server that hangs. It
// counts the connections it accepted and keeps them open until `holdSeconds` have passed (so that a client
// without a timeout fails late instead of hanging forever) or the server is destroyed.
#include <atomic>
#include <thread>

namespace testsupport {

class SilentServer {
public:
    explicit SilentServer(int holdSeconds = 30);
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    int port() const { return port_; }
    int accepted() const { return accepted_.load(); }

private:
    void run(int holdSeconds);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> accepted_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace testsupport
