#pragma once

#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/hub/RunnerRecords.h"
#include "mechanism/hub/RunnerState.h"
#include "mechanism/offense/RMoveInfo.h"
#include "mechanism/offense/Runner_Ref.h"

#include <memory>

namespace Vesk::Mechanism {

// What the runner's state machine asks of his move timeline: the timed legs that put his model
// where the offence clock says. The runner builds his RunnerMove; tests hand
// RunnerAI a fake.
class IRunnerMove : public Runner_Ref<RMoveInfo> {
public:
    using Runner_Ref::Runner_Ref;

    // Plays what is due at curTime; the runner does not call it while the list is empty.
    virtual void Update(float curTime) = 0;
    // The duration of the move it made; 0 for none.
    virtual float SetMove(RunnerState state, int param, bool isForce) = 0;
    // Index -1 appends.
    virtual void AddMoveItem(std::shared_ptr<RMoveInfo> moveItem, int index) = 0;
    virtual void AddStopMove(MBaseType target) = 0;
    // The target base of the move due at fTime.
    virtual MBaseType RewindMove(float fTime) = 0;
    virtual void SetMoveByNetwork(std::shared_ptr<RMoveInfo> moveItem) = 0;
    virtual void RemoveLastMoveStop(float changeActTime) = 0;
    virtual void SetOverRun(bool flag) = 0;
    // The start point of his run path moves to a lead position.
    virtual void SetRunPathStartPos(Engine::Vector3 newPos, MBaseType stdBase, MBaseType startBase) = 0;

    virtual RMoveType GetCurrentMoveType() const = 0;
    virtual float GetEndTime() const = 0;
    // The end of the timeline, and the end of the move under way.
    virtual Engine::Vector3 GetEndPos() const = 0;
    virtual Engine::Vector3 CurrentEndPos() const = 0;
    virtual float GetRunnerSpeed() const = 0;
    virtual bool MoveEnd() const = 0;
};

}  // namespace Vesk::Mechanism
