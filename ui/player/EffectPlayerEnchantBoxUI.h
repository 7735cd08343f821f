#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/player/EffectClock.h"
#include "ui/player/PlayerEffects.h"

namespace Engine {
class Text;
}

// The enchant result: the step and the level cap before and after. It ignores close and the
// back key until its animations have run, then finishes the effect and hides.
class EffectPlayerEnchantBoxUI : public UIBase {
public:
    static bool Open(PlayerEnchantEffect effect);

    void Apply(PlayerEnchantEffect effect);
    void Close();

    void Init() override;
    bool Shuts() override;

    Engine::Ref<Engine::Text> label_Title;
    Engine::Ref<Engine::Text> label_Desc;
    Engine::Ref<Engine::Text> label_PrevEnchant;
    Engine::Ref<Engine::Text> label_CurrEnchant;
    Engine::Ref<Engine::Text> label_PrevMaxLv;
    Engine::Ref<Engine::Text> label_CurrMaxLv;
    EffectClock clock;
    PlayerEnchantEffect enchantInfo;
};
