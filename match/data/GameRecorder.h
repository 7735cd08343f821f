#pragma once

#include <vector>

namespace Match {

class Player;

// The match's recorder as far as substitutions reach it: every change as a batter or as a
// pitcher, and the current pitcher of each side with his entering inning. Owned by the match
// manager.
class GameRecorder {
public:
    struct ChangeRecord {
        int inCardTID = 0;
        int outCardTID = 0;
        bool isBatter = false;
        int enterInning = 0;
        bool operator==(const ChangeRecord&) const = default;
    };
    struct PitcherEntry {
        int cardTID = 0;
        int enterInning = 0;
        bool operator==(const PitcherEntry&) const = default;
    };

    void OnChangePlayer(const Player& inPlayer, const Player& outPlayer, bool isBatter, int enterInning);
    // A pitcher change makes the incoming player his side's current pitcher.
    void ChangePitcher(const Player& pitcher, int enterInning);

    const std::vector<ChangeRecord>& changes() const { return changes_; }
    PitcherEntry curPitcher(bool isHome) const { return isHome ? homePitcher_ : awayPitcher_; }

private:
    std::vector<ChangeRecord> changes_;
    PitcherEntry awayPitcher_;
    PitcherEntry homePitcher_;
};

}  // namespace Match
