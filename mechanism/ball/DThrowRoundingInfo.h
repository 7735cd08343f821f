#pragma once

#include "base/play/E_PLAYER_POSITION.h"

namespace Vesk::Mechanism {

// One rounding throw of the defence: who throws to whom, when, and with which motion.
struct DThrowRoundingInfo {
    DThrowRoundingInfo(E_PLAYER_POSITION thrower, E_PLAYER_POSITION target, float when, int motion)
        : throwPlayer(thrower), targetPlayer(target), time(when), motionParam(motion) {}

    E_PLAYER_POSITION throwPlayer;
    E_PLAYER_POSITION targetPlayer;
    float time;
    int motionParam;
};

}  // namespace Vesk::Mechanism
