/*
 * Gives the server tests their temporary folders, server options, a plain HTTP GET and a raw TCP
 * client. TestClient passes what it sends and receives through one FrameCodec: Send frames a
 * message and hands it to SendRaw, while Receive feeds socket bytes to the codec until a whole
 * frame comes out. The handshake has to come first on a connection that is to exchange game
 * messages, as it gives the server the codec's key. The closed_ flag records the end of the
 * connection for both Receive and ClosedByServer.
 */
#include "DevServerFixture.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>

namespace DevServerTest {

namespace {

// Limits each single poll, not a whole call: a peer that keeps sending small pieces can hold
// Receive for longer.
constexpr int WaitMilliseconds = 5000;

// libcurl treats a return value other than the size it passed as a write error and aborts the
// transfer, so the full size goes back.
size_t Collect(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

}  // namespace

TempFolder::TempFolder(const std::string& tag) {
    // The process id keeps parallel test processes apart and the counter keeps folders within one
    // process apart, as in vesk-crash-4242-0 and vesk-crash-4242-1.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("vesk-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids come round again, so a folder left by an earlier run is emptied first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The overload with an error code does not throw on a failed removal, which would end the
    // process from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

HttpAnswer HttpGet(const std::string& url) {
    HttpAnswer answer;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 10000L);
    // Keeps libcurl from using signals for its timeouts, which does not go well with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // When the transfer fails the status stays 0, which no HTTP answer has; the body may still
    // hold what had arrived.
    if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    curl_easy_cleanup(curl);
    return answer;
}

DevServer::LocalServerOptions ServerOptions(const std::filesystem::path& data) {
    DevServer::LocalServerOptions options;
    options.data = data;
    options.files = std::filesystem::path(VESK_SOURCE_DIR) / "data" / "server";
    options.content = VESK_BUNDLE_DIR;
    options.versionShort = "100";
    return options;
}

TestClient::TestClient(int port, const ClientSocket& socket) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Set before connect, because TCP settles its window scaling while the connection is being
    // made.
    if (socket.receiveBuffer > 0)
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &socket.receiveBuffer, sizeof(socket.receiveBuffer));
    if (!socket.source.empty()) {
        // The port stays 0, so the system picks a free one on the given address.
        sockaddr_in source{};
        source.sin_family = AF_INET;
        ::inet_pton(AF_INET, socket.source.c_str(), &source.sin_addr);
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&source), sizeof(source)) != 0) {
            ::close(socket_);
            // A constructor that throws gets no destructor call, hence the close by hand before
            // it.
            throw std::runtime_error("cannot bind a client to " + socket.source);
        }
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(socket_);
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
    }
    // Small frames leave at once instead of waiting to be joined with later ones.
    const int on = 1;
    ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

TestClient::~TestClient() { ::close(socket_); }

std::optional<Net::BodySys::NETCONNECT_RESULT> TestClient::Handshake(const Engine::Guid& uuid) {
    Net::BodySys::NET_CONNECT hello = Net::NetConnect::Hello(codec_.Cipher().GetKey());
    hello.connectUUID = uuid;
    Send(hello);
    const auto frame = Receive();
    // A first frame with another number counts as no answer, just like a close or a timeout.
    if (!frame || frame->packetType != static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NETCONNECT_RESULT)) return std::nullopt;
    Net::PacketRead body(Net::SERVER_TYPE::GSERVER, frame->packetType, frame->body);
    return Net::ReadBody<Net::BodySys::NETCONNECT_RESULT>(body);
}

void TestClient::Send(const Net::PacketWriter& writer) {
    std::vector<std::uint8_t> bytes;
    if (!codec_.PacketEncrpt(writer, bytes)) throw std::runtime_error("the test body cannot be framed");
    SendRaw(bytes);
}

void TestClient::SendRaw(const std::vector<std::uint8_t>& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        // A failed send is not reported here; the caller learns of it from the next Receive or
        // ClosedByServer. MSG_NOSIGNAL turns a closed peer into this error instead of a SIGPIPE
        // that would end the test process.
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

std::optional<Net::Frame> TestClient::Receive() {
    for (;;) {
        // The codec is asked before closed_ is looked at, so frames that arrived ahead of the
        // close are still handed out.
        Net::FrameResult result = codec_.Next();
        if (result.status == Net::FrameResult::Status::Frame) return std::move(result.frame);
        if (result.status == Net::FrameResult::Status::Rejected || closed_) return std::nullopt;
        pollfd pfd{socket_, POLLIN, 0};
        if (::poll(&pfd, 1, WaitMilliseconds) <= 0) return std::nullopt;
        std::uint8_t buffer[4096];
        const ssize_t n = ::recv(socket_, buffer, sizeof(buffer), 0);
        if (n <= 0) {
            closed_ = true;
            return std::nullopt;
        }
        codec_.Feed(std::span<const std::uint8_t>(buffer, static_cast<size_t>(n)));
    }
}

// Bytes that arrive while waiting are dropped without reaching the codec, so call this only when
// no further frame is wanted.
bool TestClient::ClosedByServer() {
    while (!closed_) {
        pollfd pfd{socket_, POLLIN, 0};
        if (::poll(&pfd, 1, WaitMilliseconds) <= 0) return false;
        std::uint8_t buffer[4096];
        const ssize_t n = ::recv(socket_, buffer, sizeof(buffer), 0);
        if (n <= 0) closed_ = true;
    }
    return true;
}

bool TestClient::SendWithin(const std::vector<std::uint8_t>& bytes, int milliseconds) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        pollfd pfd{socket_, POLLOUT, 0};
        // The limit starts anew after each accepted piece, so a slow peer that keeps reading does
        // not fail.
        if (::poll(&pfd, 1, milliseconds) <= 0) return false;
        const ssize_t n = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        // The socket can be reported writable and still take nothing; the loop then polls again.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

void ExpectHeartBeatAnswered(TestClient& client) {
    client.Send(Net::BodySys::HEART_BEAT{.latency = 0});
    const auto answer = client.Receive();
    ASSERT_TRUE(answer);
    // A heartbeat is answered under its own number, not under the request's number plus one as
    // game requests are.
    EXPECT_EQ(answer->packetType, static_cast<std::uint16_t>(PROTOCOL_SYSTEM::HEART_BEAT));
    Net::PacketRead body(Net::SERVER_TYPE::GSERVER, answer->packetType, answer->body);
    Net::ReadBody<Net::BodySys::HEART_BEAT>(body);
    EXPECT_EQ(body.Remaining(), 0u);
}

bool TestClient::Silent() {
    pollfd pfd{socket_, POLLIN, 0};
    // A close also makes the socket readable, so poll returns 1 for it and the result is false.
    return ::poll(&pfd, 1, 0) == 0;
}

}  // namespace DevServerTest
