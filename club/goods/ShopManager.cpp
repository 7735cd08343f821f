/*
 * Stores goods per main category and finds one by shop id by walking the searched categories in
 * order; the pointers handed out lead into the stored lists.
 */
#include "club/goods/ShopManager.h"

void ShopManager::AddGoods(int mainCategory, const GoodsData& goods) {
    goodsList[mainCategory].push_back(goods);
}

void ShopManager::ClearGoods(int mainCategory) {
    const auto found = goodsList.find(mainCategory);
    // The emptied category stays known, so GetGoodsList then gives an empty list, not null.
    if (found != goodsList.end()) found->second.clear();
}

const ShopManager::GoodsList* ShopManager::GetGoodsList(int mainCategory) const {
    const auto found = goodsList.find(mainCategory);
    return found != goodsList.end() ? &found->second : nullptr;
}

const GoodsData* ShopManager::GetGoodsData(int shopUID) const {
    for (int category : searchCategories) {
        const GoodsList* list = GetGoodsList(category);
        if (!list) continue;
        for (const GoodsData& goods : *list) {
            if (goods.shopUID == shopUID) return &goods;
        }
    }
    return nullptr;
}
