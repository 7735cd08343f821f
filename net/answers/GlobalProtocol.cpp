/*
 * Passes both kinds of message to the single DataGlobalProtocol, whose overloads tell them apart
 * by the enum type.
 */
#include "net/answers/GlobalProtocol.h"

#include "net/answers/DataGlobalProtocol.h"

namespace Net {

void GlobalProtocol::OnRecvMessage(PROTOCOL_TYPE type, PacketRead& reader) { DataGlobalProtocol::Inst().OnRecvMessage(type, reader); }

void GlobalProtocol::OnRecvMessageAx(PROTOCOL_TYPE_AX type, PacketRead& reader) {
    DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
}

}  // namespace Net
