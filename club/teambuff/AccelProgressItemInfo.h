#pragma once

#include "club/items/ItemUnitCalc.h"

#include <cstdint>

// One speed-up item kind while the speed-up box is open: the owned and chosen counts, the cash
// that pays for chosen items beyond the owned ones, and the seconds one item takes off.
class AccelProgressItemInfo {
public:
    AccelProgressItemInfo(const ItemUnitCalc& unit, int acceclSeconds) : itemUnit(unit), accelSeconds(acceclSeconds) { Reset(); }

    void Reset() {
        itemUnit.SetUseCount(0);
        useCash = 0;
    }
    void SetUseCash(int useDia) { useCash = useDia; }

    int itemID() const { return itemUnit.itemTID; }
    int useCount() const { return itemUnit.useCount; }
    int itemTotalCount() const { return itemUnit.itemCount; }
    // Negative when more are chosen than owned.
    int remainCount() const { return itemUnit.remainCount(); }
    // Wide, so a large chosen count cannot wrap.
    std::int64_t accelTotalSeconds() const {
        return useCount() < 1 ? 0 : static_cast<std::int64_t>(useCount()) * accelSeconds;
    }

    ItemUnitCalc itemUnit;
    int useCash = 0;
    int accelSeconds = 0;
};
