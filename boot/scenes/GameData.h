#pragma once

#include "club/roster/GameMode.h"

#include <memory>

namespace Match {
class DataManager;
}

// The prepared match of the game mode (OnMatchMode), which the game-play scene plays when its
// starter handed it no match and the campaign left none. The DataManager is shared with the
// mode that made it.
class GameData {
public:
    static const std::shared_ptr<Match::DataManager>& matchDataMgr() { return matchDataMgr_; }
    static void matchDataMgr(std::shared_ptr<Match::DataManager> data) { matchDataMgr_ = std::move(data); }
    // Editor, and no sub-mode, when nothing is prepared.
    static Match::GameMode matchMode();
    static Match::GameSubMode matchSubMode();
    // Editor forgets the prepared match; Campaign takes the campaign's; other modes keep it.
    static void OnMatchMode(Match::GameMode mode);

private:
    static inline std::shared_ptr<Match::DataManager> matchDataMgr_;
};
