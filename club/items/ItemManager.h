#pragma once

#include "base/Singleton.h"
#include "club/items/ItemBase.h"
#include "club/items/UseItemResultInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// What the item-use answer carries, as the codec read it.
struct UseItemAnswer {
    int itemTID = 0;
    int useCount = 0;
    std::vector<UseItemResult> results;  // useItemCount is filled in from useCount
    std::int64_t accountExp = 0;
    int gold = 0;
    int cash = 0;
};

// The item inventory: one entry per item id, in order of arrival. Emptied at every login and
// refilled by the bulk load; afterwards only answers change counts.
class ItemManager : public Singleton<ItemManager> {
public:
    static void Initialize() { Inst().itemList.clear(); }
    static void Destroy() { Inst().itemList.clear(); }

    int count() const { return static_cast<int>(itemList.size()); }
    bool isValid() const { return count() > 0; }

    // Null after "[InvenManager] is Not Find Item : ({0})".
    std::shared_ptr<ItemBase> GetItemBase(int itemID) const;
    // Appends unless the id is held; null is ignored. Answers the base given.
    std::shared_ptr<ItemBase> AddItemBase(std::shared_ptr<ItemBase> base);
    std::shared_ptr<ItemBase> AddItemBase(int itemID, int count, int expireSec);
    // Removes the entry when forced or no longer valid.
    bool OnRemove(int itemID, bool force);
    bool OnRemove(const std::shared_ptr<ItemBase>& base, bool force);

    // Each leaves no invalid entry behind. SetCount and AddCount create a missing entry.
    void SetCount(int itemID, int count);
    void AddCount(int itemID, int count);
    void UseCount(int itemID, int count);

    // The valid entries of the category, lowest id first.
    std::vector<std::shared_ptr<ItemBase>> GetItemBaseList(ItemCategory category) const;
    // Entries with a row of that effect, valid or not, in held order.
    std::vector<std::shared_ptr<ItemBase>> GetItemBaseList(ItemEffectType effectType) const;
    static bool FilteringByType(const ItemBase&) { return true; }

    // Writes the item-use answer into the inventory and the account: item results added, gold
    // and cash set, the level-up record taken around the new experience, the used item spent.
    // Player results go to onPlayer (the card collection), when given.
    UseItemResultInfo ApplyItemUse(const UseItemAnswer& answer,
                                   const std::function<void(const UseItemResult&)>& onPlayer = {});

    std::vector<std::shared_ptr<ItemBase>> itemList;

protected:
    ItemManager() = default;

private:
    std::shared_ptr<ItemBase> Find(int itemID) const;
    void RemoveIfInvalid(const std::shared_ptr<ItemBase>& base);
};
