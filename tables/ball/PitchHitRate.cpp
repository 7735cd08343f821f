#include "tables/ball/PitchHitRate.h"

#include <algorithm>

namespace {
template <class List>
auto Find(List& list, PitchType type) {
    return std::find_if(list.begin(), list.end(), [type](const auto& d) { return d.type == type; });
}
}  // namespace

void PitchHitRate::AddPitchType(PitchType type) {
    if (Find(pitchData, type) == pitchData.end()) pitchData.push_back({type, 0.0f});
}

void PitchHitRate::SetHitRate(PitchType type, float rate) {
    const auto it = Find(pitchData, type);
    if (it != pitchData.end()) it->rate = rate;
}

float PitchHitRate::GetPitchHitRate(PitchType type) const {
    const auto it = Find(pitchData, type);
    return it == pitchData.end() ? -1.0f : it->rate;
}
