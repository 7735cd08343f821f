/*
 * Judges a pitch slot by its values: a saturated average, and whether one of the six is above 0.
 */
#include "tables/card/PlayerPitchStat.h"

#include "base/values/Saturated.h"

#include <algorithm>
#include <cstdint>

int PlayerPitchStat::average() const {
    if (pitchTID < 1) return 0;
    // Summed wide: three large values would overflow an int.
    const std::int64_t sum = std::int64_t{control()} + stuff() + movement();
    // Values 5, 5 and 6 sum to 16 and give 5; a sum of -4 stays -4.
    const std::int64_t value = sum > 0 ? sum / 3 : sum;
    return Math::SaturatedInt(value);
}

bool PlayerPitchStat::isHaveStat() const {
    return std::any_of(stats.begin(), stats.end(), [](std::int32_t v) { return v > 0; });
}
