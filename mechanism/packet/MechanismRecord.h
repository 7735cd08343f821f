#pragma once

#include "mechanism/defense/DefenderPlayRecords.h"
#include "mechanism/defense/EventDefenderThrow.h"
#include "mechanism/formation/DFieldFormationRecieved.h"
#include "mechanism/hub/RunDirection.h"
#include "mechanism/hub/RunnerRecords.h"
#include "mechanism/packet/EventRunnerBaseReach.h"

#include <variant>

namespace Vesk::Mechanism {

// A runner's state item with the direction its kind byte carries.
struct RunnerStateChange {
    RunnerStateEvent record;
    RunDirection direction = RunDirection::None;
};

// One decoded record of a relayed mechanism body, as the play setter applies it.
using MechanismRecord = std::variant<EventRunnerBaseReach, RunnerStateChange, RunnerMoveEvent, RunnerMotionEvent,
                                     EventDefenderRunToBase, EventDefenderThrow, EventDefenderTag, EventFormationBehav>;

}  // namespace Vesk::Mechanism
