#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_SYSTEM.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "engine/asset/Guid.h"

#include <array>
#include <cstdint>

// The system messages both connections carry (handshake, heartbeat, reconnection, resume check).
namespace Net::BodySys {

// The first message of every connection, sent plain: the build's connect identifier, one byte 0
// and the connection's AES key in clear (the peer expects it so; nothing enciphered has gone yet).
struct NET_CONNECT {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::SERVER_MAX;
    static constexpr PROTOCOL_SYSTEM Number = PROTOCOL_SYSTEM::NET_CONNECT;
    static constexpr PACKET_ENCRYPT_TYPE Encryption = PACKET_ENCRYPT_TYPE::pET_NONE;

    Engine::Guid connectUUID;
    std::array<std::uint8_t, 16> key{};

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const NET_CONNECT&) const = default;
};

// The server's answer to the handshake: the connection's token and whether it is accepted.
struct NETCONNECT_RESULT {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::SERVER_MAX;
    static constexpr PROTOCOL_SYSTEM Number = PROTOCOL_SYSTEM::NETCONNECT_RESULT;

    std::int32_t token = 0;
    bool accepted = false;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(token, accepted)
    bool operator==(const NETCONNECT_RESULT&) const = default;
};

// The game server's reconnection: the ticket of the last login and the device's time.
struct NET_USER_RECONNECT {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::SERVER_MAX;
    static constexpr PROTOCOL_SYSTEM Number = PROTOCOL_SYSTEM::NET_USER_RECONNECT;
    static constexpr PACKET_ENCRYPT_TYPE Encryption = PACKET_ENCRYPT_TYPE::pET_AES;

    std::int32_t GameToken = 0;
    std::int32_t TokenKey = 0;
    std::int32_t LoginToken = 0;
    double deviceTime = 0;  // OLE automation date

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(GameToken, TokenKey, LoginToken, deviceTime)
    bool operator==(const NET_USER_RECONNECT&) const = default;
};

// Result 0 carries the new user key and login token; any other result nothing more.
struct NET_USER_RECONNECT_RESULT {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::SERVER_MAX;
    static constexpr PROTOCOL_SYSTEM Number = PROTOCOL_SYSTEM::NET_USER_RECONNECT_RESULT;
    static constexpr bool ResultByte = true;

    std::int32_t unused = 0;  // read and not used by the client
    std::int32_t UserKey = 0;
    std::int32_t LoginToken = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(unused, UserKey, LoginToken)
    bool operator==(const NET_USER_RECONNECT_RESULT&) const = default;
};

// Both ways: the client sends the latency it measured, the server its own figure.
struct HEART_BEAT {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::SERVER_MAX;
    static constexpr PROTOCOL_SYSTEM Number = PROTOCOL_SYSTEM::HEART_BEAT;
    static constexpr PACKET_ENCRYPT_TYPE Encryption = PACKET_ENCRYPT_TYPE::pET_NONE;

    std::int32_t latency = 0;  // milliseconds

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(latency)
    bool operator==(const HEART_BEAT&) const = default;
};

struct NET_RESUME_CHECK_CONNECTION {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::SERVER_MAX;
    static constexpr PROTOCOL_SYSTEM Number = PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION;
    static constexpr PACKET_ENCRYPT_TYPE Encryption = PACKET_ENCRYPT_TYPE::pET_NONE;
    static constexpr std::uint8_t FromGame = 0;
    static constexpr std::uint8_t FromMatch = 1;

    std::uint8_t connection = FromGame;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(connection)
    bool operator==(const NET_RESUME_CHECK_CONNECTION&) const = default;
};

// No field.
struct NET_RESUME_CHECK_CONNECTION_RESULT {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::SERVER_MAX;
    static constexpr PROTOCOL_SYSTEM Number = PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION_RESULT;

    void Read(PacketRead&) {}
    void Write(PacketWriter&) const {}
    bool operator==(const NET_RESUME_CHECK_CONNECTION_RESULT&) const = default;
};

using SystemBodies = BodyList<NET_CONNECT, NETCONNECT_RESULT, NET_USER_RECONNECT, NET_USER_RECONNECT_RESULT, HEART_BEAT,
                              NET_RESUME_CHECK_CONNECTION, NET_RESUME_CHECK_CONNECTION_RESULT>;

}  // namespace Net::BodySys
