#pragma once

#include "engine/math/Vector3.h"
#include "mechanism/offense/RunnerList.h"

#include <algorithm>

namespace Vesk::Mechanism {

class ActorObject;
class RunnerAI;

// The runner's model and foot step, for the timelines; null and zero without a runner.
ActorObject* RunnerModelOf(const RunnerAI* runner);
Engine::Vector3 RunnerFootStepOf(const RunnerAI* runner);
void PlaceRunnerModel(const RunnerAI* runner, Engine::Vector3 pos);

// Base of a runner's move and motion timelines: the list and the runner that owns the timeline
// (a back-pointer; the runner owns this object).
template <class T>
class Runner_Ref {
public:
    explicit Runner_Ref(RunnerAI* ru) : runner_(ru) {}
    virtual ~Runner_Ref() = default;

    virtual void Reset() { list_.Reset(); }
    // A plain timeline knows no timing.
    virtual float GetRemainTime(float /*fTime*/) const { return -1.0f; }

    RunnerAI* runner() const { return runner_; }
    void SetRunner(RunnerAI* ru) { runner_ = ru; }
    RunnerList<T>& runnerList() { return list_; }
    const RunnerList<T>& runnerList() const { return list_; }
    void SetRunnerList(RunnerList<T> list) { list_ = std::move(list); }
    RunnerList<T>& InfoList() { return list_; }
    const RunnerList<T>& InfoList() const { return list_; }

    int currIdx() const { return list_.currIdx; }
    void SetCurrIdx(int value) { list_.currIdx = std::max(value, 0); }

    ActorObject* model() const { return RunnerModelOf(runner_); }
    Engine::Vector3 GetFootStepPos() const { return RunnerFootStepOf(runner_); }
    void SetPosition(Engine::Vector3 pos) const { PlaceRunnerModel(runner_, pos); }

private:
    RunnerAI* runner_ = nullptr;
    RunnerList<T> list_;
};

}  // namespace Vesk::Mechanism
