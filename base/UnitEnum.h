#pragma once

#include "base/EnumNames.h"

// The enumerations of the unit views: a statistic numbered from 1, and the length of a name.
namespace UnitEnum {

VESK_ENUM(PlayerStat, int,
          (None, 0), (B_Contact, 1), (B_Power, 2), (B_RunningSpeed, 3), (B_Defense, 4), (B_Throw, 5),
          (P_Control, 6), (P_Stuff, 7), (P_Movement, 8), (P_Stamina, 9), (P_Mental, 10))

VESK_ENUM(Length, int, (Full, 0), (Short, 1))

}  // namespace UnitEnum
