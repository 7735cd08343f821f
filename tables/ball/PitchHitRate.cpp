/*
 * Keeps one rate per pitch slot in a small list searched linearly. A slot must be added before its
 * rate can be set; -1 tells an unknown slot from a rate of 0.
 */
#include "tables/ball/PitchHitRate.h"

#include "tables/ball/PitchSlots.h"

void PitchHitRate::AddPitchType(PitchType type) {
    if (FindPitchSlot(pitchData, type) == pitchData.end()) pitchData.push_back({type, 0.0f});
}

void PitchHitRate::SetHitRate(PitchType type, float rate) {
    const auto it = FindPitchSlot(pitchData, type);
    if (it != pitchData.end()) it->rate = rate;
}

float PitchHitRate::GetPitchHitRate(PitchType type) const {
    const auto it = FindPitchSlot(pitchData, type);
    return it == pitchData.end() ? -1.0f : it->rate;
}
