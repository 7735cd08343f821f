#pragma once

#include "tables/DHitCatchCondition.h"

#include <string_view>

// The catch-motion conditions of the catch case TOUGH_GROUND_HIGH 8, and DYNAMIC_GROUND_HIGH 11
// when no dynamic row holds.
class DHitCatchMotion_Tough_GroundTBL : public DHitCatchConditionTBL<DHitCatchMotion_Tough_GroundTBL> {
public:
    static constexpr std::string_view file = "DHitCatchMotion_Tough_Ground";

protected:
    DHitCatchMotion_Tough_GroundTBL() = default;
};
