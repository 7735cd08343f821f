#pragma once

// An item id and a count: level rewards, stage rewards, a stage's extra reward, an item price.
// A plain value; the tables add one to a reward list only when it is valid.
struct ItemUnit {
    int itemTID = 0;
    int itemCount = 0;

    ItemUnit() = default;
    ItemUnit(int itemTID, int itemCount) : itemTID(itemTID), itemCount(itemCount) {}

    bool isValid() const { return itemTID > 0; }

    friend bool operator==(const ItemUnit&, const ItemUnit&) = default;
};
