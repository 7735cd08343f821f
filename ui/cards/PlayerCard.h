#pragma once

#include "engine/object/Ref.h"
#include "ui/cards/PlayerCardUI.h"

namespace Engine {
class Image;
}
namespace Vesk::UI {
class UIButton;
class UISpriteAtlas;
}  // namespace Vesk::UI
namespace Unit {
class UnitPlayerUI;
}

// The front of a player card: the face drawn by its unit view, a lock mark, the selection
// effects and the card button. The parts are the card template's.
class PlayerCard : public PlayerCardUI {
public:
    using PlayerCardUI::Apply;

    // A missing card changes nothing: the face keeps what it showed.
    void Apply(const std::shared_ptr<PlayerBase>& card) override;
    void SetLock(bool isLock);
    void SetActiveLock(bool isLock);
    void SetUseTween(bool value);
    void SetSelected(bool isActive, Card::SelectType type) override;
    void SetRaycast(bool isRaycast) override;
    void SetAddRating(bool bActive, int rating, int stringID) override;
    void OnClickCard();

    Engine::Ref<Unit::UnitPlayerUI> playerBaseUI;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_Lock;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_SelectEffect;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_ButtonEffect;
    Engine::Ref<Engine::Image> img_Raycast;
    Engine::Ref<Vesk::UI::UIButton> button_Card;
};
