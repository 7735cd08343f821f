#pragma once

#include "mechanism/packet/MechanismRecord.h"

namespace Vesk::Mechanism {

// Applies the records received from the peer to the running match's offence and defence, one
// operation per record. A record is applied only on the side this client does not control; a
// record for a runner or fielder not in the match is dropped. Outside a match every operation
// logs the missing manager and does nothing.
class MPlaySetter {
public:
    static void Apply(const MechanismRecord& record);

    static void OnRunnerBaseReach(const EventRunnerBaseReach& e);
    static void OnRunnerChangeState(const RunnerStateEvent& e, RunDirection direction);
    static void OnRunnerMoveEvent(const RunnerMoveEvent& e);
    static void OnRunnerMotionEvent(const RunnerMotionEvent& e);
    // A run or throw whose fielder does not hold the ball waits in the defence's reserve list,
    // which plays it back once he does.
    static void OnDefenderRunToBase(const EventDefenderRunToBase& e);
    static void OnDefenderThrow(const EventDefenderThrow& e);
    static void OnDefenderTag(const EventDefenderTag& e);
    static void OnDefenderFormationBehaviour(const EventFormationBehav& e);
};

}  // namespace Vesk::Mechanism
