#pragma once

#include "base/EnumNames.h"

// Whether a forced outcome makes a hit or an out; indexes the hit-pattern lists.
VESK_ENUM(ForcedType, int, (Hit, 0), (Out, 1))
