#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "mechanism/hub/RunDirection.h"

#include <cstdint>

namespace Vesk::Mechanism {

// A runner of the peer's offence has reached a base. attackerRole is the runner's slot (0 the
// batter, 1 to 3 the runners), position his role (slot + 10).
struct EventRunnerBaseReach {
    std::uint8_t attackerRole = 0;
    E_PLAYER_POSITION position = E_PLAYER_POSITION::ePP_NONE;
    RunDirection runState = RunDirection::None;
    MBaseType reachBase = MBaseType::None;
};

}  // namespace Vesk::Mechanism
