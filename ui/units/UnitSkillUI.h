#pragma once

#include "club/card/PlayerBase.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

struct SkillData;

namespace Vesk::UI {
class UILabel;
}

namespace Unit {

// A player skill's name with its level, its rating caption and value, coloured by whether the
// skill is in effect.
class UnitSkillUI : public UIBase {
public:
    // A skill of level 0 is shown at level 1.
    void Apply(const PlayerBase::SkillInfo& info);
    void SetLabel_SkillName(const SkillData& row, const PlayerBase::SkillInfo& info);
    void SetLabel_Rating(const PlayerBase::SkillInfo& info);
    void SetLabel_Value(const SkillData& row, const PlayerBase::SkillInfo& info);

    Engine::Ref<Vesk::UI::UILabel> label_SkillName;
    Engine::Ref<Vesk::UI::UILabel> label_Rating;
    Engine::Ref<Vesk::UI::UILabel> label_Value;
};

}  // namespace Unit
