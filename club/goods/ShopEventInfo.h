#pragma once

#include "club/goods/ShopType.h"

namespace Shop {

// One event running on a goods entry (a purchase limit, a sale, a bonus) with its two values.
struct EventInfo {
    ShopEvent eventType = ShopEvent::None;
    int eventValue1 = 0;
    int eventValue2 = 0;
};

}  // namespace Shop
