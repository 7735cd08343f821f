/*
 * Prints a hit's launch values as one comma-separated line, the contact point nested as a
 * bracketed triple with three decimals.
 */
#include "mechanism/ball/HitInfo.h"

#include "base/Format.h"

namespace Match {

std::string HitInfo::ToString() const {
    return Text::Format("{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}", active,
                        Text::Format("({0:F3}, {1:F3}, {2:F3})", hitPos.x, hitPos.y, hitPos.z), LHValue, LRValue,
                        hitForce, hitSlice, sliceAngle, slicePoint, hitTiming);
}

}  // namespace Match
