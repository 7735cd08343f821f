#pragma once

#include "tables/card/PlayerStat.h"

#include <vector>

struct PitchUseRateData {
    PitchType type = PitchType::Pitch01;
    int pitchTID = 0;
    int count = 0;
};

// How often a pitcher threw each of his pitch slots, at most one entry per slot.
class PitchUseRate {
public:
    // Count 0; nothing when the slot is already there.
    void AddPitchType(PitchType type, int pitchTID);
    // Nothing for a slot never added.
    void AddPitchCount(PitchType type);
    int GetAllPitchCount() const;
    // 0 for a slot never added.
    int GetPitchUseCount(PitchType type) const;
    // The slot's share of all pitches in percent; 0 while the slot has none.
    float GetPitchUseRate(PitchType type) const;

    std::vector<PitchUseRateData> pitchData;
};
