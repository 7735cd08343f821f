#pragma once

#include "base/values/Saturated.h"
#include "tables/ExpireTimer.h"
#include "tables/content/ItemTBL.h"
#include "tables/progression/ItemUnit.h"

#include <cstdint>
#include <memory>

// One owned item. Shared (shared_ptr) by the inventory and the pages an answer hands it to.
// The row is the table's and does not outlive the next login; the inventory is rebuilt then.
class ItemBase {
public:
    // The row is looked up for ids of 1 and above; the expiry is now + the seconds.
    ItemBase(int itemID, int count, int expireSec);
    // Row and count of the pair; the timer stays unset, that is expired.
    explicit ItemBase(const ItemUnit& unit);

    std::shared_ptr<ItemBase> Clone() const;

    int itemID() const { return itemData ? itemData->TID : 0; }
    ItemEffectType effectType() const { return itemData ? itemData->itemEffectType : ItemEffectType::None; }
    bool isPeriod() const { return itemData && itemData->typeAttribute == ItemTypeAttribute::Period; }
    // A row, a count above 0 and, for a period item, an expiry still ahead on the local clock.
    bool isValid() const;

    // Without bounds, but a sum past the int range stays at its end: the counts come from the
    // server, and a wrapped count would turn a large stock into none.
    void SetCount(int count) { itemCount = count; }
    void AddCount(int count) { itemCount = Math::SaturatedInt(std::int64_t{itemCount} + count); }
    void UseCount(int count) { itemCount = Math::SaturatedInt(std::int64_t{itemCount} - count); }

    int itemCount = 0;
    const ItemData* itemData = nullptr;
    int expireSec = 0;
    ExpireTimer expireTimer;
};
