#pragma once

#include "base/EnumNames.h"
#include "tables/rules/FixedConstTBL.h"

#include <cstddef>
#include <string_view>

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(OffenseConst, int,
          (HitExpectDistance, 0), (HomeRunExpectDistance), (GroundBallEnableTime), (FlyBallEnableTime),
          (AccelRunRotateValue), (NetworkTimeCalibValue), (AIOverrunCheckFadeTime), (Base1OutForceMotionDist),
          (DefaultBazierSectionCount), (DefaultLinearPathBlend), (ReturnRunPreventPercent),
          (FastReturnFlyCatchTime), (Max))

// Base-running constants: expected hit distances, the times a batted ball allows a decision,
// path curve sections and blends, return and forced-out limits. The value is in the third cell
// of each line; the first two only label it.
class OffenseConstTBL : public FixedConstTBL<OffenseConstTBL, OffenseConst> {
public:
    static constexpr std::string_view file = "OffenseConstTBL";
    static constexpr std::string_view className = "OffenseConstTBL";
    static constexpr std::size_t Count = static_cast<std::size_t>(OffenseConst::Max);

protected:
    OffenseConstTBL() = default;
};
