#pragma once

#include "base/EnumNames.h"

// The kinds a shop's goods entry is described by.
VESK_ENUM(ShopBuyType, int, (Shop, 0), (Free_Item, 1), (User_Item, 2))
VESK_ENUM(ShopElementType, int, (None, 0), (Recommend_Item, 1), (Free_Item, 2), (Max, 3))
VESK_ENUM(ShopEvent, int, (None, 0), (Limit, 1), (Sale, 2), (Bonus, 3), (Max, 4))
VESK_ENUM(ShopTag, int, (None, 0), (Hot, 1), (Best, 2), (Max, 3))
VESK_ENUM(ShopSlotSizeType, int, (None, 0), (Large, 1))
