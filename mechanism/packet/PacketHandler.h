#pragma once

#include "base/net/PacketRead.h"
#include "mechanism/packet/MECHANISM_PACKET_TYPE.h"

namespace Vesk::Mechanism {

// Decodes a relayed mechanism record of the other client and replays it on this match's actors.
class PacketHandler {
public:
    static void OnReceive(MECHANISM_PACKET_TYPE type, Net::PacketRead& reader);
};

}  // namespace Vesk::Mechanism
