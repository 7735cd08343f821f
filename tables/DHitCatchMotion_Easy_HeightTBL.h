#pragma once

#include "tables/DHitCatchCondition.h"

#include <string_view>

// The catch-motion conditions of the catch case EASY_HEIGHT_HIGH 4.
class DHitCatchMotion_Easy_HeightTBL : public DHitCatchConditionTBL<DHitCatchMotion_Easy_HeightTBL> {
public:
    static constexpr std::string_view file = "DHitCatchMotion_Easy_Height";

protected:
    DHitCatchMotion_Easy_HeightTBL() = default;
};
