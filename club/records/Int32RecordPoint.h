#pragma once

#include "club/records/RecordPointList.h"

// A points band over whole values, both ends included.
struct Int32RecordPoint {
    int minValue = 0;
    int maxValue = 0;
    int point = 0;

    bool IsRange(int value) const { return minValue <= value && value <= maxValue; }
};

using Int32RecordPointList = RecordPointList<Int32RecordPoint, int>;
