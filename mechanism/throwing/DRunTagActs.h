#pragma once

#include "engine/math/Vector3.h"
#include "mechanism/throwing/DRunToBaseManager.h"

#include <vector>

namespace Vesk::Mechanism {

class DPlayer;
class DTagInfo;
class DefenseManager;

// Builds the fielder's queued acts of a run to a base, of the short run to a catch point and of
// a tag (ready, sweep, end). It keeps no state; the acts belong to the fielder's act list and run
// on the defence clock (seconds), positions in metres.
class DRunTagActs {
public:
    explicit DRunTagActs(DefenseManager& dm) : dManager(&dm) {}

    void RunToBaseAct(const DRunToBaseInfo& Info) const;
    void RunActFunction(DPlayer& player, Engine::Vector3 targetPos, float startTime, float finalTargetTime,
                        float waitMotionLimitTime, Engine::Vector3 rotateTargetPos) const;
    void TagCastAct(const DTagInfo& Info) const;
    void TagAct(const DTagInfo& Info) const;
    // True (bRounding) when no runner is left alive.
    bool OnTagEndAct(DPlayer& p) const;

    // The foot-works a run may use: the long ones only beyond 1 m, the short step always.
    static std::vector<DEFENSE_BASE_STEP_TYPE> StepCandidates(Engine::Vector3 start, Engine::Vector3 end);
    // The drawn foot-work, overruled by the plain run when the fielder comes from beyond the
    // base (seen from the mound) or with two outs or more.
    static DEFENSE_BASE_STEP_TYPE ChooseStep(DEFENSE_BASE_STEP_TYPE drawn, Engine::Vector3 foot, Engine::Vector3 end,
                                             int outs);
    // The end kind of a sweep: 300 third out, 200 play over, 100 others still running.
    int TagEndKind(const DTagInfo& Info) const;

private:
    DefenseManager* dManager;
};

}  // namespace Vesk::Mechanism
