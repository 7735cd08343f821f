#pragma once

#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"

#include <memory>
#include <vector>

class PlayerBase;
struct PlayerLevelupExpData;

// The experience box's preview of experience items on one card. Every value is computed afresh
// from the card, the chosen item and count, and the tables. A card kind without a curve or an
// item worth 0 or less previews no gain instead of failing.
class PlayerExpInfo {
public:
    void SetPlayerBase(std::shared_ptr<PlayerBase> card) { playerBase = std::move(card); }
    void SetSelectItem(std::shared_ptr<ItemBase> item) { selectItem = std::move(item); }
    void SetUseItem(int count) { useItem = count; }

    // Every experience item of the item table, the user's own entry or a new one with count 0.
    std::vector<std::shared_ptr<ItemBase>> GetItemList() const;
    std::vector<std::shared_ptr<ItemBase>> lstItems() const { return GetItemList(); }
    ItemManager& itemMgr() const { return ItemManager::Inst(); }

    int currLevel() const;
    int maxLevel() const;
    int currExp() const;
    int maxExp() const;
    int prevMaxExp() const;
    int addUseItemExp() const;
    int addTotalExp() const;
    bool isMaxLevel() const;
    int nextLevel() const;
    int addNextExp() const;
    int nextMaxExp() const;
    int diffLevel() const;
    int needItem() const;
    int GetNextExp() const;

    std::shared_ptr<PlayerBase> playerBase;
    std::shared_ptr<ItemBase> selectItem;
    int useItem = 0;

private:
    int cardKind() const;
    int exp() const;
    int itemValue() const;  // 0 for none or a value of 0 or less
    const PlayerLevelupExpData* Row(int level) const;
    const PlayerLevelupExpData* RowForExp(int exp) const;
};
