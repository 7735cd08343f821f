#pragma once

#include "club/enchant/PlayerDetailStuffInfo.h"
#include "engine/object/Ref.h"
#include "ui/player/PlayerDetailPage.h"

#include <functional>
#include <memory>
#include <vector>

class StuffBase;
class StuffEffectGroupUI;
class StuffSlotItemUI;

namespace Unit {
class UnitPlayerUI;
}

// The equipment page of the player detail box: the card's five slots and the effect of what it
// wears. Equip and unequip go to the box, which sends them.
class PlayerDetailEquipGroupUI : public PlayerDetailPage {
public:
    void Init() override;
    void Refresh(const PlayerDetail::PlayerInfo& info) override;
    void Apply(const PlayerDetail::StuffInfo& info);

    void OnClickItem(int slot);
    void OnClickEquip(const std::shared_ptr<StuffBase>& entry);
    void OnClickUnEquip(int uID);

    Engine::Ref<Unit::UnitPlayerUI> playerBaseUI;
    Engine::Ref<StuffEffectGroupUI> effectGroup;
    std::vector<Engine::Ref<StuffSlotItemUI>> stuffs;
    std::function<void(const std::shared_ptr<StuffBase>& entry)> onClickEquip;
    std::function<void(int uID)> onClickUnEquip;
    PlayerDetail::StuffInfo stuffInfo;
};
