#pragma once

// An item id and a count: level rewards, stage rewards, a stage's extra reward, an item price.
// A plain value; the tables add one to a reward list only when it is valid. Where one entry is
// shared (ItemUnits), identity is its shared pointer's; == compares id and count, as IsEquals.
struct ItemUnit {
    int itemTID = 0;
    int itemCount = 0;

    ItemUnit() = default;
    ItemUnit(int itemTID, int itemCount) : itemTID(itemTID), itemCount(itemCount) {}

    bool isValid() const { return itemTID > 0; }

    void Set(int id, int count) {
        itemTID = id;
        itemCount = count;
    }
    void SetCount(int count) { itemCount = count; }
    ItemUnit Clone() const { return *this; }
    bool IsEquals(const ItemUnit& other) const { return itemTID == other.itemTID && itemCount == other.itemCount; }

    // Each answers whether the count changed. Counts below 1 change nothing, and a unit of
    // another id neither adds nor takes.
    bool AddCount(int count) {
        if (count < 1) return false;
        itemCount += count;
        return true;
    }
    bool AddCount(const ItemUnit& unit) { return unit.itemTID == itemTID && unit.itemCount > 0 && AddCount(unit.itemCount); }
    // Never below 0.
    bool SubCount(int count) {
        if (count < 1) return false;
        const int before = itemCount;
        itemCount = itemCount > count ? itemCount - count : 0;
        return itemCount != before;
    }
    bool SubCount(const ItemUnit& unit) { return unit.itemTID == itemTID && unit.itemCount > 0 && SubCount(unit.itemCount); }

    friend bool operator==(const ItemUnit&, const ItemUnit&) = default;
};
