/*
 * Ties one condition file to a table type of its own, while the row reading, including the failure
 * on an undefined condition type, comes from the shared base.
 */
#pragma once

#include "tables/motion/DHitCatchCondition.h"

#include <string_view>

// The catch-motion conditions of the catch case SAFE_BUT_FAST_GROUND_HIGH 5.
class DHitCatchMotion_SafeFast_GroundTBL : public DHitCatchConditionTBL<DHitCatchMotion_SafeFast_GroundTBL> {
public:
    static constexpr std::string_view fileName = "DHitCatchMotion_SafeFast_Ground";
    static constexpr std::string_view description = "DHitCatchMotion_SafeFast_Ground({0})";

protected:
    DHitCatchMotion_SafeFast_GroundTBL() = default;
};
