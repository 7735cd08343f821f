#pragma once

#include "base/EnumNames.h"
#include "match/sim/HRDerbyPlayer.h"
#include "match/sim/HRDerbyRound.h"

#include <memory>
#include <optional>
#include <vector>

namespace Match {

class GameManager;

VESK_ENUM(HRDerbyStatus, int, (Waiting, 0), (Playing, 1), (Ending, 2))

// The derby's tournament state.
struct HRDerbyInfo {
    void Reset(HRDerbyStatus value, int round, bool isDraw, int hrCount) {
        status = value;
        roundNumber = round + 1;
        isDrawRound = isDraw;
        homerunCount = hrCount;
    }
    void Reset(HRDerbyStatus value) { status = value; }
    int roundIndex() const { return roundNumber - 1; }
    void roundIndex(int value) { roundNumber = value + 1; }
    int resultRound() const { return roundNumber - 1; }
    bool isWaiting() const { return status == HRDerbyStatus::Waiting; }
    bool isPlaying() const { return status == HRDerbyStatus::Playing; }
    bool isEnding() const { return status == HRDerbyStatus::Ending; }

    int noMaxRound = 0;
    HRDerbyStatus status = HRDerbyStatus::Waiting;
    int roundNumber = 1;
    bool isDrawRound = false;
    int homerunCount = 0;
    float playTime = 0.0f;
};

// A knockout home-run derby of 2^N batters over N rounds: the state, the bracket and the
// entrants. A plain model; the screens and the hitting lie outside it.
class HRDerby {
public:
    explicit HRDerby(int maxRound);

    // The user's matchup of that round (of the current round without an argument), or none.
    std::shared_ptr<HRDerbyRound> GetPlayerRound(int noRound) const;
    std::shared_ptr<HRDerbyRound> GetPlayerRound() const { return GetPlayerRound(info.roundNumber); }
    // None when the current round holds only the user's matchup.
    std::optional<std::vector<std::shared_ptr<HRDerbyRound>>> GetOhterRounds() const;
    // The last round whose results stand.
    int GetRoundNumber() const;
    // Puts the computer entrant of the user's matchup of that round into the match's home side.
    bool AdjustAIPlayer(GameManager* gameMgr, int roundNumber) const;

    int noMaxRound() const { return info.noMaxRound; }
    int roundNumber() const { return info.roundNumber; }
    int roundIndex() const { return info.roundIndex(); }
    bool isRoundEnd() const { return rounds.IsRoundEnd(info.roundNumber); }

    HRDerbyInfo info;
    HRDerbyRounds rounds;
    HRDerbyPlayers players;
};

}  // namespace Match
