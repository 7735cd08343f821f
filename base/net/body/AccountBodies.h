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

// A new account's club, made from a team group of the team-create table.
struct R_ACCOUNT_CREATE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_ACCOUNT_CREATE;

    std::int32_t teamGroupTID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(teamGroupTID)
    bool operator==(const R_ACCOUNT_CREATE&) const = default;
};

// The result byte alone; the club follows as the four bulk loads.
struct A_ACCOUNT_CREATE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_ACCOUNT_CREATE;
    static constexpr bool ResultByte = true;

    void Read(PacketRead&) {}
    void Write(PacketWriter&) const {}
    bool operator==(const A_ACCOUNT_CREATE&) const = default;
};

// The server signs the account out; no result byte.
struct E_ACCOUNT_LOGOUT {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::E_ACCOUNT_LOGOUT;
    static constexpr std::uint8_t LoginElsewhere = 0;

    std::uint8_t logoutType = LoginElsewhere;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(logoutType)
    bool operator==(const E_ACCOUNT_LOGOUT&) const = default;
};

// The new club name, trimmed by the sender.
struct R_USER_NAME {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_USER_NAME;

    std::string name;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(name)
    bool operator==(const R_USER_NAME&) const = default;
};

// The name as stored, then cash before gold (unlike the money pair), then the change count.
struct A_USER_NAME {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_USER_NAME;
    static constexpr bool ResultByte = true;

    std::string name;
    std::int32_t cash = 0;
    std::int32_t gold = 0;
    std::int32_t nameChangeCount = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(name, cash, gold, nameChangeCount)
    bool operator==(const A_USER_NAME&) const = default;
};

// A developer console command, as ASCII text.
struct R_CHEAT {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_CHEAT;

    std::string command;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const R_CHEAT&) const = default;
};

// The server's reply to a command, as ASCII text.
struct A_CHEAT {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_CHEAT;
    static constexpr bool ResultByte = true;

    std::string reply;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const A_CHEAT&) const = default;
};

// The lobby's leave notice: nothing after the number, and no answer.
struct N_DISCONNECT {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::N_DISCONNECT;

    void Read(PacketRead&) {}
    void Write(PacketWriter&) const {}
    bool operator==(const N_DISCONNECT&) const = default;
};

using AccountBodies = BodyList<R_ACCOUNT_LOGIN, A_ACCOUNT_LOGIN, R_ACCOUNT_CREATE, A_ACCOUNT_CREATE, E_ACCOUNT_LOGOUT,
                               R_USER_NAME, A_USER_NAME, R_CHEAT, A_CHEAT, N_DISCONNECT>;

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
