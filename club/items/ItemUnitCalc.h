#pragma once

#include "tables/progression/ItemUnit.h"

// An item with how many of it a dialog has chosen to spend (the speed-up choice).
struct ItemUnitCalc : ItemUnit {
    using ItemUnit::ItemUnit;

    void SetUseCount(int count) { useCount = count; }
    int remainCount() const { return itemCount - useCount; }

    int useCount = 0;
};
