#pragma once

#include "tables/progression/SkillTypes.h"

#include <cstdint>

namespace Match {

// The duration counter of one single-play effect record: the unit it counts, how many it has
// counted, its limit and the last ball, strike or pitch count it saw.
struct SkillActionInfo {
    void SetCurr(std::int32_t n) { curr = n; }
    void SetValue(std::int32_t n) { value = n; }
    void AddValue(std::int32_t n) { value += n; }
    bool isValid() const { return maxValue < value; }

    Skill::ActionType actionType = Skill::ActionType::None;
    std::int32_t value = 0;
    std::int32_t maxValue = 0;
    std::int32_t curr = 0;
};

}  // namespace Match
