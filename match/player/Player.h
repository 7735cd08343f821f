#pragma once

#include "club/card/PlayerStat.h"
#include "match/data/LineupData.h"
#include "mechanism/E_PLAYER_POSITION.h"
#include "tables/PlayerPosition.h"

#include <memory>

class PlayerBase;

namespace Vesk::Mechanism {
class Actor;
}

namespace Match {

// The in-match player of one card: its lineup slot in this match and its bond to the
// mechanism's actor. Owned by its team; the card is shared with the match data. The actor
// belongs to the hub, which outlives every match player.
class Player {
public:
    explicit Player(std::shared_ptr<PlayerBase> card, bool tool = false);

    // Binds the player to its actor; false without one.
    bool Initialize(Vesk::Mechanism::Actor* actor, bool bLeft);
    void Destroy();

    int cardTID() const;
    int uniqueId() const;
    const std::shared_ptr<PlayerBase>& playerBase() const { return card_; }
    LineupData& lineupData() { return lineupData_; }
    const LineupData& lineupData() const { return lineupData_; }
    int batterIdx() const { return lineupData_.batter_idx; }
    PlayerPosition batterPos() const { return lineupData_.batter_pos; }
    bool isLineupSubPlayer() const { return lineupData_.IsSubPosition(); }
    bool isLineupPitcher() const { return lineupData_.IsPitcherPosition(); }
    // The mechanism role of its actor; none without an actor.
    Vesk::Mechanism::E_PLAYER_POSITION actorPosition() const;
    void SetActorPosition(Vesk::Mechanism::E_PLAYER_POSITION role);
    bool isPitcher() const { return actorPosition() == Vesk::Mechanism::E_PLAYER_POSITION::ePP_P; }
    PlayerPosition position() const;
    // The card's summed statistic.
    float GetStat(PlayerStat stat) const;
    Vesk::Mechanism::Actor* actor() const { return actor_; }

    bool isHomeTeam = false;
    int uniformTID = 0;

private:
    std::shared_ptr<PlayerBase> card_;
    LineupData lineupData_;
    Vesk::Mechanism::Actor* actor_ = nullptr;
};

}  // namespace Match
