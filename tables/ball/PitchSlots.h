#pragma once

#include "tables/card/PlayerStat.h"

#include <algorithm>

// The entry of one pitch slot in a per-slot list (each entry has a `type`), or the list's end.
template <class List>
auto FindPitchSlot(List& list, PitchType type) {
    return std::find_if(list.begin(), list.end(), [type](const auto& d) { return d.type == type; });
}
