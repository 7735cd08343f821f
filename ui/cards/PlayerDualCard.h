#pragma once

#include "engine/object/Ref.h"
#include "ui/cards/PlayerCardUI.h"

// A card that holds a front and a back, made from the card templates on first use, and turns
// between them. Taps go to its own button: with a click action set they report the card,
// otherwise they turn it.
class PlayerDualCard : public PlayerCardUI {
public:
    using PlayerCardUI::Apply;

    void Apply(const std::shared_ptr<PlayerBase>& card) override;
    bool isFront() const;
    void OnClickCard();
    void OnSwitchCard();
    void SetAddRating(bool bActive, int rating, int stringID) override;

    Engine::Ref<PlayerCardUI> frontCard;
    Engine::Ref<PlayerCardUI> backCard;

private:
    void ShowSide(PlayerCardUI* side, const std::shared_ptr<PlayerBase>& card, bool shown);
};
