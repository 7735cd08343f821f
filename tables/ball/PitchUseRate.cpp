/*
 * Counts throws per pitch slot and derives each slot's share from the counts. Slots must be added
 * first, as counting an unknown one does nothing.
 */
#include "tables/ball/PitchUseRate.h"

#include "tables/ball/PitchSlots.h"

#include <algorithm>
#include <cstdint>

void PitchUseRate::AddPitchType(PitchType type, int pitchTID) {
    if (FindPitchSlot(pitchData, type) == pitchData.end()) pitchData.push_back({type, pitchTID, 0});
}

void PitchUseRate::AddPitchCount(PitchType type) {
    const auto it = FindPitchSlot(pitchData, type);
    // Wraps rather than overflowing; a pitcher never gets near it.
    if (it != pitchData.end()) it->count = static_cast<int>(static_cast<std::uint32_t>(it->count) + 1u);
}

int PitchUseRate::GetAllPitchCount() const {
    // Summed in 64 bits, so adding large counts cannot overflow before the result is narrowed.
    std::int64_t sum = 0;
    for (const auto& d : pitchData) sum += d.count;
    return static_cast<int>(sum);
}

int PitchUseRate::GetPitchUseCount(PitchType type) const {
    const auto it = FindPitchSlot(pitchData, type);
    return it == pitchData.end() ? 0 : it->count;
}

float PitchUseRate::GetPitchUseRate(PitchType type) const {
    const int count = GetPitchUseCount(type);
    // Also keeps 0 / 0 out of the division when nothing was thrown. With 3 of 12 pitches the
    // result is 25.
    if (count == 0) return 0.0f;
    return static_cast<float>(count) / static_cast<float>(GetAllPitchCount()) * 100.0f;
}
