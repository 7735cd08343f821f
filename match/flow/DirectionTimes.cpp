/*
 * Answers play and skip-delay times for a direction row through two lookup functions, kept as one
 * process-wide pair that Install replaces together.
 */
#include "match/flow/DirectionTimes.h"

#include "engine/log/Debug.h"

#include <string>
#include <utility>

namespace Match {

namespace {

struct Lookups {
    DirectionTimes::Lookup playTime;
    DirectionTimes::Lookup skipDelayTime;
};

Lookups& Installed() {
    static Lookups lookups;
    return lookups;
}

float Read(const DirectionTimes::Lookup& lookup, IngameDirectionInfo row) {
    // An empty lookup, as before Install, is logged with the row's name and read as 0, so callers
    // get a number either way.
    if (lookup) return lookup(row);
    Engine::Debug::LogError("[TBL] IngameDirectionInfo lookups are not installed : " + EnumName(row));
    return 0.0f;
}

}  // namespace

void DirectionTimes::Install(Lookup playTime, Lookup skipDelayTime) {
    Installed() = {std::move(playTime), std::move(skipDelayTime)};
}

float DirectionTimes::GetPlayTime(IngameDirectionInfo row) { return Read(Installed().playTime, row); }

float DirectionTimes::GetSkipDelayTime(IngameDirectionInfo row) { return Read(Installed().skipDelayTime, row); }

}  // namespace Match
