#pragma once

#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/PacketRead.h"

namespace Net {

// Where every message a scene protocol does not handle goes; it hands it to the dispatch.
class GlobalProtocol {
public:
    static void OnRecvMessage(PROTOCOL_TYPE type, PacketRead& reader);
    static void OnRecvMessageAx(PROTOCOL_TYPE_AX type, PacketRead& reader);
};

}  // namespace Net
