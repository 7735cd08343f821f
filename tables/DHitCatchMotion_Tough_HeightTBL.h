#pragma once

#include "tables/DHitCatchCondition.h"

#include <string_view>

// The catch-motion conditions of the catch case TOUGH_HEIGHT_HIGH 10.
class DHitCatchMotion_Tough_HeightTBL : public DHitCatchConditionTBL<DHitCatchMotion_Tough_HeightTBL> {
public:
    static constexpr std::string_view file = "DHitCatchMotion_Tough_Height";

protected:
    DHitCatchMotion_Tough_HeightTBL() = default;
};
