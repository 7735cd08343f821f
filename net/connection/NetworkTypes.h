#pragma once

#include "base/EnumNames.h"
#include "base/net/PACKET_ENCRYPT_TYPE.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/SERVER_TYPE.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Net {
class PacketRead;

// A server's name as the log lines give it.
inline std::string ServerName(SERVER_TYPE server) { return std::string(EnumName(server)); }
}  // namespace Net

// Only eCS_WAIT (no usable connection, also while connecting), eCS_CONNECTED (handshake sent)
// and eCS_AUTH (handshake accepted) are ever set.
VESK_ENUM(CONNECTION_STATUS, int,
          (eCS_WAIT, 0),
          (eCS_CONNECTING, 1),
          (eCS_CONNECTED, 2),
          (eCS_AUTH, 3),
          (eCS_DISCONNECTED, 4),
          (eCS_INVALID, 5))

VESK_ENUM(NETWORK_ACTION, int,
          (eNET_ONCONNECT, 0),
          (eNET_RECV_TCP, 1),
          (eNET_RECV_UDP, 2),
          (eNET_ONDISCONNECT, 3),
          (eNET_MAX, 4))

// One queued outgoing body, a private copy of the bytes.
struct NetworkSend {
    Net::PACKET_ENCRYPT_TYPE eENC = Net::PACKET_ENCRYPT_TYPE::pET_NONE;
    std::uint16_t packetType = 0;
    std::vector<std::uint8_t> _buff;
    Net::SERVER_TYPE serverType = Net::SERVER_TYPE::SERVER_MAX;
};

// One event for the pump; a received body is already decrypted.
struct NetworkAction {
    NETWORK_ACTION eAction = NETWORK_ACTION::eNET_MAX;
    std::uint16_t packetType = 0;
    std::vector<std::uint8_t> _buff;
    bool bResult = true;
    Net::SERVER_TYPE ServerType = Net::SERVER_TYPE::SERVER_MAX;
};

// What a connect callback is given; the pump never fills the error text.
struct NetworkResult {
    bool bResult = false;
    std::string strErrorMessage;
    Net::SERVER_TYPE ServerType = Net::SERVER_TYPE::SERVER_MAX;
};

struct ConnectAddress {
    std::string IPAddress;
    std::uint16_t Port = 0;
};

struct ReconnectTicket {
    std::int32_t GameToken = 0;
    std::int32_t TokenKey = 0;
    std::int32_t LoginToken = 0;
};

// The routines a caller or scene hands to the network.
struct NetworkCallBack {
    using OnConnectResult = std::function<void(const NetworkResult&)>;
    using OnRecvMessage = std::function<void(Net::PROTOCOL_TYPE, Net::PacketRead&)>;
    using OnRecvMessageAx = std::function<void(Net::PROTOCOL_TYPE_AX, Net::PacketRead&)>;
};

using dgMessage = std::function<void()>;
