#pragma once

#include "match/sim/HRDerbyPlayer.h"

#include <memory>
#include <vector>

namespace Match {

// One matchup of the derby bracket. In round 1 awayIndex and homeIndex are the bracket numbers
// of the two entrants; later they are the playIndex of the previous round's matchups whose
// winners meet here. Owned by the bracket.
class HRDerbyRound {
public:
    HRDerbyRound(int noRound, int pIndex, int aIndex, int hIndex)
        : noRound(noRound), playIndex(pIndex), awayIndex(aIndex), homeIndex(hIndex) {}

    // None, logged, for a missing entrant.
    std::shared_ptr<HRDerbyPlayerEx> SetAwayPlayer(const std::shared_ptr<HRDerbyPlayer>& player);
    std::shared_ptr<HRDerbyPlayerEx> SetHomePlayer(const std::shared_ptr<HRDerbyPlayer>& player);
    std::shared_ptr<HRDerbyPlayerEx> GetWinner() const;
    std::shared_ptr<HRDerbyPlayerEx> GetUserPlayer() const { return GetSide(true); }
    std::shared_ptr<HRDerbyPlayerEx> GetAIPlayer() const { return GetSide(false); }
    void OnPlaying() { isPlaying = true; }
    // Settles both sides; true when the counts differ.
    bool OnResult();

    bool isValid() const { return awayPlayer && homePlayer; }
    bool isDraw() const { return isValid() && awayPlayer->totalCount == homePlayer->totalCount; }

    int noRound = 0;
    int playIndex = 0;
    int awayIndex = 0;
    int homeIndex = 0;
    bool isPlaying = false;
    bool isResult = false;
    bool isUserCtrl = false;
    std::shared_ptr<HRDerbyPlayerEx> awayPlayer;
    std::shared_ptr<HRDerbyPlayerEx> homePlayer;

private:
    std::shared_ptr<HRDerbyPlayerEx> Seat(const std::shared_ptr<HRDerbyPlayer>& player, const char* side,
                                          std::shared_ptr<HRDerbyPlayerEx>& seat);
    std::shared_ptr<HRDerbyPlayerEx> GetSide(bool user) const;
    void LogError(const char* what) const;
};

// The bracket: N rounds, 2^N - 1 matchups in list order.
class HRDerbyRounds {
public:
    explicit HRDerbyRounds(int maxRound);

    // An existing matchup of that round and index is logged and returned.
    std::shared_ptr<HRDerbyRound> AddRound(int noRound, int pIndex, int aIndex, int hIndex);
    std::shared_ptr<HRDerbyRound> GetRound(int noRound, int pIndex) const;
    std::shared_ptr<HRDerbyRound> FindRound(int noRound, int noAwayPlayer, int noHomePlayer) const;
    std::vector<std::shared_ptr<HRDerbyRound>> GetRounds(int noRound, bool isSkipUserCtrl) const;
    // Seats an entrant in round 1 by his bracket number.
    bool SetPlayer(const std::shared_ptr<HRDerbyPlayer>& player);
    // Seats the matchup's winner in the next round.
    bool SetPlayer(const HRDerbyRound& prevRound);
    bool IsRoundEnd(int noRound) const;
    // Settles a round and seats its winners; false at the first draw or an empty seat.
    bool RoundFinish(int noRound);
    std::shared_ptr<HRDerbyPlayer> GetRoundWinner(int noRound, int pIndex) const;

    int noMaxRound = 0;
    std::vector<std::shared_ptr<HRDerbyRound>> rounds;
};

// A result row of the derby's history.
struct HRDerbyRoundResult {
    // By round, ascending.
    static int Compare(const HRDerbyRoundResult& left, const HRDerbyRoundResult& right);

    int roundNumber = 0;
    int homeNoPlayer = 0;
    int awayNoPlayer = 0;
    int homeHRCount = 0;
    int awayHRCount = 0;
};

}  // namespace Match
