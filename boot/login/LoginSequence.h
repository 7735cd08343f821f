#pragma once

#include "base/EnumNames.h"

// The steps of the login; a member's name reaches the user in the login's error box.
VESK_ENUM(LoginSequence, int,
          (none, -1),
          (INIT, 0),
          (CONFIG, 1),
          (PLATFORM, 2),
          (SERVICE, 3),
          (MAINTANCE, 4),
          (PATCH_ANALISYS, 5),
          (PATCH_DOWNLOAD, 6),
          (LOADRESC, 7),
          (CONNECT, 8))
