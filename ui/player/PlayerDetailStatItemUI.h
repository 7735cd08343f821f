#pragma once

#include "base/UnitEnum.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

class PlayerBase;
class PlayerStatUI;

namespace Engine {
class Text;
}

// One statistic of a card on the info page in three rows: what the card has of its own, what
// its tendency tree adds and what its equipment (pieces and sets together) adds.
class PlayerDetailStatItemUI : public UIBase {
public:
    void Init() override;
    void Apply(const PlayerBase* card);

    Engine::Ref<Engine::Text> label_Property;
    Engine::Ref<Engine::Text> label_Equip;
    // The statistic the item shows; set per item in the template.
    UnitEnum::PlayerStat unitStatType = UnitEnum::PlayerStat::None;
    Engine::Ref<PlayerStatUI> uiBaseStat;
    Engine::Ref<PlayerStatUI> uiTendencyStat;
    Engine::Ref<PlayerStatUI> uiStuffStat;
};
