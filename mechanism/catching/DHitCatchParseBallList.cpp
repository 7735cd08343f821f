/*
 * Cuts a ball's flight into the time windows in which it can be caught, one list for normal
 * catches and one for jump catches. Each parse replaces both lists, then walks the flight segments
 * and turns every range found into one or two windows through MakeWindows.
 */
#include "mechanism/catching/DHitCatchParseBallList.h"

#include "mechanism/ball/BallPhysics.h"
#include "mechanism/catching/DHitCatchFunc.h"
#include "mechanism/hub/DDefine.h"

#include <cmath>

namespace Vesk::Mechanism {

void DHitCatchParseBallList::Parse_Ball_Catchable_Range(const BallPhysics& ball) {
    CatchableBoundBallList.clear();
    Jump_CatchableBallList.clear();
    for (int i = 0; i < BallPhysics::BounceCount; ++i) {
        const BallBounceItem* segment = ball.GetBallBounceItem(i);
        // Unused segments are skipped, as are those whose start height is NaN.
        if (!segment || !segment->IsUse || std::isnan(segment->StartPos.y)) continue;
        float s1 = 0.0f, e1 = 0.0f, s2 = 0.0f, e2 = 0.0f;
        // Jump catches are considered just for the flight from the bat, before any bounce.
        if (i == 0 && DHitCatchFunc::GetCatchableRange(*segment, DDefine::CatchableBoundBall_Height,
                                                       DDefine::Jump_Catch_Height, s1, e1, s2, e2)) {
            MakeWindows(Jump_CatchableBallList, *segment, i, s1, e1, s2, e2);
        }
        if (segment->GetCatchableRange(DDefine::CatchableBoundBall_Height, s1, e1, s2, e2)) {
            MakeWindows(CatchableBoundBallList, *segment, i, s1, e1, s2, e2);
        }
    }
}

void DHitCatchParseBallList::MakeWindows(std::vector<DHitCatchParseBall>& list, const BallBounceItem& segment,
                                         int index, float start1, float end1, float start2, float end2) {
    auto add = [&](float from, float to, BOUNDBALL_LINE_TYPE type) {
        list.emplace_back(segment.StartTime + from, segment.StartTime + to, segment.CalcPosition(from),
                          segment.CalcPosition(to), index, type);
    };
    // A jump range whose descent fell between two samples leaves its second start unset (-1):
    // only the rising window exists, and a window from -1 would begin before the hit.
    if (start2 < 0.0f) {
        if (start1 >= 0.0f) add(start1, end1, BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_UP);
        return;
    }
    // With StartTime 10, ranges 0.1 to 0.3 and 2.0 to 2.4 become a rising window 10.1 to 10.3 and
    // a falling one 12.0 to 12.4. If the second start is not later than the first, one full window
    // covers the range.
    if (start1 < start2) add(start1, end1, BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_UP);
    add(start2, end2, start2 <= start1 ? BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_FULL
                                       : BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_DOWN);
}

}  // namespace Vesk::Mechanism
