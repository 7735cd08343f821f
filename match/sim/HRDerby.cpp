/*
 * Answers questions about a knockout derby by filtering the bracket with the round number kept in
 * info. AdjustAIPlayer is the one step that reaches into the match: it finds the user's matchup,
 * takes the opponent's card and seats it in the home team. It needs that matchup's players to be
 * seated already.
 */
#include "match/sim/HRDerby.h"

#include "club/card/PlayerBase.h"
#include "match/hub/GameManager.h"
#include "match/state/Player.h"
#include "match/state/Team.h"

namespace Match {

namespace {

// 3 rounds give 1 << 3 = 8 entrants. The bounds keep the shift within a 32-bit int; other values
// give 0.
int Entrants(int maxRound) { return maxRound > 0 && maxRound < 31 ? 1 << maxRound : 0; }

}  // namespace

HRDerby::HRDerby(int maxRound) : rounds(maxRound), players(Entrants(maxRound)) { info.noMaxRound = maxRound; }

// A matchup is flagged isUserCtrl when the user is seated in it, so a round whose seats are still
// empty gives null.
std::shared_ptr<HRDerbyRound> HRDerby::GetPlayerRound(int noRound) const {
    for (const auto& round : rounds.GetRounds(noRound, false)) {
        if (round->isUserCtrl) return round;
    }
    return nullptr;
}

std::optional<std::vector<std::shared_ptr<HRDerbyRound>>> HRDerby::GetOhterRounds() const {
    auto list = rounds.GetRounds(info.roundNumber, true);
    if (list.empty()) return std::nullopt;
    return list;
}

// In round 2 this gives 2 when the status is Ending or the round is a draw, otherwise 1. A fresh
// derby therefore gives 0, and a number past the last round is held at noMaxRound.
int HRDerby::GetRoundNumber() const {
    if (info.roundNumber > info.noMaxRound) return info.noMaxRound;
    if (info.isEnding() || info.isDrawRound) return info.roundNumber;
    return info.roundNumber - 1;
}

// False means that the home team, the matchup or the card is missing. True also covers a team with
// nobody to replace, where nothing changes.
bool HRDerby::AdjustAIPlayer(GameManager* gameMgr, int roundNumber) const {
    Team* home = gameMgr ? gameMgr->homeTeam() : nullptr;
    if (!home) return false;
    const auto round = GetPlayerRound(roundNumber);
    const auto ai = round ? round->GetAIPlayer() : nullptr;
    if (!ai || !ai->player || !ai->player->player) return false;
    const std::shared_ptr<PlayerBase>& card = ai->player->player;

    const Player* replaced = nullptr;
    int index = 0;
    // A batter with the entrant's own card is replaced first, which avoids fielding the same card
    // twice. Otherwise the batter at index 0 gives way, and index is still 0 for him.
    for (const auto& batter : home->batters()) {
        if (batter && batter->cardTID() == card->playerTID()) {
            replaced = batter.get();
            index = batter->batterIdx();
            break;
        }
    }
    if (!replaced) {
        for (const auto& batter : home->batters()) {
            if (batter && batter->batterIdx() == 0) {
                replaced = batter.get();
                break;
            }
        }
    }
    if (!replaced) return true;

    // The team seats a player by his card's slot and position: the entrant's card takes the
    // slot and the fielding place of the batter he replaces.
    const PlayerPosition fieldAt = replaced->batterPos();
    card->SetLineupIndex(index);
    card->SetLineupPosition(fieldAt);
    auto player = std::make_shared<Player>(card);
    player->batterIdx(index);
    player->batterPos(card->mainPosition());
    home->LocatePosition(player);
    return true;
}

}  // namespace Match
