#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/player/EffectClock.h"
#include "ui/player/PlayerEffects.h"

namespace Engine {
class RawImage;
class Text;
}  // namespace Engine
namespace Vesk::UI {
class UISpriteAtlas;
}

// The effect box that announces a skill opened or raised by an enchant. It holds close and the
// back key until its animations have run, then finishes the effect so the queue moves on.
class SkillUpFxBoxUI : public UIBase {
public:
    // True when the effect was taken: shown, or finished at once when its skill level has no
    // row, which is what an enchant that raised no skill queues.
    static bool Open(SkillUpEffect effect);

    void Apply(SkillUpEffect effect);
    void OnClose();
    void Close();

    void Init() override;
    bool Shuts() override;

    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_SkillBG;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_SkillIcon;
    Engine::Ref<Engine::RawImage> texture_NewSkill;
    Engine::Ref<Engine::RawImage> texture_UpgradeSkill;
    Engine::Ref<Engine::Text> label_SkillName;
    Engine::Ref<Engine::Text> label_SkillDesc;
    Engine::Ref<Engine::Text> label_SkillOpen;
    EffectClock clock;
    SkillUpEffect info;
};
