/*
 * Reuses the shared condition row unchanged, so a row with a Count of 0 is valid here too and
 * yields an entry with no conditions.
 */
#pragma once

#include "tables/motion/DHitCatchCondition.h"

#include <string_view>

// The catch-motion conditions of the catch case TOUGH_HEIGHT_HIGH 10.
class DHitCatchMotion_Tough_HeightTBL : public DHitCatchConditionTBL<DHitCatchMotion_Tough_HeightTBL> {
public:
    static constexpr std::string_view fileName = "DHitCatchMotion_Tough_Height";
    static constexpr std::string_view description = "DHitCatchMotion_Tough_Height({0})";

protected:
    DHitCatchMotion_Tough_HeightTBL() = default;
};
