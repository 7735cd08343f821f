#pragma once

#include "base/EnumNames.h"

namespace service {

// The store markets; a member's name is also the market folder of the remote files. Platforms
// other than Android and iPhone are Other.
VESK_ENUM(Market, int,
          (None, 0),
          (Android, 1),
          (IOS, 2),
          (StandaloneWindows, 3),
          (ONE, 7),
          (Other, 9),
          (Max, 10))

}  // namespace service
