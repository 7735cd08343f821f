// What a bundle or configuration server answers over HTTP, at the client's HTTP layer above
// libcurl: the bytes after the first are sent as they stand (status line, headers, body) by a
// loopback server of the target's own, to an HttpGet that keeps the body in memory or streams
// it into a file. The first byte says how the server ends: bit 0 a file, bit 1 the connection
// kept open and silent after the bytes (a stall, which the stall limit must end, on a clock this
// target moves), else closed after them (a cut, when the headers promised more).
#include "boot/login/HttpGet.h"
#include "fuzz/FuzzSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

int listener = -1;
int port = 0;

void Listen() {
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof addr;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&addr), size) != 0 || ::listen(listener, 8) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &size) != 0)
        std::abort();
    port = ntohs(addr.sin_port);
}

// The loopback server: every connection it takes (a redirect to itself makes more) reads its
// request and is then sent the answer bit by bit as the socket takes it, then ends as the input
// says. Connections the client closed are dropped.
class Server {
public:
    Server(std::string_view answer, bool stall) : answer_(answer), stall_(stall) {}
    ~Server() {
        for (const Connection& c : connections_) ::close(c.fd);
    }
    void Step() {
        for (int fd; (fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) connections_.push_back(Connection{.fd = fd});
        for (Connection& c : connections_) Serve(c);
        std::erase_if(connections_, [](const Connection& c) {
            if (!c.closed) return false;
            ::close(c.fd);
            return true;
        });
    }
    // Every connection has been sent all it gets: from now on only time passes for the client.
    bool idle() const {
        if (!answered_) return false;
        for (const Connection& c : connections_)
            if (c.sent < answer_.size() || !c.asked) return false;
        return true;
    }

private:
    struct Connection {
        int fd = -1;
        std::string request;
        bool asked = false;
        size_t sent = 0;
        bool shut = false;
        bool closed = false;
    };
    void Serve(Connection& c) {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::recv(c.fd, buffer, sizeof buffer, 0)) > 0) c.request.append(buffer, static_cast<size_t>(n));
        if (n == 0) c.closed = true;
        c.asked = c.asked || c.request.find("\r\n\r\n") != std::string::npos;
        if (!c.asked || c.closed) return;
        answered_ = true;
        while (c.sent < answer_.size()) {
            const ssize_t m = ::send(c.fd, answer_.data() + c.sent, answer_.size() - c.sent, MSG_NOSIGNAL);
            if (m <= 0) return;
            c.sent += static_cast<size_t>(m);
        }
        // A cut: the write side closes, and the client reads to the end before it sees it.
        if (!stall_ && !c.shut) {
            ::shutdown(c.fd, SHUT_WR);
            c.shut = true;
        }
    }

    std::string_view answer_;
    bool stall_;
    std::vector<Connection> connections_;
    bool answered_ = false;
};

void Initialize() {
    Listen();
}

int TestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool toFile = data[0] & 1;
    const bool stall = data[0] & 2;
    const std::string_view answer(reinterpret_cast<const char*>(data + 1), size - 1);
    auto now = std::make_shared<Engine::StallLimit::Clock::time_point>();
    const Engine::StallLimit limit{std::chrono::seconds(30), [now] { return *now; }};
    const std::filesystem::path file = Fuzz::Scratch() / "answer.part";
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/bundles/a.g";
    Server server(answer, stall);
    const auto get = toFile ? std::make_unique<HttpGet>(url, file, limit) : std::make_unique<HttpGet>(url, limit);
    while (!get->Poll()) {
        server.Step();
        // Once everything is out, time passes for the client: only the stall limit ends a stall.
        if (server.idle()) *now += std::chrono::seconds(31);
        pollfd wait{listener, POLLIN, 0};
        ::poll(&wait, 1, 1);
    }
    // A finished get has its body or its error text; a failed one leaves no file.
    if (get->ok() != get->error().empty()) __builtin_trap();
    if (!get->ok() && std::filesystem::exists(file)) __builtin_trap();
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return 0;
}

const Fuzz::Registration registration{"http_answer", Initialize, TestOneInput};

}  // namespace
