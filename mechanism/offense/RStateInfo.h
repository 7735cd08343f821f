#pragma once

#include "mechanism/hub/RunnerRecords.h"
#include "mechanism/hub/RunnerState.h"

#include <string>

namespace Vesk::Mechanism {

// One entry of a runner's state timeline, on the offence clock.
class RStateInfo : public InfoBase {
public:
    RStateInfo(RunnerState s, float enter, float exit) : InfoBase(RunnerInfoType::State), state(s), enterTime(enter), exitTime(exit) {}
    RStateInfo(RunnerState s, float enter) : RStateInfo(s, enter, enter) {}

    RStateInfo& GetInfo() { return *this; }
    std::string ToString() const override;  // "State : {0}, Enter Time : {1}, Exit Time : {2}"

    RunnerState state = RunnerState::none;
    float enterTime = 0.0f;
    float exitTime = 0.0f;
};

}  // namespace Vesk::Mechanism
