#include "mechanism/packet/PacketHandler.h"

#include "engine/log/Debug.h"

#include <string>

namespace Vesk::Mechanism {

void PacketHandler::OnReceive(MECHANISM_PACKET_TYPE type, Net::PacketRead& reader) {
    (void)reader;
    switch (type) {
        case MECHANISM_PACKET_TYPE::RUNNER_BASE_REACH:
        case MECHANISM_PACKET_TYPE::RUNNER_CHANGE_TO_BASE:
        case MECHANISM_PACKET_TYPE::DEFENDER_RUN_TO_BASE:
        case MECHANISM_PACKET_TYPE::DEFENDER_THROW:
        case MECHANISM_PACKET_TYPE::DEFENDER_TAG:
        case MECHANISM_PACKET_TYPE::DEFENDER_FORMATION_BEHAV:
            Engine::Debug::LogError("PacketHandler: no reader for mechanism packet type " +
                                    std::to_string(static_cast<int>(type)));
            break;
        default:
            break;
    }
}

}  // namespace Vesk::Mechanism
