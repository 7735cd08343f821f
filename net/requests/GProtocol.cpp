/*
 * Carries a request from lock to queue and its answer from unlock to result. Queue and OnRecv
 * mirror each other: the lock and overlay switched on for a request are released when its answer
 * arrives, provided both specs ask for it. The server type selects which of the two protocol enums
 * a packet number belongs to.
 */
#include "net/requests/GProtocol.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "engine/log/Debug.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/Packet.h"
#include "ui/overlay/WaitingUI.h"

namespace Net {

std::string GProtocol::MessageName(SERVER_TYPE server, int packetNo) {
    if (server == SERVER_TYPE::ASERVER) return EnumName(static_cast<PROTOCOL_TYPE_AX>(packetNo));
    return EnumName(static_cast<PROTOCOL_TYPE>(packetNo));
}

NetworkManager& GProtocol::netMgr() { return NetworkManager::Inst(); }

Result GProtocol::Queue(NetworkManager& network, const SendSpec& spec, const std::function<void(PacketWriter&)>& write) {
    // A refused lock returns before the overlay is raised or a packet opened, so a repeated
    // request leaves no trace.
    if (spec.lock && !Lock(spec)) return Result::Locked;
    if (spec.overlay) WaitingUI::Active(true);
    PacketWriter writer(spec.server == SERVER_TYPE::ASERVER
                            ? network.PacketEx(static_cast<PROTOCOL_TYPE_AX>(spec.packetNo), spec.eNC)
                            : network.PacketEx(static_cast<PROTOCOL_TYPE>(spec.packetNo), spec.eNC));
    write(writer);
    const bool queued = spec.server == SERVER_TYPE::ASERVER ? writer.SendPacketAx(false) : writer.SendPacketEx(false);
    return queued ? Result::OK : Result::Failed;
}

bool GProtocol::Lock(const SendSpec& spec) {
    if (spec.server == SERVER_TYPE::ASERVER) return Packet::Lock(static_cast<PROTOCOL_TYPE_AX>(spec.packetNo));
    return Packet::Lock(static_cast<PROTOCOL_TYPE>(spec.packetNo));
}

void GProtocol::Unlock(const PacketRead& reader) {
    // An answer's number is its request's plus one, so answer 10001 frees request 10000.
    const int request = reader.GetPacketType() - 1;
    if (reader.GetServerType() == static_cast<int>(SERVER_TYPE::ASERVER)) {
        Packet::Unlock(static_cast<PROTOCOL_TYPE_AX>(request));
    } else {
        Packet::Unlock(static_cast<PROTOCOL_TYPE>(request));
    }
}

Result GProtocol::OnRecv(PacketRead& reader, const RecvSpec& spec) {
    // Lock and overlay are released before the result is read, so an answer reporting an error
    // frees them too.
    if (spec.unlock) Unlock(reader);
    if (spec.overlay) WaitingUI::Active(false);
    if (!spec.resultByte) return Result(reader, 0, 0);
    const Result result(reader, 0);
    const auto server = static_cast<SERVER_TYPE>(reader.GetServerType());
    Engine::Debug::Log("[NET] result " + MessageName(server, reader.GetPacketType()) + " : " +
                       (result.isOK() ? std::string("OK") : EnumName(result.returnCode())));
    return result;
}

}  // namespace Net
