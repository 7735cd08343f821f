#pragma once

#include "base/play/MBaseType.h"
#include "mechanism/hub/RunnerRecords.h"
#include "mechanism/hub/RunnerState.h"
#include "mechanism/offense/RMotionInfo.h"
#include "mechanism/offense/RReachMotionCondition.h"
#include "mechanism/offense/Runner_Ref.h"

namespace Vesk::Mechanism {

// What the runner's state machine asks of his motion timeline: event and reach motions played
// through the animator on the offence clock. The runner builds his RunnerMotion; tests
// hand RunnerAI a fake.
class IRunnerMotion : public Runner_Ref<RMotionInfo> {
public:
    using Runner_Ref::Runner_Ref;

    // Plays what is due at curTime; the runner does not call it while the list is empty.
    virtual void Update(float curTime) = 0;
    // The motion's length; 0 for none.
    virtual float SetEventMotion(RunnerState state, int param, bool noPacket) = 0;
    // The length of the reach motion planned for an arrival at reachTime; actEndTime gets the
    // time the motion ends (0 when none).
    virtual float SetReachMotion(const RReachMotionCondition& condition, float reachTime, float& actEndTime,
                                 bool isForce) = 0;
    virtual void ClearReserveMotion(bool noPacket) = 0;
    virtual void CheckPlayedReachMotion() = 0;
    virtual void PlayForceReachMotion(MBaseType curbase) = 0;
    // The time at which the re-chosen motion acts.
    virtual float SetMotionAtThrow() = 0;
    virtual void SetBatterRunnerOut() = 0;
    virtual void RecordMotion() = 0;
    virtual void RewindMotion(float fTime) = 0;
    virtual void SetMotionByNetwork(const RunnerMotionEvent& packet) = 0;
    virtual bool RunnerSlidingReach() const = 0;
};

}  // namespace Vesk::Mechanism
