#pragma once

#include "engine/math/Vector3.h"
#include "mechanism/defense/DPlayerFunc.h"

struct DThrowCatchMotionInfo;

namespace Vesk::Mechanism {

class DThrowCatchInfo;
class DThrowInfo;

// The choice of the receiver's catch motion and the geometry it reads.
class DThrowCatchFunc {
public:
    // The catch motion of a reception against its throw: a rounding throw and a miss have fixed
    // rows; otherwise the lowest priority among the condition rows that hold (ties drawn at
    // random), and row 2 when none gives a motion. Null without the reception, its throw or its
    // receiver.
    static const DThrowCatchMotionInfo* SelectMotion(const DThrowCatchInfo* info, const DThrowInfo* throwInfo);
    // The side of the first-to-second base line seen from the receiver.
    static DEFENSE_DIRECTION Calc_NarrowSide_Dir(const DThrowCatchInfo& info);
    static float Clac_Throw_Distance(Engine::Vector3 a, Engine::Vector3 b);
};

}  // namespace Vesk::Mechanism
