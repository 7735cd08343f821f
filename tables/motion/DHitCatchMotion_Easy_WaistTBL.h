/*
 * Differs from its sibling condition tables only in type and names, so its rows take the same
 * form: three fixed cells, then the pairs.
 */
#pragma once

#include "tables/motion/DHitCatchCondition.h"

#include <string_view>

// The catch-motion conditions of the catch case EASY_WAIST_HIGH 3.
class DHitCatchMotion_Easy_WaistTBL : public DHitCatchConditionTBL<DHitCatchMotion_Easy_WaistTBL> {
public:
    static constexpr std::string_view fileName = "DHitCatchMotion_Easy_Waist";
    static constexpr std::string_view description = "DHitCatchMotion_Easy_Waist({0})";

protected:
    DHitCatchMotion_Easy_WaistTBL() = default;
};
