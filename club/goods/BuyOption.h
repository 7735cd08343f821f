#pragma once

#include "tables/progression/ItemUnit.h"

#include <cstdint>

// One way to buy a goods entry: what it gives, its prices and its bonus item.
struct BuyOption {
    int itemTID = 0;
    int itemCount = 0;
    std::int64_t priceOrg = 0;
    std::int64_t priceDc = 0;
    bool isRepeat = false;
    std::int64_t repeatBuyPrice = 0;
    ItemUnit bonusItem;
};
