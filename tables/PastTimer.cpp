/*
 * Keeps a start moment in destTime and measures the time since it. Both Active forms turn their
 * argument into negated ticks and add them to the current time through SaturatedFromNow, and every
 * reading then goes through pastTime.
 */
#include "tables/PastTimer.h"

#include "tables/ExpireTimer.h"
#include "tables/Utility.h"
#include "engine/platform/WallClock.h"

#include <limits>

void PastTimer::Active(int seconds) { destTime = SaturatedFromNow(-SaturatedSecondTicks(seconds)); }

void PastTimer::Active(Engine::TimeSpan span) {
    // The negation of the smallest span does not exist; it is the largest one in effect.
    const std::int64_t ticks = span.Ticks();
    destTime = SaturatedFromNow(ticks == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max()
                                                                                  : -ticks);
}

Engine::TimeSpan PastTimer::pastTime() const { return Engine::WallClock::Now() - destTime; }

std::string PastTimer::ToString() const {
    // One clock reading serves both the choice of form and its numbers; 3725 seconds picks 1000006
    // with 1 hour and 2 minutes.
    const Engine::TimeSpan past = pastTime();
    const double total = past.TotalSeconds();
    if (total > 86400.0) return Manage::Utility::GetStringFormat(1000005, past.Days(), past.Hours());
    if (total > 3600.0) return Manage::Utility::GetStringFormat(1000006, past.Hours(), past.Minutes());
    if (total > 60.0) return Manage::Utility::GetStringFormat(1000007, past.Minutes(), past.Seconds());
    // A start in the future gives a negative total and shows 0 seconds.
    return Manage::Utility::GetStringFormat(1000004, total > 0.0 ? past.Seconds() : 0);
}
