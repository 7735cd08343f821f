#pragma once

#include "engine/math/Vector3.h"
#include "tables/motion/DHitCatchMotionInfoTBL.h"

namespace Vesk::Mechanism {

class DPlayer;

// The data of one loose-ball chase on its own; the manager keeps the chase itself as a catch
// record. It points at its fielder and motion row without owning them.
class DLoseBallCatchInfo {
public:
    DLoseBallCatchInfo() { Init(); }
    void Init() {
        Time = -1.0f;
        Player = nullptr;
    }

    float Time = -1.0f;
    DPlayer* Player = nullptr;
    Engine::Vector3 Position;
    const DHitCatchMotionInfo* MotionData = nullptr;
    HIT_CATCH_MOVE_TYPE MoveType = HIT_CATCH_MOVE_TYPE::None;
};

}  // namespace Vesk::Mechanism
