/*
 * Holds no parsing code: the base's ReadRow handles its rows, and the constants below tell the
 * base which file name and label belong to this type.
 */
#pragma once

#include "tables/motion/DHitCatchCondition.h"

#include <string_view>

// The catch-motion conditions of the catch case SAFE_BUT_FAST_HEIGHT_HIGH 7.
class DHitCatchMotion_SafeFast_HeightTBL : public DHitCatchConditionTBL<DHitCatchMotion_SafeFast_HeightTBL> {
public:
    static constexpr std::string_view fileName = "DHitCatchMotion_SafeFast_Height";
    static constexpr std::string_view description = "DHitCatchMotion_SafeFast_Height({0})";

protected:
    DHitCatchMotion_SafeFast_HeightTBL() = default;
};
