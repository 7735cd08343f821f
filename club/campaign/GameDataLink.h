#pragma once

#include <memory>

namespace Match {
class DataManager;
}

namespace Campaign {

// The stage start's hand-over of its match data to the next match: the campaign manager holds
// one, a stage start leaves the campaign's data manager in it, and the game-play scene takes it
// from there when it builds the match (the campaign knows nothing of the match layer).
class GameDataLink {
public:
    // False, logged, without data; a later hand-over replaces an untaken one.
    bool SetMatchData(std::shared_ptr<Match::DataManager> data);
    // The data handed over since the last take, once; null when none was.
    std::shared_ptr<Match::DataManager> TakeMatchData();
    const Match::DataManager* handedData() const { return handed_.get(); }

private:
    std::shared_ptr<Match::DataManager> handed_;
};

}  // namespace Campaign
