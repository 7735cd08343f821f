/*
 * Finds when a chaser can reach a loose ball by trying run times in half-second steps.
 */
#include "mechanism/catching/DLoseBallCatchFunc.h"

#include "mechanism/ball/BallPhysics.h"
#include "mechanism/defense/DPlayer.h"

namespace Vesk::Mechanism {

float DLoseBallCatchFunc::CalcLoseBallCatchTime(const DPlayer& player, const BallPhysics& ball, float defaultDelay) {
    const Engine::Vector3 foot = player.FootStepPos();
    // Candidates 1.0, 1.5 ... 9.5 s: counted in steps so the sums stay exact.
    for (int i = 0; i < 18; ++i) {
        const float t = 1.0f + 0.5f * static_cast<float>(i);
        const Engine::Vector3 p = ball.GetPosition(t + defaultDelay);
        const float d = Engine::Vector3::Distance(foot, p);
        // The run must take strictly less than t: 12 m at 6 m/s needs 2.0 s, so 2.0 fails and 2.5
        // is tried next.
        if (d / player.Safe_Speed_By_Dist(d) < t) return t + defaultDelay;
    }
    return 10.0f + defaultDelay;
}

}  // namespace Vesk::Mechanism
