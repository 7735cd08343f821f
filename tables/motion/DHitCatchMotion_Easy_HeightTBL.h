/*
 * Passes itself to the base as Self, which is how the inherited table code finds the two names
 * below; it adds no data of its own.
 */
#pragma once

#include "tables/motion/DHitCatchCondition.h"

#include <string_view>

// The catch-motion conditions of the catch case EASY_HEIGHT_HIGH 4.
class DHitCatchMotion_Easy_HeightTBL : public DHitCatchConditionTBL<DHitCatchMotion_Easy_HeightTBL> {
public:
    static constexpr std::string_view fileName = "DHitCatchMotion_Easy_Height";
    static constexpr std::string_view description = "DHitCatchMotion_Easy_Height({0})";

protected:
    DHitCatchMotion_Easy_HeightTBL() = default;
};
