/*
 * Works back from the moment a runner reaches a base to the moment the reach motion must begin.
 */
#include "tables/motion/RReachMotionData.h"

namespace Vesk::Mechanism {

float RReachMotionData::CalcPlayTime(float reachTime, float speed) const {
    switch (actCheckType) {
        case REACH_ACT_CHECK_TYPE::TIME: return reachTime - actValue;
        // Distance becomes time through speed: reachTime 4, actValue 3 and speed 6 give 3.5.
        case REACH_ACT_CHECK_TYPE::DISTANCE: return reachTime - actValue / speed;
    }
    return reachTime;
}

}  // namespace Vesk::Mechanism
