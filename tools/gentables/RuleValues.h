#pragma once

#include <string>
#include <string_view>

namespace GenTables {

// A plausible sample value for a rule, from the few values every flow depends on (statistic
// limits, distances, counts) and otherwise from what its name says it measures. A _Max member
// lands above its _Min partner.
float RuleValue(std::string_view member);

// The same value scaled for a difficulty level, 0 VeryEasy to 4 VeryHard.
float LevelValue(std::string_view member, int level);

// The cell a level table writes: the row's own value for that level where it has one, otherwise
// the scaled value.
std::string LevelCell(std::string_view member, int level);

}  // namespace GenTables
