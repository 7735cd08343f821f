/*
 * Turns percentages, seconds and per-minute rates into whole prices and times. Reductions run in
 * float and are rounded last; the minute prices run in 64 bits and are cut to the int range at the
 * end.
 */
#include "tables/progression/DevelopmentPrice.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TeamBuff {

namespace {

constexpr std::int64_t SecondsPerMinute = 60;

// 101 less 10 percent is about 90.9, so ReduceCeil gives 91 and ReduceFloor 90.
float Reduced(int value, float percent) {
    const float v = static_cast<float>(value);
    return v + (percent * -0.01f) * v;
}

// A reduction above 100 percent would give a negative time or price.
int AtLeastZero(float value) { return value > 0.0f ? static_cast<int>(value) : 0; }

int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

int ReduceCeil(int value, float percent) {
    if (!(percent > 0.0f)) return value;
    return AtLeastZero(std::ceil(Reduced(value, percent)));
}

int ReduceFloor(int value, float percent) {
    if (!(percent > 0.0f)) return value;
    return AtLeastZero(std::floor(Reduced(value, percent)));
}

std::int64_t WholeSeconds(double seconds) {
    // A day's worth of years is more than any timer holds; the bound keeps the cast defined.
    constexpr double Longest = 1e15;
    // Written as a negated test so that NaN also ends here and never reaches the cast.
    if (!(seconds > 0.0)) return 0;
    return static_cast<std::int64_t>(std::floor(std::min(seconds, Longest)));
}

int FinishNowPrice(std::int64_t remainSeconds, int perMinute) {
    if (remainSeconds <= 0) return 0;
    // Adding 59 before dividing rounds up: 60 seconds make 1 minute, 61 make 2.
    const std::int64_t minutes = (remainSeconds + SecondsPerMinute - 1) / SecondsPerMinute;
    return Saturated(static_cast<std::int64_t>(perMinute) * minutes);
}

int MissingItemsPrice(int itemSeconds, int missingCount, int perMinute) {
    if (itemSeconds <= 0 || missingCount <= 0) return 0;
    // Multiplied before dividing, so part minutes add up: two 90-second items give 3 minutes, not
    // 2.
    const std::int64_t minutes = static_cast<std::int64_t>(itemSeconds) * missingCount / SecondsPerMinute;
    return Saturated(static_cast<std::int64_t>(perMinute) * minutes);
}

}  // namespace TeamBuff
