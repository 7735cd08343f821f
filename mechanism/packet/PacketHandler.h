#pragma once

#include "base/net/MECHANISM_PACKET_TYPE.h"
#include "base/net/PacketRead.h"
#include "mechanism/packet/MechanismRecord.h"

#include <optional>

namespace Vesk::Mechanism {

// Decodes a relayed mechanism record of the other client and replays it on this match's actors
// through MPlaySetter. Bodies come from the peer: a body cut short, a value outside its
// enumeration or a number that is not finite drops the record; nothing of it is applied and no
// exception leaves.
class PacketHandler {
public:
    static void OnReceive(MECHANISM_PACKET_TYPE type, Net::PacketRead& reader);
    // The record a body carries: nothing for a type without a reader, an ignored runner kind, a
    // short body or a rejected value (logged). A short body throws Net::EndOfStreamException,
    // except for the runner items, whose read failure is logged here.
    static std::optional<MechanismRecord> Read(MECHANISM_PACKET_TYPE type, Net::PacketRead& reader);

private:
    static std::optional<MechanismRecord> OnRunnerBaseReach(Net::PacketRead& reader);
    static std::optional<MechanismRecord> OnRunnerChangeToBase(Net::PacketRead& reader);
    static std::optional<MechanismRecord> OnRunnerChangeState(Net::PacketRead& reader, E_PLAYER_POSITION role,
                                                              int kind);
    static std::optional<MechanismRecord> OnRunnerMoveEvent(Net::PacketRead& reader, E_PLAYER_POSITION role);
    static std::optional<MechanismRecord> OnRunnerMotionEvent(Net::PacketRead& reader, E_PLAYER_POSITION role);
    static std::optional<MechanismRecord> OnDefenderRunToBase(Net::PacketRead& reader);
    static std::optional<MechanismRecord> OnDefenderThrow(Net::PacketRead& reader);
    static std::optional<MechanismRecord> OnDefenderTag(Net::PacketRead& reader);
    static std::optional<MechanismRecord> OnDefenderFormationBehav(Net::PacketRead& reader);
};

}  // namespace Vesk::Mechanism
