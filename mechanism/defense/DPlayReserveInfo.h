#pragma once

#include "base/EnumNames.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "mechanism/defense/DefenderPlayRecords.h"

namespace Vesk::Mechanism {

VESK_ENUM(DEFENSE_PLAY_RESERVE_TYPE, int, (None, 0), (Throw, 1), (Runtobase, 2))

// A play received from the network for a fielder who does not hold the ball yet; it keeps a copy
// of the received record and is replayed once when he gets the ball.
struct DPlayReserveInfo {
    E_PLAYER_POSITION role = E_PLAYER_POSITION::ePP_NONE;
    DEFENSE_PLAY_RESERVE_TYPE type = DEFENSE_PLAY_RESERVE_TYPE::None;
    bool playDone = false;
    EventDefenderThrow throwPacket;
    EventDefenderRunToBase runtobasePacket;
};

}  // namespace Vesk::Mechanism
