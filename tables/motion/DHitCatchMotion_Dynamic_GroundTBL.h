#pragma once

#include "tables/motion/DHitCatchCondition.h"

#include <string_view>

// The catch-motion conditions of the catch case DYNAMIC_GROUND_HIGH 11, before the tough ground rows.
class DHitCatchMotion_Dynamic_GroundTBL : public DHitCatchConditionTBL<DHitCatchMotion_Dynamic_GroundTBL> {
public:
    static constexpr std::string_view fileName = "DHitCatchMotion_Dynamic_Ground";
    static constexpr std::string_view description = "DHitCatchMotion_Dynamic_Ground({0})";

protected:
    DHitCatchMotion_Dynamic_GroundTBL() = default;
};
