#pragma once

#include "base/values/Bit32Flag.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

class PlayerStatUI;

namespace Engine {
class Text;
}
namespace PlayerDetail {
class StuffInfo;
}

// What a card's equipment adds: the five stats of its side from the equipment and set layers,
// and the equipment rating.
class StuffEffectGroupUI : public UIBase {
public:
    void Apply(const PlayerDetail::StuffInfo& info);

    void Init() override;

    Bit32Flag categories;
    Engine::Ref<PlayerStatUI> uiStat;
    Engine::Ref<Engine::Text> label_Title;
    Engine::Ref<Engine::Text> label_Rating;
};
