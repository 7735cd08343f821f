#pragma once

#include "club/roster/GameMode.h"

#include <memory>

namespace Campaign {
struct StageMatch;
}

namespace Match {
class DataManager;
}

// The prepared match of the game mode (OnMatchMode), which the game-play scene plays when its
// starter handed it no match. The DataManager is shared with the mode that made it.
class GameData {
public:
    static const std::shared_ptr<Match::DataManager>& matchDataMgr() { return matchDataMgr_; }
    static void matchDataMgr(std::shared_ptr<Match::DataManager> data) { matchDataMgr_ = std::move(data); }
    // Editor, and no sub-mode, when nothing is prepared.
    static Match::GameMode matchMode();
    static Match::GameSubMode matchSubMode();
    // Editor forgets the prepared match; Campaign prepares the stage match the campaign handed
    // over (none handed: nothing prepared, logged); other modes keep it.
    static void OnMatchMode(Match::GameMode mode);
    // A campaign stage's match data: watched (Campaign, Single, View), the away team first, the
    // stage's stadium when the home team is a listed team. Null, logged, without both teams.
    static std::shared_ptr<Match::DataManager> MakeStageMatchData(const Campaign::StageMatch& match);

private:
    static inline std::shared_ptr<Match::DataManager> matchDataMgr_;
};
