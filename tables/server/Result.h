#pragma once

#include "base/net/SERVER_TYPE.h"
#include "tables/server/ReturnCode.h"

#include <cstdint>
#include <string>

namespace Net {

class PacketRead;

// The outcome of a request, a plain value: the server's result code (the first byte of an
// answer), the client's own code, and the server and message it belongs to.
class Result {
public:
    static constexpr std::uint16_t ClientFailed = 0xFFFF;  // the request was not queued
    static constexpr std::uint16_t ClientLocked = 0xFFFE;  // the same message still waits for its answer

    static const Result OK;
    static const Result Failed;
    static const Result Locked;

    constexpr Result() = default;
    // A result of no message of the game server.
    constexpr Result(std::uint16_t serverCode, std::uint16_t clientCode)
        : mServerCode(serverCode), mClientCode(clientCode) {}
    constexpr Result(SERVER_TYPE type, int packet, std::uint16_t serverCode, std::uint16_t clientCode)
        : mServerCode(serverCode), mClientCode(clientCode), serverType(type), packetNo(packet) {}
    // An answer's result: its first body byte is the server code; server and message are the
    // reader's. Throws EndOfStreamException on an empty body.
    Result(PacketRead& reader, std::uint16_t clientCode);
    // The reader's server and message with both codes given; nothing is read.
    Result(const PacketRead& reader, std::uint16_t serverCode, std::uint16_t clientCode);

    void SetServerResult(std::uint16_t code) { mServerCode = code; }
    void SetClientResult(std::uint16_t code) { mClientCode = code; }

    std::uint16_t server() const { return mServerCode; }
    std::uint16_t client() const { return mClientCode; }
    ReturnCode returnCode() const { return static_cast<ReturnCode>(mServerCode); }
    bool isOK() const { return mServerCode == 0 && mClientCode == 0; }
    bool isServerOK() const { return mServerCode == 0; }
    bool isClientOK() const { return mClientCode == 0; }

    // "PROTOCOL_TYPE.A_PLAYER_LOCK", "PROTOCOL_TYPE_AX.A_ACCOUNT_LOGIN", a number where the
    // message has no name, "-" for no server.
    std::string packetName() const;
    // Why the result is what it is: the server alert text of a failed server code, or a generic
    // text naming the code and the message.
    std::string GetMessage() const;
    // The user-facing text of the server code.
    std::string ToString() const;
    // Logs a server code of 10000 and above, or a client code other than Failed, as an error.
    void Log() const;
    void DefaultMessage() const;

    std::uint16_t mServerCode = 0;
    std::uint16_t mClientCode = 0;
    SERVER_TYPE serverType = SERVER_TYPE::GSERVER;
    int packetNo = -1;
};

inline constexpr Result Result::OK{0, 0};
inline constexpr Result Result::Failed{0, Result::ClientFailed};
inline constexpr Result Result::Locked{0, Result::ClientLocked};

}  // namespace Net
