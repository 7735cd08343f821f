/*
 * Gives the shared catch-condition table its file name and label; reading a row is inherited, so a
 * change to the row layout belongs in the base.
 */
#pragma once

#include "tables/motion/DHitCatchCondition.h"

#include <string_view>

// The catch-motion conditions of the catch case EASY_GROUND_HIGH 2.
class DHitCatchMotion_Easy_GroundTBL : public DHitCatchConditionTBL<DHitCatchMotion_Easy_GroundTBL> {
public:
    static constexpr std::string_view fileName = "DHitCatchMotion_Easy_Ground";
    static constexpr std::string_view description = "DHitCatchMotion_Easy_Ground({0})";

protected:
    DHitCatchMotion_Easy_GroundTBL() = default;
};
