#pragma once

#include "base/MoneyType.h"

namespace Engine {
class Image;
}

// The money icon of the upgrade screens: "C_CASH_001" for gold, "C_CASH_002" for cash, and no
// sprite for any other money.
void TeamUpgradeMoneyIcon(Engine::Image* image, MoneyType type);
