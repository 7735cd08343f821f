#pragma once

#include "base/play/PlayerPosition.h"

#include <memory>

class PlayerBase;

// The one place that makes a card from a card TID, for the collection, computer teams, match
// loading, previews and the preset lineups of team creation.
class PlayerFactory {
public:
    // Null when the player table has no row for the TID (the table logs the miss). The card UID
    // is not used: a card's TID is its id.
    static std::shared_ptr<PlayerBase> BuildNewCard(int cardUID, int cardTID);
    static std::shared_ptr<PlayerBase> BuildNewCard(int cardTID) { return BuildNewCard(cardTID, cardTID); }
    // A new card with its lineup index and position set; null when it cannot be built.
    static std::shared_ptr<PlayerBase> BuildNewCard(int playerID, PlayerLineupIndexType lineupIndex, PlayerPosition pos);
    static std::shared_ptr<PlayerBase> BuildNewCard(int playerID, PlayerLineupIndexType slot, int pos);
};
