#pragma once

#include "club/items/ItemBase.h"

#include <memory>
#include <string>

// One owned item for display; shares the entry with the inventory.
class ItemInfo {
public:
    ItemInfo() = default;
    explicit ItemInfo(std::shared_ptr<ItemBase> base) : iBase(std::move(base)) {}

    void SetItemBase(std::shared_ptr<ItemBase> base) { iBase = std::move(base); }
    const ItemData* itemData() const { return iBase ? iBase->itemData : nullptr; }
    std::string itemIcon() const { return itemData() ? itemData()->itemIcon : std::string(); }
    std::string itemBG() const { return itemData() ? itemData()->itemBG : std::string(); }
    int itemCount() const { return iBase ? iBase->itemCount : 0; }
    // The text of the row's value string when it is 1 or above, else empty.
    std::string useValue() const;
    bool isValid() const { return itemData() != nullptr; }

    std::shared_ptr<ItemBase> iBase;
};
