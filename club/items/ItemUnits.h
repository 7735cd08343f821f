#pragma once

#include "tables/progression/ItemUnit.h"

#include <memory>
#include <vector>

// A list of item pairs: a match's rewards, a timed box's contents. The entries are shared so
// `Remove` (unit) can take out that very entry.
class ItemUnits {
public:
    ItemUnits() = default;
    explicit ItemUnits(int capacity) { items.reserve(static_cast<std::size_t>(capacity > 0 ? capacity : 0)); }
    // Copies the non-null entries; an empty list without one.
    explicit ItemUnits(const std::vector<std::shared_ptr<ItemUnit>>* list);

    int count() const { return static_cast<int>(items.size()); }
    bool isValid() const { return count() > 0; }
    // Null outside 0..count-1.
    std::shared_ptr<ItemUnit> At(int index) const;
    std::shared_ptr<ItemUnit> operator[](int index) const { return At(index); }
    void Add(std::shared_ptr<ItemUnit> unit);
    // The first entry of the id.
    bool Remove(int itemTID);
    bool Remove(const std::shared_ptr<ItemUnit>& unit);
    void Clear() { items.clear(); }
    // Every unit copied.
    ItemUnits Clone() const;

    std::vector<std::shared_ptr<ItemUnit>> items;
};
