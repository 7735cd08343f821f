/*
 * Joins a card to an actor and answers from whichever is bound, with 0 or ePP_NONE when it is
 * null.
 */
#include "match/player/Player.h"

#include "club/card/PlayerBase.h"
#include "mechanism/actors/Actor.h"

namespace Match {

// The lineup data reads card_, not the moved-from parameter, so card_ must stay declared first.
Player::Player(std::shared_ptr<PlayerBase> card, bool /*tool*/)
    : card_(std::move(card)), lineupData_(card_.get()) {}

bool Player::Initialize(Vesk::Mechanism::Actor* actor, bool /*bLeft*/) {
    actor_ = actor;
    return actor_ != nullptr;
}

// Only the bond is dropped; the hub owns the actor.
void Player::Destroy() { actor_ = nullptr; }

int Player::cardTID() const { return card_ ? card_->playerTID() : 0; }
int Player::uniqueId() const { return card_ ? card_->playerNO() : 0; }

Vesk::Mechanism::E_PLAYER_POSITION Player::actorPosition() const {
    return actor_ ? actor_->playerRole : Vesk::Mechanism::E_PLAYER_POSITION::ePP_NONE;
}

void Player::SetActorPosition(Vesk::Mechanism::E_PLAYER_POSITION role) {
    if (actor_) actor_->SetPlayerPosition(role);
}

// Either an actor on the mound or a pitching lineup slot selects the pitcher position.
PlayerPosition Player::position() const {
    return isPitcher() || isLineupPitcher() ? lineupData_.pitcher_pos : lineupData_.batter_pos;
}

float Player::GetStat(PlayerStat stat) const { return card_ ? static_cast<float>(card_->GetStat(stat)) : 0.0f; }

}  // namespace Match
