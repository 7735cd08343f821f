#pragma once

#include "base/MoneyType.h"
#include "club/goods/BuyOption.h"
#include "club/goods/ShopEventInfo.h"
#include "club/goods/ShopType.h"
#include "tables/ExpireTimer.h"

#include <vector>

// One goods entry of the shop, the element of the shop manager's lists by category. A value.
struct GoodsData {
    static constexpr int slotMaxCount = 3;

    int shopUID = 0;
    int itemTID = 0;
    int mainCategory = 0;
    ShopBuyType buyType = ShopBuyType::Shop;
    ShopElementType elementType = ShopElementType::None;
    MoneyType buyMethodType = MoneyType::Gold;
    std::vector<BuyOption> buyOptions;
    std::vector<Shop::EventInfo> lstEvent;
    ShopTag tag = ShopTag::None;
    bool isOnTimer = false;
    ExpireTimer remainTimer;
    int personalLimit = 0;
    int personalBuy = 0;
    ShopSlotSizeType slotSize = ShopSlotSizeType::None;

    // The first event of that type; null when there is none. Valid until lstEvent changes.
    const Shop::EventInfo* GetEventValue(ShopEvent type) const;
};
