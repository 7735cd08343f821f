#pragma once

#include "base/EnumNames.h"

// A kind of money. Costs and rewards in the design tables hold these numbers.
VESK_ENUM(MoneyType, int, (Gold, 0), (Cash, 1), (Charge, 100), (Max, 101))
