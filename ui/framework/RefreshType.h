#pragma once

#include "base/EnumNames.h"

// What a refresh on the bus is about. The bus itself carries these as plain ints.
VESK_ENUM(RefreshType, int,
          (RefrashUserName, 0),
          (Emblem_Takeon, 1),
          (ItemBox_Show, 2),
          (ItemBox_Close, 3))
