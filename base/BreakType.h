#pragma once

#include "base/EnumNames.h"

// Why the break scene is shown.
VESK_ENUM(BreakType, int,
          (Break_None, 0),
          (Break_NetworkConnectError, 1),
          (Break_LoginOverlap, 2),
          (Break_NetworkDelay, 3),
          (Break_Maintaince, 4),
          (Break_VersionUpdate, 5),
          (Break_BlockUser, 6),
          (Break_AppError, 7));
