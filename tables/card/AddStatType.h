#pragma once

#include "base/EnumNames.h"

// The statistic an added bonus applies to: 0 to 9 one statistic in PlayerStat order, AllStat
// all ten.
VESK_ENUM(AddStatType, int,
          (None, -1), (B_Contact, 0), (B_Power, 1), (B_Running, 2), (B_Defense, 3), (B_Throw, 4),
          (P_Control, 5), (P_Stuff, 6), (P_Movement, 7), (P_Physical, 8), (P_Mental, 9), (AllStat, 51))
