#pragma once

#include "club/campaign/StageMatch.h"

#include <optional>

namespace Campaign {

// The stage start's hand-over of its match to the shell: the campaign manager holds one, a
// stage start leaves its match in it, and the shell takes it where it builds the match's data
// (the campaign knows nothing of the match layer).
class GameDataLink {
public:
    // False, logged, without both teams; a later hand-over replaces an untaken one.
    bool SetMatchData(StageMatch match);
    // Drops an untaken hand-over, so nobody plays a stage that did not start.
    void Clear() { handed_.reset(); }
    // The match handed over since the last take, once; none when none was.
    std::optional<StageMatch> TakeMatchData();
    const StageMatch* handedMatch() const { return handed_ ? &*handed_ : nullptr; }

private:
    std::optional<StageMatch> handed_;
};

}  // namespace Campaign
