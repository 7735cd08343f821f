#pragma once

#include "club/teambuff/AccelProgressItemInfo.h"

#include <cstdint>
#include <vector>

// The speed-up offer of one open speed-up box: the item kinds in the order added and the
// development's remaining seconds. Owns its records; nothing of it outlives the box.
class AccelProgressInfo {
public:
    AccelProgressInfo() { Reset(); }

    // Removes the offered kinds too.
    void Reset() {
        lstItemInfo.clear();
        remainSeconds = 0;
    }
    void Add(const AccelProgressItemInfo& item) { lstItemInfo.push_back(item); }
    // One kind per speed-up item row, in table order, with the owned count (0 when none is
    // owned) and the row's seconds per item; appended to what is offered.
    void AddAccelItems();
    void SetRemainSeconds(int seconds) { remainSeconds = seconds; }

    double GetAccelTotalTime() const;
    double accelTotalSeconds() const { return GetAccelTotalTime(); }
    std::int64_t GetUseTotalCount() const;
    std::int64_t useTotalCount() const { return GetUseTotalCount(); }
    // Every kind's choice back to 0; the kinds stay.
    void Cancel();
    // The first kind of the id; null when none.
    AccelProgressItemInfo* GetItemInfo(int itemID);

    std::vector<AccelProgressItemInfo> lstItemInfo;
    int remainSeconds = 0;
};
