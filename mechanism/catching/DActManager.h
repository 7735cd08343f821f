#pragma once

#include "engine/math/Vector3.h"
#include "mechanism/defense/DPlayerFunc.h"
#include "mechanism/defense/DefenseSubManagers.h"
#include "tables/motion/DHitCatchMotionInfoTBL.h"

class BallPhysics;

namespace Vesk::Mechanism {

class DHitCatchInfo;
class DPlayer;
class DefenseManager;

// Builds a fielder's queued acts for the catch of a batted or loose ball and for a juggle. It
// keeps no state; the acts belong to the fielder's act list and run on the defence clock.
class DActManager : public IDActManager {
public:
    explicit DActManager(DefenseManager& cm) : dManager(&cm) {}

    // The end time of the approach; 0 without a record.
    float CatchAct(DPlayer* player, float CurTime, const BallPhysics* ball, const DHitCatchInfo* catchInfo);
    // The time the approach ends.
    float SetupCatchMove(DPlayer& player, const BallPhysics* ball, float fStartTime, float fTime, Engine::Vector3 vPos,
                         const DHitCatchMotionInfo* data, float CatchReactionTime, bool isLineDrive, bool isAfterFence,
                         HIT_CATCH_MOVE_TYPE forceMoveType);
    void JuggleAct(DPlayer* p, float time, Engine::Vector3 targetPos);

    // Run-stop animation types of an arrive-and-wait fly catch by the side the fielder arrives
    // from, with a run before (first) or without one; 0 for none.
    static int FlyRunStopType(DEFENSE_DIRECTION dir, bool withRun);

private:
    float ReachMove(DPlayer& p, float s, float T, Engine::Vector3 P, const DHitCatchMotionInfo* row, float m);
    float GroundArriveAndWait(DPlayer& p, float s, float T, Engine::Vector3 P, float m, bool isAfterFence);
    float FlyArriveAndWait(DPlayer& p, float s, float T, Engine::Vector3 P, const DHitCatchMotionInfo* row, float m);
    float TwoStep(DPlayer& p, float s, float T, Engine::Vector3 P, const DHitCatchMotionInfo* row, float m);
    float FencePlayMove(DPlayer& p, const BallPhysics* ball, float s, float T, Engine::Vector3 P);
    float LoseBallChase(DPlayer& p, float s, float T, Engine::Vector3 P, const DHitCatchMotionInfo* row, float m);
    float FencePlayArriveAndWait(DPlayer& p, float s, float T, Engine::Vector3 P, const DHitCatchMotionInfo* row,
                                 float m);
    float CatcherFoulFly(DPlayer& p, float s, float T, Engine::Vector3 P, const DHitCatchMotionInfo* row, float m);
    // The catch turn of the reach-time approaches; `from` is where the default turn and the
    // 90-degree targets start.
    void CatchTurn(DPlayer& p, float t, Engine::Vector3 E, Engine::Vector3 from, const DHitCatchMotionInfo* row,
                   float m);

    DefenseManager* dManager;
};

}  // namespace Vesk::Mechanism
