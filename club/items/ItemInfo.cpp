/*
 * Fetches the display text of an item's value, empty without a row.
 */
#include "club/items/ItemInfo.h"

#include "tables/Utility.h"

std::string ItemInfo::useValue() const {
    const ItemData* row = itemData();
    return row && row->itemValueStringID >= 1 ? Manage::Utility::GetString(row->itemValueStringID) : std::string();
}
