#pragma once

#include <cstdint>

namespace Vesk::Mechanism {

// The kind of a mechanism record relayed by the match server in a versus match.
enum class MECHANISM_PACKET_TYPE : std::int32_t {
    None = 0,
    RUNNER_BASE_REACH = 1,
    RUNNER_CHANGE_TO_BASE = 2,
    RUNNER_SET_STATE = 3,
    RUNNER_MOVE = 4,
    RUNNER_MOTION = 5,
    DEFENDER_RUN_TO_BASE = 6,
    DEFENDER_THROW = 7,
    DEFENDER_TAG = 8,
    DEFENDER_FORMATION_BEHAV = 9,
};

}  // namespace Vesk::Mechanism
