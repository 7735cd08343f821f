#pragma once

#include "club/card/PlayerBaseSkill.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <string_view>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// One level line of a skill's tool tip: owned levels in full colour, the others masked with
// the lock text.
class SkillToolTipItemUI : public UIBase {
public:
    // Nothing changes when the skill has no row at that level.
    void Apply(const PlayerBase::SkillInfo& skill, int level);
    void SetTitle(std::string_view text);
    void SetDescription(std::string_view text);

    Engine::Ref<Engine::Image> img_Mask;
    Engine::Ref<Engine::Image> img_Rating;
    Engine::Ref<Engine::Text> label_Title;
    Engine::Ref<Engine::Text> label_Rating;
    Engine::Ref<Engine::Text> label_LockDesc;
    Engine::Ref<Engine::Text> label_Desc;
};
