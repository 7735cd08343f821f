/*
 * Gives the server benchmarks the options for a local server and a minimal client to talk to it.
 * LoginClient sends a message, then blocks in Next until the answer is decoded, with one codec
 * serving both directions of its connection. The calls have an order: Handshake first, then LogIn,
 * then Create where the club is still to be made. Answers are matched strictly in sequence, so an
 * unexpected frame makes the step return false.
 */
#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_SYSTEM.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PacketWriter.h"
#include "base/net/body/AccountBodies.h"
#include "devserver/LocalServer.h"
#include "net/connection/FrameCodec.h"
#include "net/connection/NetConnect.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Bench {

// A local server on free loopback ports with its database and an empty patch list in `folder`,
// and the source's server files and tables.
inline DevServer::LocalServerOptions DevServerOptions(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of the statement, so the file is written out
    // before a server is started on these options.
    std::ofstream(folder / "patch.json") << R"({"patchData":[]})";
    DevServer::LocalServerOptions options;
    options.data = folder;
    options.content = folder;
    options.files = std::filesystem::path(VESK_SOURCE_DIR) / "data" / "server";
    options.versionShort = "100";
    return options;
}

// A blocking loopback client with the client's frame codec.
class LoginClient {
public:
    explicit LoginClient(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Small messages go out at once instead of waiting for earlier data to be acknowledged, a
        // delay that would distort the measured round trips.
        const int on = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~LoginClient() { ::close(fd_); }
    // A copy would close the same descriptor a second time.
    LoginClient(const LoginClient&) = delete;
    LoginClient& operator=(const LoginClient&) = delete;

    // A request or system message by its body type, with its own number and encryption.
    template <Net::MessageBody B>
    void Send(const B& body) {
        Net::PacketWriter writer(Net::NumberOf<B>(), Net::EncryptionOf<B>());
        body.Write(writer);
        std::vector<std::uint8_t> bytes;
        codec_.PacketEncrpt(writer, bytes);
        ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    // The number of the next frame; nothing when the peer closed.
    std::optional<std::uint16_t> Next() {
        std::uint8_t buffer[4096];
        for (;;) {
            // Asks the codec before the socket, as one recv may bring several frames, such as a
            // login answer with loads behind it; reading first could block while a complete frame
            // is already buffered.
            Net::FrameResult result = codec_.Next();
            if (result.status == Net::FrameResult::Status::Frame) {
                // Keeps the first body byte, which LogIn and Create compare as the result code. An
                // empty body gives 255, so it cannot pass for the success code 0.
                first_ = result.frame.body.empty() ? 255 : result.frame.body[0];
                return result.frame.packetType;
            }
            if (result.status == Net::FrameResult::Status::Rejected) return std::nullopt;
            const ssize_t n = ::recv(fd_, buffer, sizeof(buffer), 0);
            if (n <= 0) return std::nullopt;
            codec_.Feed(std::span<const std::uint8_t>(buffer, static_cast<size_t>(n)));
        }
    }
    bool Handshake() {
        // The only step that tests the connection, so a refused connect shows up here as false.
        if (!connected_) return false;
        Send(Net::NetConnect::Hello(codec_.Cipher().GetKey()));
        return Next() == static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NETCONNECT_RESULT);
    }
    // Login of the identifier; true when its answer carried `code` (and, for 0, the four loads came).
    bool LogIn(const std::string& identifier, int code) {
        Net::Body::R_ACCOUNT_LOGIN login;
        login.userID = identifier;
        login.version = "1.0.0";
        login.deviceName = "bench";
        login.deviceTime = 46000.0;
        Send(login);
        if (Next() != static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::A_ACCOUNT_LOGIN) || first_ != code) return false;
        return code != 0 || TakeLoads();
    }
    bool Create() {
        Send(Net::Body::R_ACCOUNT_CREATE{.teamGroupTID = 1});
        return Next() == static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::A_ACCOUNT_CREATE) && first_ == 0 && TakeLoads();
    }

private:
    // The four loads must arrive in this order with nothing between them. They are read off
    // although their content is ignored, since leftovers would be taken for the answer to the next
    // request.
    bool TakeLoads() {
        for (auto load : {Net::PROTOCOL_TYPE::E_LOAD_GAMEDATA, Net::PROTOCOL_TYPE::E_LOAD_ITEMDATA,
                          Net::PROTOCOL_TYPE::E_LOAD_BUFFDATA, Net::PROTOCOL_TYPE::E_LOAD_CARDDATA})
            if (Next() != static_cast<std::uint16_t>(load)) return false;
        return true;
    }

    int fd_;
    bool connected_ = false;
    Net::FrameCodec codec_;
    int first_ = 255;
};

}  // namespace Bench
