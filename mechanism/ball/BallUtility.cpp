#include "mechanism/ball/BallUtility.h"

#include "base/Log.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallPhysics.h"

namespace Vesk {

bool BallUtility::CheckFoulBall(const BallPhysics* ball, int index) {
    if (!ball) {
        Log::Error("[BALL]", "ball is't exist!");
        return false;
    }
    const auto& flight = ball->BallBounce_Array;
    if (flight[0].ImpactPos.z < 0.0f) return true;
    int over = -1;
    if (ball->IsOverFence(over) && over == 0) return false;
    if (index < 0 || index >= BallPhysics::BounceCount) {
        const float judging = Mechanism::Utility::GetBasePos(Mechanism::MBaseType::Base1).magnitude();
        const float time = ball->Calc_Distance_Time(judging);
        Engine::Vector3 point;
        int held = 0;
        if (!(time > 0.0f)) {
            point = ball->GetPosition(ball->LiveTime);
        } else if (!ball->IsBounce(time, held)) {
            point = ball->GetPosition(time);
        } else {
            const auto end = flight[static_cast<size_t>(held)].ImpactPos;
            return !IsFairPoint(end.x, end.z);
        }
        return !IsFairPoint(point.x, point.z);
    }
    const auto end = flight[static_cast<size_t>(index)].ImpactPos;
    return !IsFairPoint(end.x, end.z);
}

}  // namespace Vesk
