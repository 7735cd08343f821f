#include "tables/card/PlayerPitchStat.h"

#include <algorithm>
#include <limits>

int PlayerPitchStat::average() const {
    if (pitchTID < 1) return 0;
    // Summed wide: three large values would overflow an int.
    const std::int64_t sum = std::int64_t{control()} + stuff() + movement();
    const std::int64_t value = sum > 0 ? sum / 3 : sum;
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

bool PlayerPitchStat::isHaveStat() const {
    return std::any_of(stats.begin(), stats.end(), [](std::int32_t v) { return v > 0; });
}
