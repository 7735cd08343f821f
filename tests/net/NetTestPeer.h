#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_SYSTEM.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"
#include "base/net/body/SystemBodies.h"
#include "net/connection/FrameCodec.h"
#include "net/connection/NetConnect.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace NetTest {

// A server peer the test controls byte by byte: one listening socket on a free loopback port,
// one accepted connection, the server's side of the frame codec. It answers nothing by itself,
// so a test can refuse a handshake, stay silent, split frames or drop the connection.
class Peer {
public:
    Peer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listen_, 4);
        socklen_t length = sizeof address;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~Peer() {
        Drop();
        ::close(listen_);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    std::uint16_t port() const { return port_; }

    // A connection waiting to be accepted (zero wait).
    bool TryAccept() {
        pollfd p{listen_, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0) return false;
        Drop();
        conn_ = ::accept(listen_, nullptr, nullptr);
        codec_ = Net::FrameCodec();
        return conn_ >= 0;
    }
    bool connected() const { return conn_ >= 0; }

    // Takes what has arrived (zero wait) and decodes whole frames; a NET_CONNECT sets the key.
    std::vector<Net::Frame> Take() {
        std::vector<Net::Frame> frames;
        if (conn_ < 0) return frames;
        std::uint8_t buffer[65536];
        for (;;) {
            const ssize_t n = ::recv(conn_, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n <= 0) break;
            ++reads;
            codec_.Feed(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(n)));
        }
        for (;;) {
            Net::FrameResult result = codec_.Next();
            if (result.status != Net::FrameResult::Status::Frame) break;
            if (result.frame.packetType == static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NET_CONNECT)) {
                Net::PacketRead reader(Net::SERVER_TYPE::GSERVER, result.frame.packetType, result.frame.body);
                codec_.SetCipher(com::sorel::crypt::AESCipher(Net::ReadBody<Net::BodySys::NET_CONNECT>(reader).key));
            }
            frames.push_back(std::move(result.frame));
        }
        return frames;
    }

    // The framed bytes of a message, advancing the server's send counter.
    std::vector<std::uint8_t> Frame(std::uint16_t type, const std::vector<std::uint8_t>& body,
                                    Net::PACKET_ENCRYPT_TYPE eNC = Net::PACKET_ENCRYPT_TYPE::pET_NONE) {
        std::vector<std::uint8_t> out;
        codec_.PacketEncrpt(type, eNC, body, out);
        return out;
    }
    std::vector<std::uint8_t> Frame(PROTOCOL_SYSTEM type, const std::vector<std::uint8_t>& body) {
        return Frame(static_cast<std::uint16_t>(type), body);
    }
    void SendRaw(std::span<const std::uint8_t> bytes) {
        if (conn_ >= 0) ::send(conn_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    void Send(std::uint16_t type, const std::vector<std::uint8_t>& body,
              Net::PACKET_ENCRYPT_TYPE eNC = Net::PACKET_ENCRYPT_TYPE::pET_NONE) {
        SendRaw(Frame(type, body, eNC));
    }
    // A message by its body type, with the result byte where it has one.
    template <Net::MessageBody B>
    void Send(const B& body, std::uint8_t result = 0) {
        Send(Net::NumberOf<B>(), Net::MessageBytes(body, result), Net::EncryptionOf<B>());
    }
    void Answer(bool accepted, std::int32_t token) { Send(Net::BodySys::NETCONNECT_RESULT{.token = token, .accepted = accepted}); }
    void Drop() {
        if (conn_ >= 0) ::close(conn_);
        conn_ = -1;
    }

    int reads = 0;  // recv calls that returned bytes

private:
    int listen_ = -1;
    int conn_ = -1;
    std::uint16_t port_ = 0;
    Net::FrameCodec codec_;
};

}  // namespace NetTest
