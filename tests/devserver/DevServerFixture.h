#pragma once

#include "devserver/LocalServer.h"
#include "engine/asset/Guid.h"
#include "net/FrameCodec.h"
#include "net/NetConnect.h"
#include "base/net/PROTOCOL_SYSTEM.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"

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

// A blocking client of one connection with the client's frame codec, for tests only.
class TestClient {
public:
    explicit TestClient(int port);
    ~TestClient();
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    // Sends NET_CONNECT with this identifier and the codec's key; the answer, or nothing when
    // the connection closed first.
    std::optional<Net::NetConnectResult> Handshake(const Engine::Guid& uuid = Net::NetConnect::BuildUUID());
    void Send(const Net::PacketWriter& writer);
    void SendRaw(const std::vector<std::uint8_t>& bytes);
    // The next frame within a few seconds; nothing when the peer closed or the wait ran out.
    std::optional<Net::Frame> Receive();
    // True when the server closed the connection (waits a few seconds for it).
    bool ClosedByServer();

    Net::FrameCodec& codec() { return codec_; }

private:
    int socket_ = -1;
    Net::FrameCodec codec_;
    bool closed_ = false;
};

// The writer of a system message.
inline Net::PacketWriter SystemMessage(PROTOCOL_SYSTEM type, Net::PACKET_ENCRYPT_TYPE eNC = Net::PACKET_ENCRYPT_TYPE::pET_NONE) {
    return Net::PacketWriter(static_cast<std::uint16_t>(type), eNC);
}

}  // namespace DevServerTest
