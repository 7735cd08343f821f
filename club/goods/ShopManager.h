#pragma once

#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "club/goods/GoodsData.h"
#include "tables/ExpireTimer.h"

#include <vector>

namespace Shop {
using BuyOption = ::BuyOption;
}

// The goods catalogue by main category. Kept ready for a shop that works on goods; the shop the
// user sees works on the server's product list instead. The app data tear-down leaves it alone,
// so Initialize is its reset.
class ShopManager : public Singleton<ShopManager> {
public:
    using GoodsList = std::vector<GoodsData>;

    // The categories searched by shop id, in this order.
    static constexpr int searchCategories[] = {0, 1, 2, 3, 4, 5};

    void Initialize() { goodsList.clear(); }

    void AddGoods(int mainCategory, const GoodsData& goods);
    void ClearGoods() { goodsList.clear(); }
    void ClearGoods(int mainCategory);
    // Null for a category never added. Valid until the category changes.
    const GoodsList* GetGoodsList(int mainCategory) const;
    // The first goods with the shop id in categories 0 to 5; null when none. Valid until its
    // category changes.
    const GoodsData* GetGoodsData(int shopUID) const;
    void OnBuyProcess(const GoodsData* goods, int index) {
        (void)goods;
        (void)index;
    }

    OrderedMap<int, GoodsList> goodsList;
    ExpireTimer refreshTimer;  // kept, not used
    bool isOnRefresh = false;  // kept, not used

protected:
    ShopManager() = default;
};
