#pragma once

#include "base/net/PACKET_ENCRYPT_TYPE.h"
#include "base/net/SERVER_TYPE.h"

#include <cstdint>
#include <span>

namespace Net {

// Where a finished body is queued for a server: the network manager in the client. A writer on
// a sink's buffer hands it its body when the codec sends.
class PacketSink {
public:
    // Copies the body into the system or the user queue of `server`. False, logged, when it
    // cannot be framed: nothing is queued.
    virtual bool AppendNetworkSendQ(std::uint16_t packetType, PACKET_ENCRYPT_TYPE eNC,
                                    std::span<const std::uint8_t> stream, bool bSystem, SERVER_TYPE server) = 0;

protected:
    ~PacketSink() = default;
};

}  // namespace Net
