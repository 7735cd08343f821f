#include "engine/platform/TcpSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace Engine {

namespace {

// A parsed numeric address; family 0 when the text is none.
struct Endpoint {
    sockaddr_storage storage{};
    socklen_t length = 0;
    int family = 0;
};

Endpoint ParseEndpoint(const std::string& text, std::uint16_t port) {
    Endpoint e;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&e.storage);
    if (::inet_pton(AF_INET, text.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        e.length = sizeof(sockaddr_in);
        e.family = AF_INET;
        return e;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&e.storage);
    if (::inet_pton(AF_INET6, text.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        e.length = sizeof(sockaddr_in6);
        e.family = AF_INET6;
    }
    return e;
}

timeval ToTimeval(int ms) {
    timeval tv{};
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    return tv;
}

}  // namespace

TcpSocket::~TcpSocket() { CloseDescriptor(); }

TcpSocket::TcpSocket(TcpSocket&& other) noexcept { *this = std::move(other); }

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
    if (this == &other) return *this;
    CloseDescriptor();
    fd_ = std::exchange(other.fd_, -1);
    state_ = std::exchange(other.state_, ConnectState::Idle);
    addresses_ = std::move(other.addresses_);
    nextAddress_ = other.nextAddress_;
    port_ = other.port_;
    family_ = other.family_;
    sendTimeoutMs_ = other.sendTimeoutMs_;
    receiveTimeoutMs_ = other.receiveTimeoutMs_;
    lastError_ = std::move(other.lastError_);
    writeCount_ = other.writeCount_;
    return *this;
}

void TcpSocket::Fail(const std::string& what, int error) {
    lastError_ = what + (error ? std::string(": ") + std::strerror(error) : std::string());
}

void TcpSocket::CloseDescriptor() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool TcpSocket::BeginConnect(const std::vector<std::string>& addresses, std::uint16_t port) {
    CloseDescriptor();
    addresses_ = addresses;
    nextAddress_ = 0;
    port_ = port;
    lastError_.clear();
    family_ = addresses.empty() ? 0 : ParseEndpoint(addresses.front(), port).family;
    state_ = ConnectState::Connecting;
    if (addresses.empty()) {
        Fail("no address to connect to", 0);
        state_ = ConnectState::Failed;
        return false;
    }
    return TryNextAddress();
}

// Starts the connect to the next address that takes one; Failed when none is left.
bool TcpSocket::TryNextAddress() {
    CloseDescriptor();
    while (nextAddress_ < addresses_.size()) {
        const std::string& text = addresses_[nextAddress_++];
        const Endpoint endpoint = ParseEndpoint(text, port_);
        if (endpoint.family == 0) {
            Fail("not an address: " + text, 0);
            continue;
        }
        fd_ = ::socket(endpoint.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd_ < 0) {
            Fail("socket for " + text, errno);
            continue;
        }
        const int yes = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        if (::connect(fd_, reinterpret_cast<const sockaddr*>(&endpoint.storage), endpoint.length) == 0 ||
            errno == EINPROGRESS) {
            state_ = ConnectState::Connecting;
            return true;
        }
        Fail("connect to " + text + ":" + std::to_string(port_), errno);
        CloseDescriptor();
    }
    state_ = ConnectState::Failed;
    return false;
}

TcpSocket::ConnectState TcpSocket::PollConnect() {
    while (state_ == ConnectState::Connecting) {
        pollfd p{fd_, POLLOUT, 0};
        const int ready = ::poll(&p, 1, 0);
        if (ready == 0) return state_;
        int error = 0;
        socklen_t length = sizeof error;
        if (ready < 0 || ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
        if (error == 0) {
            // Connected: from here on reads are zero-wait by flag and writes block up to the time-out.
            const int flags = ::fcntl(fd_, F_GETFL);
            ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
            state_ = ConnectState::Connected;
            SetTimeouts(DefaultTimeoutMs, DefaultTimeoutMs);
            return state_;
        }
        Fail("connect to " + addresses_[nextAddress_ - 1] + ":" + std::to_string(port_), error);
        TryNextAddress();
    }
    return state_;
}

bool TcpSocket::SetTimeouts(int sendMs, int receiveMs) {
    if (fd_ < 0) return false;
    const timeval send = ToTimeval(sendMs);
    const timeval receive = ToTimeval(receiveMs);
    if (::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &send, sizeof send) != 0 ||
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &receive, sizeof receive) != 0) {
        Fail("socket time-outs", errno);
        return false;
    }
    sendTimeoutMs_ = sendMs;
    receiveTimeoutMs_ = receiveMs;
    return true;
}

bool TcpSocket::PollReadable() const {
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

int TcpSocket::Peek() const {
    if (fd_ < 0) return -1;
    std::uint8_t byte = 0;
    const ssize_t n = ::recv(fd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n > 0 ? 1 : n == 0 ? 0 : -1;
}

std::size_t TcpSocket::Available() const {
    if (fd_ < 0) return 0;
    int count = 0;
    if (::ioctl(fd_, FIONREAD, &count) != 0 || count < 0) return 0;
    return static_cast<std::size_t>(count);
}

std::optional<std::size_t> TcpSocket::Read(std::span<std::uint8_t> out) {
    if (fd_ < 0 || state_ != ConnectState::Connected) {
        Fail("read on a socket that is not connected", 0);
        return std::nullopt;
    }
    if (out.empty()) return 0;
    const ssize_t n = ::recv(fd_, out.data(), out.size(), MSG_DONTWAIT);
    if (n > 0) return static_cast<std::size_t>(n);
    if (n == 0) {
        Fail("connection closed by the peer", 0);
        return std::nullopt;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
    Fail("read", errno);
    return std::nullopt;
}

bool TcpSocket::Write(std::span<const std::uint8_t> bytes) {
    if (fd_ < 0 || state_ != ConnectState::Connected) {
        Fail("write on a socket that is not connected", 0);
        return false;
    }
    ++writeCount_;
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // SO_SNDTIMEO bounds each wait for room; a time-out ends the write as a failure.
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        Fail(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? "write timed out" : "write", n < 0 ? errno : 0);
        return false;
    }
    return true;
}

void TcpSocket::Shutdown() {
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

void TcpSocket::Close() {
    CloseDescriptor();
    state_ = ConnectState::Idle;
}

bool TcpSocket::WaitAny(std::span<TcpSocket* const> sockets, double seconds) {
    std::vector<pollfd> polls;
    for (TcpSocket* socket : sockets) {
        if (!socket || socket->fd_ < 0) continue;
        if (socket->state_ == ConnectState::Connected) polls.push_back({socket->fd_, POLLIN, 0});
        if (socket->state_ == ConnectState::Connecting) polls.push_back({socket->fd_, POLLOUT, 0});
    }
    const int ms = seconds <= 0.0 ? 0 : static_cast<int>(seconds * 1000.0);
    if (polls.empty()) {
        if (ms > 0) ::poll(nullptr, 0, ms);
        return false;
    }
    return ::poll(polls.data(), polls.size(), ms) > 0;
}

}  // namespace Engine
