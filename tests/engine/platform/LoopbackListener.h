#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string_view>
#include <thread>
#include <vector>

// A listening socket on a free loopback port for the tests' small servers, with a thread that
// hands each connection to a session thread of its own. Stopping joins every thread.
class LoopbackListener {
public:
    using Session = std::function<void(int fd)>;

    explicit LoopbackListener(Session session) : session_(std::move(session)), fd_(Listen(port_)) {
        thread_ = std::thread([this] {
            for (int fd; (fd = Accept(fd_, stop_)) >= 0;) sessions_.emplace_back([this, fd] { session_(fd); });
        });
    }
    ~LoopbackListener() { Stop(); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // Ends the accepting and waits for the sessions, which watch stopping().
    void Stop() {
        if (stop_.exchange(true)) return;
        thread_.join();
        for (std::thread& t : sessions_) t.join();
        ::close(fd_);
    }
    int port() const { return port_; }
    const std::atomic<bool>& stopping() const { return stop_; }

    // A socket listening on a free loopback port, which `port` receives.
    static int Listen(int& port) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd, 16);
        socklen_t size = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size);
        port = ntohs(addr.sin_port);
        return fd;
    }
    // A connection on fd, or -1 once `stop` is set.
    static int Accept(int fd, const std::atomic<bool>& stop) {
        while (!stop) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) return ::accept(fd, nullptr, nullptr);
        }
        return -1;
    }
    static void Send(int fd, std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return;
            bytes.remove_prefix(static_cast<size_t>(n));
        }
    }

private:
    Session session_;
    int port_ = 0;
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<std::thread> sessions_;
};
