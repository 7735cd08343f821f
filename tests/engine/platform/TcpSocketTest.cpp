/*
 * Drives the non-blocking TCP client socket against real loopback connections. A test begins a
 * connect to a listener's port, polls until the state leaves Connecting, then accepts the other
 * end and talks to it through plain socket calls. Client and peer run on one thread, so the order
 * of sends, waits and reads matters: a blocking call on the peer's side must have its data on the
 * way already. Failure paths are covered by bad addresses, a closed port, a closed peer and a peer
 * that doesn't read.
 */
#include "engine/platform/TcpSocket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace TcpSocketTestLocal {

namespace {

using Engine::TcpSocket;

// A plain listening socket on a free loopback port; accepts one peer on demand.
class Listener {
public:
    Listener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, which asks the system to pick a free one; getsockname then tells
        // which it chose.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 4);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~Listener() {
        if (peer_ >= 0) ::close(peer_);
        if (fd_ >= 0) ::close(fd_);
    }
    std::uint16_t port() const { return port_; }
    // Blocks until a client is there, and keeps the descriptor so that the destructor can close
    // it. The returned descriptor still belongs to the listener.
    int Accept() { return peer_ = ::accept(fd_, nullptr, nullptr); }
    void ClosePeer() {
        ::close(peer_);
        // Marks the peer as gone, so the destructor doesn't close a number that may have been
        // reused since.
        peer_ = -1;
    }
    void CloseListener() {
        ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    int peer_ = -1;
    std::uint16_t port_ = 0;
};

// Polls the connect the way the pump does, a bounded number of times.
TcpSocket::ConnectState PollUntilDone(TcpSocket& socket) {
    // Waiting between polls avoids a busy loop. If all 2000 rounds pass, the caller gets
    // Connecting back and its check fails instead of hanging.
    for (int i = 0; i < 2000 && socket.PollConnect() == TcpSocket::ConnectState::Connecting; ++i) {
        TcpSocket* one[] = {&socket};
        TcpSocket::WaitAny(one, 0.005);
    }
    return socket.State();
}

bool WaitReadable(TcpSocket& socket) {
    TcpSocket* one[] = {&socket};
    return TcpSocket::WaitAny(one, 3.0);
}

// A refused port: a listener that was closed again.
std::uint16_t ClosedPort() {
    // Binding first yields a port that was free a moment ago; once the listener is closed, a
    // connect to it is refused.
    Listener gone;
    const std::uint16_t port = gone.port();
    gone.CloseListener();
    return port;
}

TEST(TcpSocket, ConnectMovesPastFailingAddressesAndSetsTheTimeouts) {
    Listener listener;
    TcpSocket socket;
    // Not an address, a refused port's address on IPv6 loopback (nobody listens there), then the listener.
    ASSERT_TRUE(socket.BeginConnect({"not-an-address", "::1", "127.0.0.1"}, listener.port()));
    EXPECT_EQ(PollUntilDone(socket), TcpSocket::ConnectState::Connected);
    // No timeouts were set by the test, so these are the values the socket applied itself.
    EXPECT_EQ(socket.SendTimeoutMs(), 1000);
    EXPECT_EQ(socket.ReceiveTimeoutMs(), 1000);
    // The system completes the handshake from the listen backlog, so the client can be connected
    // before Accept is called.
    EXPECT_GE(listener.Accept(), 0);
}

TEST(TcpSocket, ConnectFailuresEndInFailedWithAReason) {
    struct Case {
        const char* name;
        std::vector<std::string> addresses;
        bool begins;
    };
    const std::uint16_t refused = ClosedPort();
    const Case cases[] = {
        {"no address", {}, false},
        {"only bad texts", {"x", "300.1.1.1"}, false},
        {"refused", {"127.0.0.1"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TcpSocket socket;
        // Without one usable address there is nothing to start and BeginConnect returns false. A
        // refused port only shows up later, while polling, yet all three cases end in Failed.
        EXPECT_EQ(socket.BeginConnect(c.addresses, refused), c.begins);
        EXPECT_EQ(PollUntilDone(socket), TcpSocket::ConnectState::Failed);
        EXPECT_FALSE(socket.LastError().empty());
        EXPECT_FALSE(socket.Write(std::vector<std::uint8_t>{1}));
    }
}

TEST(TcpSocket, ReadsAreZeroWaitAndPeekTellsDataFromClose) {
    Listener listener;
    TcpSocket socket;
    ASSERT_TRUE(socket.BeginConnect({"127.0.0.1"}, listener.port()));
    ASSERT_EQ(PollUntilDone(socket), TcpSocket::ConnectState::Connected);
    const int peer = listener.Accept();
    ASSERT_GE(peer, 0);

    std::vector<std::uint8_t> buffer(16);
    EXPECT_FALSE(socket.PollReadable());
    EXPECT_EQ(socket.Available(), 0u);
    // An empty read is a value of 0, meaning nothing yet. After the peer closes, Read returns no
    // value at all, so callers can tell the two apart.
    EXPECT_EQ(socket.Read(buffer), std::optional<std::size_t>(0));
    // Peek gives -1 while nothing is waiting, 1 here once data has arrived, and 0 after the peer
    // has closed.
    EXPECT_EQ(socket.Peek(), -1);

    const std::uint8_t sent[] = {1, 2, 3, 4, 5};
    ASSERT_EQ(::send(peer, sent, sizeof sent, 0), 5);
    ASSERT_TRUE(WaitReadable(socket));
    EXPECT_TRUE(socket.PollReadable());
    EXPECT_EQ(socket.Peek(), 1);
    EXPECT_EQ(socket.Available(), 5u);
    // A buffer smaller than the waiting data takes the first two bytes and leaves the other three
    // for the next read.
    std::vector<std::uint8_t> two(2);
    EXPECT_EQ(socket.Read(two), std::optional<std::size_t>(2));
    EXPECT_EQ(two, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(socket.Read(buffer), std::optional<std::size_t>(3));
    EXPECT_EQ(std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + 3), (std::vector<std::uint8_t>{3, 4, 5}));

    listener.ClosePeer();
    ASSERT_TRUE(WaitReadable(socket));
    // A close counts as readable as well, so this flag alone doesn't mean there are bytes; Peek
    // settles it.
    EXPECT_TRUE(socket.PollReadable());
    EXPECT_EQ(socket.Peek(), 0);
    EXPECT_FALSE(socket.Read(buffer).has_value());
}

TEST(TcpSocket, WriteDeliversEveryByteAndFailsAfterTheClose) {
    Listener listener;
    TcpSocket socket;
    ASSERT_TRUE(socket.BeginConnect({"127.0.0.1"}, listener.port()));
    ASSERT_EQ(PollUntilDone(socket), TcpSocket::ConnectState::Connected);
    const int peer = listener.Accept();
    ASSERT_GE(peer, 0);

    // Not a multiple of the chunk size, so the writes are three of 30,000 bytes and a last one of
    // 10,003.
    std::vector<std::uint8_t> bytes(100'003);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    std::vector<std::uint8_t> received;
    // The peer drains while the socket writes, so a full send buffer only waits.
    std::size_t written = 0;
    while (written < bytes.size()) {
        const std::size_t chunk = std::min<std::size_t>(30'000, bytes.size() - written);
        ASSERT_TRUE(socket.Write(std::span<const std::uint8_t>(bytes).subspan(written, chunk)));
        written += chunk;
        std::uint8_t in[65536];
        // TCP keeps no message boundaries, so one recv may return part of a chunk. Draining up to
        // the written count also empties the buffers before the next write.
        while (received.size() < written) {
            const ssize_t n = ::recv(peer, in, sizeof in, 0);
            ASSERT_GT(n, 0);
            received.insert(received.end(), in, in + n);
        }
    }
    EXPECT_EQ(received, bytes);

    socket.Shutdown();
    socket.Close();
    EXPECT_EQ(socket.State(), TcpSocket::ConnectState::Idle);
    EXPECT_FALSE(socket.Write(bytes));
    std::uint8_t end = 0;
    // A recv of 0 is the orderly end of the stream: every byte was taken above and the close
    // reached the peer.
    EXPECT_EQ(::recv(peer, &end, 1, 0), 0);
}

TEST(TcpSocket, AFullSendBufferTimesOutInsteadOfBlocking) {
    Listener listener;
    TcpSocket socket;
    ASSERT_TRUE(socket.BeginConnect({"127.0.0.1"}, listener.port()));
    ASSERT_EQ(PollUntilDone(socket), TcpSocket::ConnectState::Connected);
    ASSERT_GE(listener.Accept(), 0);
    // Shortens the wait so the test ends quickly; it relies on the peer being accepted and kept
    // open without reading.
    ASSERT_TRUE(socket.SetTimeouts(50, 50));
    // Nobody reads: the buffers fill and the write gives up.
    const std::vector<std::uint8_t> bytes(64 * 1024 * 1024, 0x5A);
    EXPECT_FALSE(socket.Write(bytes));
    EXPECT_NE(socket.LastError().find("timed out"), std::string::npos) << socket.LastError();
}

}  // namespace

}  // namespace TcpSocketTestLocal
