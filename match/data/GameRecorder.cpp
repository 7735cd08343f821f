/*
 * Logs substitutions by card id, so no player is kept alive by the record, and overwrites a side's
 * current pitcher with each new one.
 */
#include "match/data/GameRecorder.h"

#include "match/player/Player.h"

namespace Match {

void GameRecorder::OnChangePlayer(const Player& inPlayer, const Player& outPlayer, bool isBatter, int enterInning) {
    changes_.push_back({inPlayer.cardTID(), outPlayer.cardTID(), isBatter, enterInning});
    // The side is taken from the incoming player; the outgoing one only reaches the log.
    if (!isBatter) ChangePitcher(inPlayer, enterInning);
}

void GameRecorder::ChangePitcher(const Player& pitcher, int enterInning) {
    (pitcher.isHomeTeam ? homePitcher_ : awayPitcher_) = {pitcher.cardTID(), enterInning};
}

}  // namespace Match
