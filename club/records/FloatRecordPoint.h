#pragma once

#include "club/records/RecordPointList.h"

// A points band over rates, the upper end excluded.
struct FloatRecordPoint {
    float minValue = 0.0f;
    float maxValue = 0.0f;
    int point = 0;

    bool IsRange(float value) const { return minValue <= value && value < maxValue; }
};

using FloatRecordPointList = RecordPointList<FloatRecordPoint, float>;
