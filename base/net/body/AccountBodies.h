#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

#include <cstdint>
#include <string>

// The account's messages on the game server and the match server's login.
namespace Net::Body {

// The login request; the match server's form adds the match uid (BodyAx::R_ACCOUNT_LOGIN).
struct R_ACCOUNT_LOGIN {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_ACCOUNT_LOGIN;
    static constexpr PACKET_ENCRYPT_TYPE Encryption = PACKET_ENCRYPT_TYPE::pET_AES;

    std::string userID;  // the account identifier: never logged
    std::string version;
    std::string deviceName;
    std::int32_t market = 0;
    std::int32_t language = 0;
    std::int32_t pushOption = 0;
    double deviceTime = 0;  // OLE automation date

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const R_ACCOUNT_LOGIN&) const = default;
};

// The login answer reads its own result byte: code 0 (a known club) and 4 (a new account) carry
// the reconnect ticket; every other code carries nothing more.
struct A_ACCOUNT_LOGIN {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_ACCOUNT_LOGIN;
    static constexpr std::uint8_t NewAccount = 4;

    std::uint8_t code = 0;
    std::int32_t userKey = 0;
    std::string address;
    std::uint16_t port = 0;
    std::int32_t loginToken = 0;

    bool HasTicket() const { return code == 0 || code == NewAccount; }
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const A_ACCOUNT_LOGIN&) const = default;
};

using AccountBodies = BodyList<R_ACCOUNT_LOGIN, A_ACCOUNT_LOGIN>;

}  // namespace Net::Body

namespace Net::BodyAx {

struct R_ACCOUNT_LOGIN {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::ASERVER;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN;
    static constexpr PACKET_ENCRYPT_TYPE Encryption = PACKET_ENCRYPT_TYPE::pET_AES;

    Body::R_ACCOUNT_LOGIN login;
    std::int32_t matchUID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const R_ACCOUNT_LOGIN&) const = default;
};

using AccountBodies = BodyList<R_ACCOUNT_LOGIN>;

}  // namespace Net::BodyAx
