/*
 * Adds a file name and a label to the shared condition table; the rows come out as
 * DHitCatchCondition, the same type its siblings use.
 */
#pragma once

#include "tables/motion/DHitCatchCondition.h"

#include <string_view>

// The catch-motion conditions of the catch case TOUGH_WAIST_HIGH 9.
class DHitCatchMotion_Tough_WaistTBL : public DHitCatchConditionTBL<DHitCatchMotion_Tough_WaistTBL> {
public:
    static constexpr std::string_view fileName = "DHitCatchMotion_Tough_Waist";
    static constexpr std::string_view description = "DHitCatchMotion_Tough_Waist({0})";

protected:
    DHitCatchMotion_Tough_WaistTBL() = default;
};
