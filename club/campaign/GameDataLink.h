#pragma once

#include <functional>

namespace Match {
class DataManager;
}

namespace Campaign {

// Where a stage start hands its match data: the match flow installs the taker of the next
// match's data (its GameData.SetMatchData). Without a taker the hand-over fails and is logged.
class GameDataLink {
public:
    using Taker = std::function<void(Match::DataManager*)>;

    static void SetTaker(Taker taker);
    static bool hasTaker();
    // False, logged, without a taker or without data.
    static bool SetMatchData(Match::DataManager* data);
};

}  // namespace Campaign
