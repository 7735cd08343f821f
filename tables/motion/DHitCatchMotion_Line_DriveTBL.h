/*
 * Supplies only the names that the shared table needs; a row with Count 2 is therefore read from
 * cells 0 to 6, as in its siblings.
 */
#pragma once

#include "tables/motion/DHitCatchCondition.h"

#include <string_view>

// The catch-motion conditions of the catch case LINE_DRIVE 12.
class DHitCatchMotion_Line_DriveTBL : public DHitCatchConditionTBL<DHitCatchMotion_Line_DriveTBL> {
public:
    static constexpr std::string_view fileName = "DHitCatchMotion_Line_Drive";
    static constexpr std::string_view description = "DHitCatchMotion_Line_Drive({0})";

protected:
    DHitCatchMotion_Line_DriveTBL() = default;
};
