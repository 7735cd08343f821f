#pragma once

#include <memory>

namespace Match {
class TeamInfo;
}

namespace Campaign {

// One stage's match as the campaign chooses it: the two teams and the stadium the stage is
// played in. The shell turns it into the match's data where the stage starts.
struct StageMatch {
    std::shared_ptr<Match::TeamInfo> away;
    std::shared_ptr<Match::TeamInfo> home;
    int stadiumTID = 0;  // used when the home team is a listed team
};

}  // namespace Campaign
