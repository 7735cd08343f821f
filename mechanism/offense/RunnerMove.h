#pragma once

#include "engine/math/Vector3.h"
#include "mechanism/offense/IRunnerMove.h"
#include "mechanism/offense/RMovePath.h"
#include "mechanism/offense/RunnerAIRunPath.h"

#include <memory>

namespace Vesk::Mechanism {

// A runner's move timeline: timed move records and the leg that plays the one due now. The
// runner's model is put where the leg says for the offence clock, never integrated, so a play
// rewinds and replays exactly. Owned by its runner; records are shared with his send list.
class RunnerMove : public IRunnerMove {
public:
    explicit RunnerMove(RunnerAI* runner);

    void Reset() override;
    float GetRemainTime(float curTime) const override;

    void Update(float curTime) override;
    float SetMove(RunnerState state, int param, bool isForce) override;
    void AddMoveItem(std::shared_ptr<RMoveInfo> moveItem, int index) override;
    void AddStopMove(MBaseType target) override;
    MBaseType RewindMove(float fTime) override;
    void SetMoveByNetwork(std::shared_ptr<RMoveInfo> moveItem) override;
    void RemoveLastMoveStop(float changeActTime) override;
    void SetOverRun(bool flag) override { overRun_ = flag; }
    void SetRunPathStartPos(Engine::Vector3 newPos, MBaseType stdBase, MBaseType startBase) override;

    RMoveType GetCurrentMoveType() const override;
    float GetEndTime() const override;
    Engine::Vector3 GetEndPos() const override;
    Engine::Vector3 CurrentEndPos() const override;
    float GetRunnerSpeed() const override { return runPath_.runSpeed; }
    bool MoveEnd() const override { return !currentPath_ || currentPath_->moveEnd; }

    // The total duration of a run to the target base.
    float SetRunMove();
    void CreateMove();
    // True while a leg plays and has not ended.
    bool CheckPathUpdate(float curTime);
    void ApplyRunnerMove(Engine::Vector3 pos, bool isLookAt);
    bool RemoveLastItem(float removeTime, RMoveType mType);
    void StopMove();
    void ApplyStartDistance(Engine::Vector3 startPos, MBaseType startBase, bool isCurve);
    void SetRunnerSpeed();
    // The leg's duration; -1 without a leg.
    float PathTimeRange() const;
    // The developer displays of the leg under way; nothing without one.
    void OnGUI() const;
    void OnGizmos() const;

    bool OverRun() const { return overRun_; }
    RunnerAIRunPath& runPath() { return runPath_; }
    const RunnerAIRunPath& runPath() const { return runPath_; }
    RMovePath* currentPath() const { return currentPath_.get(); }

private:
    float Now() const;
    // Seconds to cover dist at the run speed; 0, with an error, without a usable speed.
    float TimeAt(float dist, float speed) const;
    float AddLinear(Engine::Vector3 end, float duration, float startTime, bool lookAt);
    std::unique_ptr<RMovePath> MakeLeg(const RMoveInfo& item);

    RunnerAIRunPath runPath_;
    std::unique_ptr<RMovePath> currentPath_;
    bool overRun_ = false;
};

}  // namespace Vesk::Mechanism
