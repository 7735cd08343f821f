/*
 * Shows one card through two child widgets, a front and a back. Apply makes the sides that are
 * missing, fills both and leaves the front visible and the back hidden; OnSwitchCard then inverts
 * both, which keeps them opposite. Taps on either side are routed to this widget's OnClickCard.
 */
#include "ui/cards/PlayerDualCard.h"

#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/cards/PlayerBackCard.h"
#include "ui/cards/PlayerCard.h"
#include "ui/framework/AppResc.h"
#include "ui/framework/UIUtil.h"

VESK_COMPONENT(PlayerDualCard, "PlayerDualCard", PlayerCardUI) {
    f.Field("frontCard", &PlayerDualCard::frontCard);
    f.Field("backCard", &PlayerDualCard::backCard);
}

namespace {

[[maybe_unused]] const bool dualCardMethods = [] {
    Engine::Methods<PlayerDualCard>::Register("OnClickCard", &PlayerDualCard::OnClickCard);
    Engine::Methods<PlayerDualCard>::Register("OnSwitchCard", &PlayerDualCard::OnSwitchCard);
    return true;
}();

}  // namespace

void PlayerDualCard::Apply(const std::shared_ptr<PlayerBase>& card) {
    PlayerCardUI::Apply(card);
    // A side made now shows the card at once; otherwise the first card would never reach it.
    if (!frontCard) frontCard = UIUtil::GetPrefab<PlayerCard>(gameObject(), AppResc::playerCard(), true);
    ShowSide(frontCard.get(), card, true);
    if (!backCard) backCard = UIUtil::GetPrefab<PlayerBackCard>(gameObject(), AppResc::playerBackCard(), true);
    ShowSide(backCard.get(), card, false);
}

void PlayerDualCard::ShowSide(PlayerCardUI* side, const std::shared_ptr<PlayerBase>& card, bool shown) {
    if (!side) return;
    side->Apply(card);
    side->SetActiveCard(shown);
    side->SetRaycast(false);
    // A side's own button takes the taps that land on its face: they are the dual card's.
    const Engine::Ref<PlayerDualCard> self(this);
    // Drops the side's card argument, since OnClickCard reports the card held by this widget. The
    // captured Ref is tested first, so the tap does nothing once it is empty.
    side->onClickCard = [self](const std::shared_ptr<PlayerBase>&) {
        if (self) self->OnClickCard();
    };
}

// Also false when there is no front side, as before the first Apply if the template supplies none.
bool PlayerDualCard::isFront() const { return frontCard && frontCard->isActive(); }

void PlayerDualCard::OnClickCard() {
    // A set action replaces the turn, so a caller that wants both has to call OnSwitchCard itself.
    if (onClickCard) {
        onClickCard(playerBase);
        return;
    }
    OnSwitchCard();
}

void PlayerDualCard::OnSwitchCard() {
    for (PlayerCardUI* side : {frontCard.get(), backCard.get()}) {
        // Each side is inverted from its own state; if only one exists, it switches between shown
        // and hidden.
        if (side) side->SetActiveCard(!side->isActive());
    }
}

void PlayerDualCard::SetAddRating(bool bActive, int rating, int stringID) {
    for (PlayerCardUI* side : {frontCard.get(), backCard.get()}) {
        // PlayerBackCard does not override SetAddRating, so a back made here ignores the call.
        if (side) side->SetAddRating(bActive, rating, stringID);
    }
}
