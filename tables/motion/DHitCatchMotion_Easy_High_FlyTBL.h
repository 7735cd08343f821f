#pragma once

#include "tables/motion/DHitCatchCondition.h"

#include <string_view>

// The catch-motion conditions of the catch case EASY_HIGH_FLY 1; a row is picked at random among those that hold.
class DHitCatchMotion_Easy_High_FlyTBL : public DHitCatchConditionTBL<DHitCatchMotion_Easy_High_FlyTBL> {
public:
    static constexpr std::string_view fileName = "DHitCatchMotion_Easy_High_Fly";
    static constexpr std::string_view description = "DHitCatchMotion_Easy_High_Fly({0})";

protected:
    DHitCatchMotion_Easy_High_FlyTBL() = default;
};
