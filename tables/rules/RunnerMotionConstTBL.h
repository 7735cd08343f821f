#pragma once

#include "base/EnumNames.h"
#include "tables/rules/FixedConstTBL.h"

#include <cstddef>
#include <string_view>

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(RunnerMotionConstType, int,
          (RunnerTurningTime, 0), (CeremonyExtraTime), (HoldStandingDistance), (HoldSlidingCalibDist),
          (HoldTurnCalibDist), (HoldStandCalibDist), (SecondLeadNormalDist), (SecondLeadNormalTime),
          (SecondLeadFakeDist), (SecondLeadFakeTime), (SecondLeadSlowDist), (SecondLeadSlowTime),
          (HomeInPointingTime), (RunnerTagUpDist), (Max))

// Timing and distance constants of the runners' motions, slot n from the third cell of line n.
// Named with its slots ("RunnerMotionConstTBL(14)"); surplus lines are logged and skipped, the
// load still counting as read; a miss by type is logged.
class RunnerMotionConstTBL : public FixedConstTBL<RunnerMotionConstTBL, RunnerMotionConstType> {
public:
    static constexpr std::string_view file = "RunnerMotionConstTBL";
    static constexpr std::string_view className = "RunnerMotionConstTBL";
    static constexpr std::size_t Count = static_cast<std::size_t>(RunnerMotionConstType::Max);
    static constexpr FixedConstPolicy policy{.countInName = true, .surplusLogged = true, .missLogged = true};

protected:
    RunnerMotionConstTBL() = default;
};
