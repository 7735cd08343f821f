/*
 * Blends a pitch's two times: ratio 0 gives outTime, 1 inTime.
 */
#include "tables/ball/BallData.h"

#include "engine/math/Mathf.h"

float BallData::GetZeroPosTime(float ratio) const {
    return Engine::Mathf::Lerp(outTime, inTime, ratio);
}
