#pragma once

#include "club/account/TeamlevelupInfo.h"
#include "club/items/UseItemResult.h"

#include <vector>

// What one item use gave, and the account experience around it. A plain value handed to the
// pages registered for the item-use answer.
class UseItemResultInfo {
public:
    int Count() const { return static_cast<int>(lstItems.size()); }
    // Null past the end.
    const UseItemResult* operator[](int index) const {
        return index >= 0 && index < Count() ? &lstItems[static_cast<std::size_t>(index)] : nullptr;
    }
    void Add(const UseItemResult& result) { lstItems.push_back(result); }
    int prevLevel() const { return levelupInfo.prevLevel(); }
    int currLevel() const { return levelupInfo.currLevel(); }
    bool isLevelup() const { return levelupInfo.isLevelup(); }

    std::vector<UseItemResult> lstItems;
    TeamlevelupInfo levelupInfo;
};
