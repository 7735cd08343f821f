/*
 * Turns durations into a moment on the local clock and compares that moment with now. The Active
 * overloads reduce their input to ticks and pass through SaturatedFromNow, except for a given
 * moment, which is stored directly, and extreme values, which go straight to the ends of the
 * calendar.
 */
#include "tables/ExpireTimer.h"

#include "tables/Utility.h"
#include "engine/platform/WallClock.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t TickMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t TickMin = std::numeric_limits<std::int64_t>::min();

Engine::DateTime Earliest() { return Engine::DateTime(0, Engine::DateTimeKind::Local); }
Engine::DateTime Latest() { return Engine::DateTime(Engine::DateTime::MaxTicks, Engine::DateTimeKind::Local); }

}  // namespace

Engine::DateTime SaturatedFromNow(std::int64_t ticks) {
    const std::int64_t now = Engine::WallClock::Now().Ticks();
    // Compares with the room left instead of adding first, because now + ticks could overflow a
    // 64-bit integer.
    if (ticks > 0 && ticks > Engine::DateTime::MaxTicks - now) return Latest();
    if (ticks < 0 && ticks < -now) return Earliest();
    return Engine::DateTime(now + ticks, Engine::DateTimeKind::Local);
}

std::int64_t SaturatedSecondTicks(std::int64_t seconds) {
    // About 922337203685 seconds; one more would overflow the product, so it becomes TickMax,
    // which SaturatedFromNow then turns into the latest moment.
    constexpr std::int64_t limit = TickMax / Engine::TimeSpan::TicksPerSecond;
    if (seconds > limit) return TickMax;
    if (seconds < -limit) return TickMin;
    return seconds * Engine::TimeSpan::TicksPerSecond;
}

void ExpireTimer::Active(float seconds) {
    if (seconds == -FLT_MAX) {
        _expireTime = Earliest();
        return;
    }
    if (seconds == FLT_MAX) {
        _expireTime = Latest();
        return;
    }
    // The product in single precision, as the game computed it, then cut toward zero.
    const float ticks = seconds * 10000000.0f;
    // NaN has to be caught first: it fails both range tests below and would reach the integer
    // cast, which is undefined for it. The timer then expires at once.
    if (std::isnan(ticks)) {
        _expireTime = SaturatedFromNow(0);
    } else if (ticks >= 9.2233720e18f) {
        // The bound rounds to 2^63 as a float, the first value too large for the cast.
        _expireTime = Latest();
    } else if (ticks <= -9.2233720e18f) {
        _expireTime = Earliest();
    } else {
        // For a week, 6.048e12 ticks, neighbouring floats lie 524288 ticks apart, about 0.05 s.
        _expireTime = SaturatedFromNow(static_cast<std::int64_t>(ticks));
    }
}

void ExpireTimer::Active(int seconds) { _expireTime = SaturatedFromNow(SaturatedSecondTicks(seconds)); }

void ExpireTimer::Active(int hours, int minutes, int seconds) {
    // Widened before multiplying: 600000 hours are 2160000000 seconds, more than a 32-bit int
    // holds.
    const std::int64_t total = static_cast<std::int64_t>(hours) * 3600 + static_cast<std::int64_t>(minutes) * 60 + seconds;
    _expireTime = SaturatedFromNow(SaturatedSecondTicks(total));
}

void ExpireTimer::Active(Engine::TimeSpan span) {
    if (span == Engine::TimeSpan::MinValue()) {
        _expireTime = Earliest();
    } else if (span == Engine::TimeSpan::MaxValue()) {
        _expireTime = Latest();
    } else {
        _expireTime = SaturatedFromNow(span.Ticks());
    }
}

void ExpireTimer::Active(Engine::DateTime moment) {
    // The ticks are kept and only the kind is set to Local; no time zone conversion takes place.
    _expireTime = Engine::DateTime(moment.Ticks(), Engine::DateTimeKind::Local);
}

Engine::TimeSpan ExpireTimer::remainTime() const { return _expireTime - Engine::WallClock::Now(); }

// The exact moment already counts as expired, matching the zero test in GetRemainTimeToString.
bool ExpireTimer::isExpire() const { return _expireTime <= Engine::WallClock::Now(); }

std::string ExpireTimer::GetRemainTimeToString() const {
    if (totalSeconds() <= 0.0) return {};
    // With 1 day, 3 hours and 20 minutes left this passes 1 and 3 and drops the minutes.
    if (days() >= 1) return Manage::Utility::GetStringFormat(1100054, days(), hours());
    if (hours() >= 1) return Manage::Utility::GetStringFormat(1100055, hours(), minutes());
    if (minutes() >= 1) return Manage::Utility::GetStringFormat(1100056, minutes(), seconds());
    // In the last fraction of a second this shows 0 seconds, not an empty string.
    return Manage::Utility::GetStringFormat(1100057, seconds());
}
