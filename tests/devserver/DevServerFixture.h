#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_SYSTEM.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"
#include "base/net/body/SystemBodies.h"
#include "devserver/LocalServer.h"
#include "engine/asset/Guid.h"
#include "net/connection/FrameCodec.h"
#include "net/connection/NetConnect.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DevServerTest {

// A folder of its own under the temporary folder, removed with the object.
class TempFolder {
public:
    explicit TempFolder(const std::string& tag);
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct HttpAnswer {
    long status = 0;
    std::string body;
};

// One blocking GET; the path is sent as written (no "." or ".." folding by the client).
HttpAnswer HttpGet(const std::string& url);

// Options of a server on free loopback ports with its database in `data`, the source's server
// files and the build's pack output.
DevServer::LocalServerOptions ServerOptions(const std::filesystem::path& data);

// How a test client's socket is set up: a loopback source address of its own ("127.0.0.2"; empty:
// the system's choice) and a small receive buffer (0: the system's), for peers that read slowly.
struct ClientSocket {
    std::string source;
    int receiveBuffer = 0;
};

// A blocking client of one connection with the client's frame codec, for tests only.
class TestClient {
public:
    explicit TestClient(int port, const ClientSocket& socket = {});
    ~TestClient();
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    // Sends NET_CONNECT with this identifier and the codec's key; the answer, or nothing when
    // the connection closed first.
    std::optional<Net::BodySys::NETCONNECT_RESULT> Handshake(const Engine::Guid& uuid = Net::NetConnect::BuildUUID());
    void Send(const Net::PacketWriter& writer);
    // A message written by its body type, with its own number and encryption.
    template <Net::MessageBody B>
    void Send(const B& body);
    void SendRaw(const std::vector<std::uint8_t>& bytes);
    // The next frame within a few seconds; nothing when the peer closed or the wait ran out.
    std::optional<Net::Frame> Receive();
    // True when the server closed the connection (waits a few seconds for it).
    bool ClosedByServer();
    // Sends what the peer takes: false when it took none of the rest for that many milliseconds.
    bool SendWithin(const std::vector<std::uint8_t>& bytes, int milliseconds);
    // True when nothing has come from the server, not even its close (looks without waiting).
    bool Silent();

    Net::FrameCodec& codec() { return codec_; }

private:
    int socket_ = -1;
    Net::FrameCodec codec_;
    bool closed_ = false;
};

// A request or a system message written by its body type, with its own number and encryption.
template <Net::MessageBody B>
void WriteBody(Net::PacketWriter& writer, const B& body) {
    writer._HeaderEx(Net::NumberOf<B>(), Net::EncryptionOf<B>());
    body.Write(writer);
}

template <Net::MessageBody B>
void TestClient::Send(const B& body) {
    Net::PacketWriter writer(Net::NumberOf<B>());
    WriteBody(writer, body);
    Send(writer);
}

// A heartbeat sent on the handshaken client is answered with the server's latency figure.
void ExpectHeartBeatAnswered(TestClient& client);

}  // namespace DevServerTest
