/*
 * Keeps a single slot for a stage's match; a match refused for a missing team leaves an earlier,
 * untaken one in place.
 */
#include "club/campaign/GameDataLink.h"

#include "engine/log/Debug.h"

#include <utility>

namespace Campaign {

bool GameDataLink::SetMatchData(StageMatch match) {
    if (!match.away || !match.home) {
        Engine::Debug::LogError("[Campaign] no match to hand over: a team is missing");
        return false;
    }
    handed_ = std::move(match);
    return true;
}

// A plain move would leave the optional engaged around an emptied match; the exchange empties the
// slot in the same step.
std::optional<StageMatch> GameDataLink::TakeMatchData() { return std::exchange(handed_, std::nullopt); }

}  // namespace Campaign
