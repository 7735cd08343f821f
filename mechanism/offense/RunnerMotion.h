#pragma once

#include "mechanism/offense/IRunnerMotion.h"
#include "tables/motion/RReachMotionData.h"

#include <memory>

namespace Engine {
class Animator;
}

namespace Vesk::Mechanism {

// A runner's motion timeline: time-stamped event, reach and pose entries played one a step on
// the offence clock by writing his animator's parameters. Owned by its runner; entries are
// shared with his send list.
class RunnerMotion : public IRunnerMotion {
public:
    explicit RunnerMotion(RunnerAI* runner) : IRunnerMotion(runner) {}

    Engine::Animator* runnerAnimator() const;

    void Reset() override;
    float GetRemainTime(float fTime) const override;

    void Update(float curTime) override;
    float SetEventMotion(RunnerState state, int param, bool noPacket) override;
    float SetReachMotion(const RReachMotionCondition& condition, float reachTime, float& actEndTime,
                         bool isForce) override;
    void ClearReserveMotion(bool noPacket) override;
    void CheckPlayedReachMotion() override;
    void PlayForceReachMotion(MBaseType curbase) override;
    float SetMotionAtThrow() override;
    void SetBatterRunnerOut() override;
    void RecordMotion() override;
    void RewindMotion(float fTime) override;
    void SetMotionByNetwork(const RunnerMotionEvent& packet) override;
    bool RunnerSlidingReach() const override;

    void ClearMotionParam() const;
    void PlayMotion();
    void PlayReserveMotion(float curTime);
    // Index -1 appends; isClear drops the entries from index on first.
    void AddMotion(std::shared_ptr<RMotionInfo> motionInfo, int index, bool isClear);
    // Appends the entry of a named row for an arrival at reachTime.
    void SetReachMotion(RReachMotion reachType, float reachTime);
    // The play time of the entry it replaced; -1 when nothing was replaced.
    float ChangeReachMotion(RReachMotion motion, float reachTime);
    RReachMotion CheckBatterReachAtThrow() const;
    RReachMotion GetRunnerReachAtThrow() const;
    void RemoveMotionByTime(float fTime);
    bool ReachMotionCheckAtReach() const;

private:
    float Now() const;
    bool IsControl() const;
    bool IsBatter() const;
    float RunSpeed() const;
    // When a row plays for an arrival at reachTime; at the arrival without a usable speed.
    float PlayTimeOf(const RReachMotionData& row, float reachTime, float speed) const;
    void SendNow(const RMotionInfo& motion) const;
    bool LastIsReach(bool played) const;
};

}  // namespace Vesk::Mechanism
