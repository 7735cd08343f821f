#pragma once

#include "base/EnumNames.h"

// One thing an item use gave. A plain value.
struct UseItemResult {
    VESK_ENUM_NESTED(Type, int, (Gold, 1), (Cash, 2), (UserExp, 3), (Player, 4), (Item, 5), (Max, 6))

    Type getItemType = Type::Max;
    int getItemID = 0;
    int getItemCount = 0;
    int useItemCount = 0;
};
