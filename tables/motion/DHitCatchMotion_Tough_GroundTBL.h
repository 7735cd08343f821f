#pragma once

#include "tables/motion/DHitCatchCondition.h"

#include <string_view>

// The catch-motion conditions of the catch case TOUGH_GROUND_HIGH 8, and DYNAMIC_GROUND_HIGH 11
// when no dynamic row holds.
class DHitCatchMotion_Tough_GroundTBL : public DHitCatchConditionTBL<DHitCatchMotion_Tough_GroundTBL> {
public:
    static constexpr std::string_view fileName = "DHitCatchMotion_Tough_Ground";
    static constexpr std::string_view description = "DHitCatchMotion_Tough_Ground({0})";

protected:
    DHitCatchMotion_Tough_GroundTBL() = default;
};
