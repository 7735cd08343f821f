#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

// Reads of the hub's situation board and runners that the plays share.
namespace Vesk::Mechanism::BoardReads {

// The hub's board; a blank one while the hub has none, so a write goes nowhere.
inline InfoContainer& Board() {
    static InfoContainer none;
    InfoContainer* info = Instance::INFO_CONTAINER();
    return info ? *info : none;
}

inline int Outs() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info ? info->outCount : 0;
}

// A steal, a pick-off throw or a wild pitch is being played.
inline bool StealLike() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info && info->StealOrHoldOrWildPitch;
}

inline bool HasRunner(E_PLAYER_POSITION role) { return Instance::GetRunner(role) != nullptr; }

}  // namespace Vesk::Mechanism::BoardReads
