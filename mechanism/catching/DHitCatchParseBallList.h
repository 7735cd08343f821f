#pragma once

#include "mechanism/catching/DHitCatchParseBall.h"

#include <vector>

class BallBounceItem;
class BallPhysics;

namespace Vesk::Mechanism {

// The catch windows of the current batted ball, in flight order: those in which the ball is low
// enough to be caught standing (every flight segment), and those of the first flight in which an
// infielder would have to jump. The fielding manager owns one and refills it for every ball.
class DHitCatchParseBallList {
public:
    void Parse_Ball_Catchable_Range(const BallPhysics& ball);

    const std::vector<DHitCatchParseBall>& GetBoundBallList() const { return CatchableBoundBallList; }
    const std::vector<DHitCatchParseBall>& GetJumpCatchBallList() const { return Jump_CatchableBallList; }

private:
    // Times relative to the segment's start.
    static void MakeWindows(std::vector<DHitCatchParseBall>& list, const BallBounceItem& segment, int index,
                            float start1, float end1, float start2, float end2);

    std::vector<DHitCatchParseBall> CatchableBoundBallList;
    std::vector<DHitCatchParseBall> Jump_CatchableBallList;
};

}  // namespace Vesk::Mechanism
