#pragma once

#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"

namespace Vesk::Mechanism {

class DPlayer;
class DefenseManager;
class IDefensePlayer;

// Static helpers of the expected times: target points, base-cover times, where and when the ball
// holder can start, and the easy throw to first. They read the defence manager of the hub.
class DTimeExpectFunc {
public:
    // The base position; for the relay point with an owner, the owner's foot.
    static Engine::Vector3 GetDefenseTargetPos(const IDefensePlayer* baseOwner, MBaseType baseType);
    static float GetBaseCoverTime(MBaseType baseType, float curTime, Engine::Vector3 playerPos,
                                  Engine::Vector3 targetPos);
    static Engine::Vector3 CalcPlayerDefenseStartPos(const DPlayer& p);
    // Neither time is earlier than curTime.
    static void CalcPlayerDefenseStartTime(const DPlayer& p, float curTime, bool setupDouble, float& start,
                                           float& startRemoveDelay);
    static bool EasyThrowCheck(const DPlayer& p, MBaseType Base, float CurTime, float ThrowStartTime,
                               float motionTime, Engine::Vector3 S, Engine::Vector3 P, float& easyThrowTime,
                               float& easyThrowTotalTime);

    static DefenseManager* Manager();
    static float HorizontalDistance(Engine::Vector3 a, Engine::Vector3 b);
};

}  // namespace Vesk::Mechanism
