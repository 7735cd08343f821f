#pragma once

#include "base/values/Bit32Flag.h"
#include "engine/object/Ref.h"
#include "ui/cards/PlayerCardUI.h"

class PlayerStatUI;

namespace Engine {
class Image;
}
namespace Unit {
class UnitPlayerUI;
}

// The back of a player card: the player's face and five statistics, the batter's or the
// pitcher's, with the team bonuses beside them.
class PlayerBackCard : public PlayerCardUI {
public:
    using PlayerCardUI::Apply;

    void Init() override;
    void Apply(const std::shared_ptr<PlayerBase>& card) override;
    void SetRaycast(bool isRaycast) override;
    void OnClickCard();

    Engine::Ref<Unit::UnitPlayerUI> uiUnitPlayer;
    Engine::Ref<PlayerStatUI> uiPlayerStat;
    Engine::Ref<Engine::Image> img_Raycast;
    Bit32Flag baseFlag;
    Bit32Flag addflag;
};
