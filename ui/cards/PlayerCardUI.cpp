/*
 * Holds the card that a card view shows. The overloads that take an id build a display card and
 * pass it to the virtual overload that takes a card, so an id reaches the derived view's own
 * drawing code.
 */
#include "ui/cards/PlayerCardUI.h"

#include "club/card/PlayerBase.h"
#include "club/collection/PlayerFactory.h"
#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(PlayerCardUI, "PlayerCardUI", UIBase) { f.Abstract(); }

void PlayerCardUI::Apply(int playerTID) {
    if (auto card = GetPlayerBase(playerTID)) Apply(card);
}

// A null leaves the earlier card held.
void PlayerCardUI::Apply(const std::shared_ptr<PlayerBase>& card) {
    if (card) playerBase = card;
}

bool PlayerCardUI::Adjust(int playerTID) { return Adjust(GetPlayerBase(playerTID)); }

bool PlayerCardUI::Adjust(const std::shared_ptr<PlayerBase>& card) {
    if (!playerBase) return false;
    playerBase = card;
    return true;
}

std::shared_ptr<PlayerBase> PlayerCardUI::GetPlayerBase(int playerTID) { return PlayerFactory::BuildNewCard(playerTID); }
