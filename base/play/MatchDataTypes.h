#pragma once

#include "base/EnumNames.h"

namespace Match {

// The side of a team in a match, and the half of an inning (the away side bats in the top).
VESK_ENUM(FieldType, int, (Away, 0), (Home, 1), (Max, 2))
VESK_ENUM(InningType, int, (Top, 0), (Bottom, 1), (Max, 2))

}  // namespace Match
