#pragma once

#include "tables/card/PlayerStat.h"

#include <vector>

struct PitchHitRateData {
    PitchType type = PitchType::Pitch01;
    float rate = 0.0f;
};

// A pitcher's hit rate per pitch slot, at most one entry per slot.
class PitchHitRate {
public:
    // Rate 0; nothing when the slot is already there.
    void AddPitchType(PitchType type);
    // Nothing for a slot never added.
    void SetHitRate(PitchType type, float rate);
    // -1 for a slot never added.
    float GetPitchHitRate(PitchType type) const;

    std::vector<PitchHitRateData> pitchData;
};
