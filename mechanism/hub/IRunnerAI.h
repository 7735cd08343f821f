#pragma once

#include "base/play/MBaseType.h"
#include "mechanism/hub/RunnerState.h"

namespace Vesk::Mechanism {

class Actor;
class RunnerAI;

// What the hub, its events and the actor ask of a batter's or runner's component. The running
// component derives from it; Actor::SetRunnerAI builds it.
class IRunnerAI {
public:
    virtual ~IRunnerAI() = default;

    // The running component itself, or null for any other: per-step code asks this instead of casting.
    virtual RunnerAI* AsRunnerAI() { return nullptr; }

    virtual void Initialize(Actor& actor) = 0;
    virtual Actor* GetActor() const = 0;
    virtual MBaseType targetBase() const = 0;
    // The state of the runner's state machine; none for a runner that has not started one.
    virtual RunnerState currState() const { return RunnerState::none; }
};

}  // namespace Vesk::Mechanism
