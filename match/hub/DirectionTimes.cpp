/*
 * Answers how long a staged moment plays and how long its skip is held back, through two callables
 * fixed at construction. Each falls back to the direction table on its own, so one may be replaced
 * while the other still reads the table.
 */
#include "match/hub/DirectionTimes.h"

#include "tables/presentation/IngameDirectionInfoTBL.h"

#include <utility>

namespace Match {

namespace {

// The two enumerations share their values; None has no row and plays no time.
float TablePlayTime(IngameDirectionInfo row) {
    if (row == IngameDirectionInfo::None) return 0.0f;
    // The leading :: picks the table's enumeration; unqualified, the name means Match's own.
    return IngameDirectionInfoTBL::GetPlayTime(static_cast<::IngameDirectionInfo>(static_cast<int>(row)));
}

float TableSkipDelay(IngameDirectionInfo row) {
    if (row == IngameDirectionInfo::None) return 0.0f;
    return IngameDirectionInfoTBL::GetSkipDelayTime(static_cast<::IngameDirectionInfo>(static_cast<int>(row)));
}

}  // namespace

// Neither member is left empty, so the getters call them unchecked; calling an empty std::function
// throws.
DirectionTimes::DirectionTimes(Lookup playTime, Lookup skipDelayTime)
    : playTime_(playTime ? std::move(playTime) : Lookup(&TablePlayTime)),
      skipDelayTime_(skipDelayTime ? std::move(skipDelayTime) : Lookup(&TableSkipDelay)) {}

float DirectionTimes::GetPlayTime(IngameDirectionInfo row) const { return playTime_(row); }

float DirectionTimes::GetSkipDelayTime(IngameDirectionInfo row) const { return skipDelayTime_(row); }

}  // namespace Match
