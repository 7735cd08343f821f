/*
 * Builds a card from its player table row, and optionally places it in a lineup. The overloads all
 * end in the first builder, so the missing-row check sits in one place.
 */
#include "club/collection/PlayerFactory.h"

#include "club/card/PlayerBase.h"
#include "tables/card/PlayerTBL.h"

std::shared_ptr<PlayerBase> PlayerFactory::BuildNewCard(int /*cardUID*/, int cardTID) {
    const PlayerData* row = PlayerTBL::GetData(cardTID);
    if (!row) return nullptr;
    return std::make_shared<PlayerBase>(row);
}

std::shared_ptr<PlayerBase> PlayerFactory::BuildNewCard(int playerID, PlayerLineupIndexType lineupIndex,
                                                        PlayerPosition pos) {
    return BuildNewCard(playerID, lineupIndex, static_cast<int>(pos));
}

std::shared_ptr<PlayerBase> PlayerFactory::BuildNewCard(int playerID, PlayerLineupIndexType slot, int pos) {
    // The lineup values are written only after the null check, since an unknown TID gives no card
    // to write to.
    std::shared_ptr<PlayerBase> card = BuildNewCard(playerID);
    if (!card) return nullptr;
    card->SetLineupIndex(static_cast<int>(slot));
    card->lineupUnit.SetLineupPosition(pos);
    return card;
}
