/*
 * Fills the front of a card and switches its lock mark, selection effects and button. Apply keeps
 * the card through the base class, hands it to the unit view, sets the lock from the card and
 * turns the button's tween off. A tap arrives at OnClickCard, registered by name, which passes the
 * held card to the callback if one is set.
 */
#include "ui/cards/PlayerCard.h"

#include "club/card/PlayerBase.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/content/ContentsColorTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitPlayerUI.h"

VESK_COMPONENT(PlayerCard, "PlayerCard", PlayerCardUI) {
    f.Field("playerBaseUI", &PlayerCard::playerBaseUI);
    f.Field("sprite_Lock", &PlayerCard::sprite_Lock);
    f.Field("sprite_SelectEffect", &PlayerCard::sprite_SelectEffect);
    f.Field("sprite_ButtonEffect", &PlayerCard::sprite_ButtonEffect);
    f.Field("img_Raycast", &PlayerCard::img_Raycast);
    f.Field("button_Card", &PlayerCard::button_Card);
}

namespace {

constexpr int LockedColor = 12;
constexpr int UnlockedColor = 99;

[[maybe_unused]] const bool playerCardMethods =
    (Engine::Methods<PlayerCard>::Register("OnClickCard", &PlayerCard::OnClickCard), true);

}  // namespace

void PlayerCard::Apply(const std::shared_ptr<PlayerBase>& card) {
    if (!card) return;
    PlayerCardUI::Apply(card);
    if (playerBaseUI) playerBaseUI->Apply(card.get());
    SetLock(card->isLock);
    SetUseTween(false);
}

// The mark shows only when locked, but the colour is set either way. A later SetActiveLock(true)
// on an unlocked card therefore shows the mark in the unlocked colour.
void PlayerCard::SetLock(bool isLock) {
    UIUtil::SetActive(sprite_Lock.get(), isLock);
    if (sprite_Lock) sprite_Lock->SetColor(ContentsColorTBL::GetColor(isLock ? LockedColor : UnlockedColor));
}

// Changes visibility alone; the colour and the card's own isLock stay as they are.
void PlayerCard::SetActiveLock(bool isLock) { UIUtil::SetActive(sprite_Lock.get(), isLock); }

void PlayerCard::SetUseTween(bool value) {
    if (button_Card) button_Card->mUseTween = value;
}

// When active, None shows the button effect, while Select and Enable show the select effect; the
// button works for None and Enable but not for Select. When not active, both effects and the
// button go off. If either effect is missing, the button is left alone too.
void PlayerCard::SetSelected(bool isActive, Card::SelectType type) {
    if (!sprite_SelectEffect || !sprite_ButtonEffect) return;
    UIUtil::SetActive(sprite_SelectEffect.get(), isActive && type != Card::SelectType::None);
    UIUtil::SetActive(sprite_ButtonEffect.get(), isActive && type == Card::SelectType::None);
    UIUtil::SetButtonEnabled(button_Card.get(), isActive && type != Card::SelectType::Select);
    if (isActive && type != Card::SelectType::None) {
        // Select uses state 0 and Enable state 1; the state is touched only while the effect is
        // shown.
        sprite_SelectEffect->UpdateState(type == Card::SelectType::Select ? 0 : 1, false);
    }
}

void PlayerCard::SetRaycast(bool isRaycast) {
    if (img_Raycast) img_Raycast->SetRaycastTarget(isRaycast);
}

void PlayerCard::SetAddRating(bool bActive, int rating, int stringID) {
    if (playerBaseUI) playerBaseUI->SetAddRating(bActive, rating, stringID);
}

void PlayerCard::OnClickCard() {
    if (onClickCard) onClickCard(playerBase);
}
