#pragma once

#include "base/EnumNames.h"
#include "tables/rules/FixedConstTBL.h"

#include <cstddef>
#include <string_view>

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(BatterConst, int,
          (BatterAdditionalTime, 0), (TopLeftSwingTime_R), (TopCenterSwingTime_R), (TopRightSwingTime_R),
          (MidLeftSwingTime_R), (CenterSwingTime_R), (MidRightSwingTime_R), (BottomLeftSwingTime_R),
          (BottomCenterSwingTime_R), (BottomRightSwingTime_R), (TopLeftSwingTime_L), (TopCenterSwingTime_L),
          (TopRightSwingTime_L), (MidLeftSwingTime_L), (CenterSwingTime_L), (MidRightSwingTime_L),
          (BottomLeftSwingTime_L), (BottomCenterSwingTime_L), (BottomRightSwingTime_L), (HitEventDelayTime),
          (HitReadyTime), (HitMotionTime), (BuntHitMotionTime), (PowerSwingTime), (BuntSwingTime),
          (SafeSignTime), (Max))

// The batter's timings: the swing time of each of the nine zones for right- and left-handed
// batters, hit and bunt motion times and the safe sign. The value is in the third cell of each
// line; the first two only label it.
class BatterConstTBL : public FixedConstTBL<BatterConstTBL, BatterConst> {
public:
    static constexpr std::string_view file = "BatterConstTBL";
    static constexpr std::string_view className = "BatterConstTBL";
    static constexpr std::size_t Count = static_cast<std::size_t>(BatterConst::Max);

protected:
    BatterConstTBL() = default;
};
