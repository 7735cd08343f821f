#pragma once

#include "base/EnumNames.h"

// A player's condition of the day, from worst to best; Max counts the states.
VESK_ENUM(ConditionState, int, (Worst, 0), (Bad, 1), (Normal, 2), (Good, 3), (Best, 4), (Max, 5))
