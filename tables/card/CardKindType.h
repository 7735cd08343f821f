#pragma once

#include "base/EnumNames.h"

// The kind of a player card; column 2 of the player table holds its number.
VESK_ENUM(CardKindType, int, (None, 0), (Normal, 1), (Star, 2), (MVP, 3), (Legend, 4))
