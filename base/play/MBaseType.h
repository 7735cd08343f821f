#pragma once

#include "base/EnumNames.h"

namespace Vesk::Mechanism {

// The mechanism's bases and the other targets of a throw or a run.
VESK_ENUM(MBaseType, int, (None, 0), (Base1, 1), (Base2, 2), (Base3, 3), (BaseH, 4), (Relay, 5), (Max, 6),
          (Juggle, 7), (DugOut, 8))

}  // namespace Vesk::Mechanism
