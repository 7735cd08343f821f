/*
 * Builds an item from a table row and a count, and judges whether it is still usable.
 */
#include "club/items/ItemBase.h"

ItemBase::ItemBase(int itemID, int count, int expireSec) : itemCount(count), expireSec(expireSec) {
    if (itemID >= 1) itemData = ItemTBL::GetData(itemID);
    expireTimer.Active(expireSec);
}

ItemBase::ItemBase(const ItemUnit& unit) : itemCount(unit.itemCount) {
    if (unit.itemTID >= 1) itemData = ItemTBL::GetData(unit.itemTID);
}

std::shared_ptr<ItemBase> ItemBase::Clone() const { return std::make_shared<ItemBase>(itemID(), itemCount, expireSec); }

bool ItemBase::isValid() const {
    if (!itemData || itemCount <= 0) return false;
    // Only period items ask the timer, so others stay valid with an unset one.
    return !isPeriod() || !expireTimer.isExpire();
}
