#pragma once

#include "base/EnumNames.h"

namespace service {

// The login platforms; the numbers are the SDK's platform types of the same names.
VESK_ENUM(LoginType, int,
          (None, -1),
          (Facebook, 0),
          (Apple, 2),
          (Guest, 1000),
          (GooglePlay, 1001))

}  // namespace service
