/*
 * Names one more condition file for the shared base; both constants must keep these identifiers,
 * because the base looks them up on the derived class.
 */
#pragma once

#include "tables/motion/DHitCatchCondition.h"

#include <string_view>

// The catch-motion conditions of the catch case SAFE_BUT_FAST_WAIST_HIGH 6.
class DHitCatchMotion_SafeFast_WaistTBL : public DHitCatchConditionTBL<DHitCatchMotion_SafeFast_WaistTBL> {
public:
    static constexpr std::string_view fileName = "DHitCatchMotion_SafeFast_Waist";
    static constexpr std::string_view description = "DHitCatchMotion_SafeFast_Waist({0})";

protected:
    DHitCatchMotion_SafeFast_WaistTBL() = default;
};
