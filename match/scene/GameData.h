#pragma once

#include "match/setup/GameMode.h"

#include <memory>

namespace Match {
class DataManager;
}

// The hand-over point of a prepared match: the mode that starts a match leaves its DataManager
// here for the game-play scene. The DataManager is shared with the mode that made it.
class GameData {
public:
    static const std::shared_ptr<Match::DataManager>& matchDataMgr() { return matchDataMgr_; }
    static void matchDataMgr(std::shared_ptr<Match::DataManager> data) { matchDataMgr_ = std::move(data); }
    static void SetMatchData(std::shared_ptr<Match::DataManager> data) { matchDataMgr_ = std::move(data); }
    // Editor, and no sub-mode, when nothing is prepared.
    static Match::GameMode matchMode();
    static Match::GameSubMode matchSubMode();
    // Editor forgets the prepared match; Campaign takes the campaign's; other modes keep it.
    static void OnMatchMode(Match::GameMode mode);

private:
    static inline std::shared_ptr<Match::DataManager> matchDataMgr_;
};
