#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/hub/RunDirection.h"
#include "mechanism/hub/RunnerState.h"
#include "mechanism/offense/RReachMotionCondition.h"
#include "tables/motion/REventMotionData.h"
#include "tables/motion/RReachMotionData.h"

namespace Vesk::Mechanism {

// Base-running helpers shared by the runner state machine and the offence manager.
class RunnerUtiliy {
public:
    // The base a run direction implies the runner last reached: 1, 2, 3 for running on from or
    // standing at/returning to first, second, third; None otherwise.
    static MBaseType GetCurrentBaseByDirection(RunDirection direction);
    // The base a run direction heads for: 2, 3, 4 for running to second, third, home; 1, 2, 3
    // for returning to or standing on them; None otherwise.
    static MBaseType GetTargetBaseByDirection(RunDirection direction);
    // The hold return motion (27 stand, 28 turning, 29 sliding) for a return taking t seconds.
    static int CalcHoldReturnType(bool overLeading, float returnTime);
    // The same choice without the over-lead: turning, standing, then sliding.
    static RReachMotion CalcHoldReturnType(float reachTime);

    // Run geometry.
    // Only long outfield hits and home runs are run on curves.
    static bool CheckLinearMove();
    // Where the circle of radius dist around centor meets the line through linePoint along
    // lineDir, in the ground plane: the crossing with the smaller x unless it lies below
    // linePoint in z. A line that misses the circle gives its point nearest the centre.
    static Engine::Vector3 GetAwayPointOnLine(Engine::Vector3 centor, Engine::Vector3 linePoint,
                                              Engine::Vector3 lineDir, float dist);
    static Engine::Vector3 CalcCurveAccelPos(MBaseType targetBase, Engine::Vector3 startPos, float distance);

    // A runner of the hub's offence has scored on this play.
    static bool AnyRunnerScored();

    // Motion selection.
    static REventMotion ConvertRunnerStateToREventMotion(RunnerState state);
    // The first row in file order for the state whose motionType is param or -1; null for none.
    static const REventMotionData* SelectEventMotion(RunnerState state, int param);
    static const REventMotionData* SelectEventMotion(REventMotion state, int param);
    static const RReachMotionData* SelectReachMotion(const RReachMotionCondition* condition);
    static RReachMotion CheckRunReachMotion(RReachMotionCondition& condition);
    static bool CheckReachByGameResult(RReachMotion& motionKey, E_PLAYER_POSITION runner, MBaseType target);
    static RReachMotion GetBatterRunTimeReach(RReachMotionCondition& condition);
    static RReachMotion GetHomeInDetail(float runMargin);
    static RReachMotion StealReachMotion(MBaseType target, float speed);
    static void CallBackSlidingSound(RReachMotion reachType);
    static bool RunnerSlidingReach(RReachMotion motionType);
};

}  // namespace Vesk::Mechanism
