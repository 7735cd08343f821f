/*
 * Holds shared item pairs in order; Add drops null, so the searches and Clone read the entries
 * without a null check.
 */
#include "club/items/ItemUnits.h"

#include <algorithm>

ItemUnits::ItemUnits(const std::vector<std::shared_ptr<ItemUnit>>* list) {
    if (!list) return;
    for (const auto& unit : *list) Add(unit);
}

std::shared_ptr<ItemUnit> ItemUnits::At(int index) const {
    return index >= 0 && index < count() ? items[static_cast<std::size_t>(index)] : nullptr;
}

void ItemUnits::Add(std::shared_ptr<ItemUnit> unit) {
    if (unit) items.push_back(std::move(unit));
}

bool ItemUnits::Remove(int itemTID) {
    const auto it = std::find_if(items.begin(), items.end(), [itemTID](const auto& u) { return u->itemTID == itemTID; });
    if (it == items.end()) return false;
    items.erase(it);
    return true;
}

bool ItemUnits::Remove(const std::shared_ptr<ItemUnit>& unit) {
    // Compares pointers, so another unit with the same id and count stays.
    const auto it = std::find(items.begin(), items.end(), unit);
    if (it == items.end()) return false;
    items.erase(it);
    return true;
}

ItemUnits ItemUnits::Clone() const {
    ItemUnits copy(count());
    // Makes new units, so changing a count in the copy leaves the original as it was.
    for (const auto& unit : items) copy.Add(std::make_shared<ItemUnit>(*unit));
    return copy;
}
