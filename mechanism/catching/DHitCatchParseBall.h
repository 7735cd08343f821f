#pragma once

#include "base/EnumNames.h"
#include "engine/math/Vector3.h"

namespace Vesk::Mechanism {

// Which part of a flight segment a catch window covers.
VESK_ENUM(BOUNDBALL_LINE_TYPE, int, (BOUNDBALL_LINE_TYPE_NONE, 0), (BOUNDBALL_LINE_TYPE_FULL, 1),
          (BOUNDBALL_LINE_TYPE_UP, 2), (BOUNDBALL_LINE_TYPE_DOWN, 3))

// One window of a batted ball's flight in which a fielder could take it: clock times and the
// ball's ground points at both ends, and the flight segment it belongs to (0 is the flight from
// the bat).
class DHitCatchParseBall {
public:
    DHitCatchParseBall(float start, float end, Engine::Vector3 vStartPos, Engine::Vector3 vEndPos, int boundIdx,
                       BOUNDBALL_LINE_TYPE lineType = BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_NONE)
        : Start(start), End(end), vStart{vStartPos.x, 0.0f, vStartPos.z}, vEnd{vEndPos.x, 0.0f, vEndPos.z},
          BoundIdx(boundIdx), LineType(lineType) {}

    float Start = 0.0f;
    float End = 0.0f;
    Engine::Vector3 vStart;
    Engine::Vector3 vEnd;
    int BoundIdx = 0;
    BOUNDBALL_LINE_TYPE LineType = BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_NONE;
};

}  // namespace Vesk::Mechanism
