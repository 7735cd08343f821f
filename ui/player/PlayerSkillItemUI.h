#pragma once

#include "club/card/PlayerBaseSkill.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

class ToolTipUI;

namespace Engine {
class Image;
}
namespace Unit {
class UnitSkillUI;
}
namespace Vesk::UI {
class UISpriteAtlas;
}

// A card skill's icon on the player detail pages. A locked skill shows its level-1 look under
// a mask; a tap opens a tool tip of its first three levels and marks the icon until the tool
// tip closes.
class PlayerSkillItemUI : public UIBase {
public:
    // The group is not used.
    void Apply(const PlayerBase::SkillInfo& skill, int skillGroup = 0);
    void ResetUIs();
    void OnClickActiveToolTip();

    void FixedUpdate() override;

    static constexpr int toolTipLines = 3;

    Engine::Ref<Engine::GameObject> goTooltipRoot;
    Engine::Ref<Vesk::UI::UISpriteAtlas> img_BG;
    Engine::Ref<Vesk::UI::UISpriteAtlas> img_icon;
    Engine::Ref<Vesk::UI::UISpriteAtlas> img_Edge;
    Engine::Ref<Engine::Image> img_Mask;
    Engine::Ref<Engine::Image> img_Select;
    Engine::Ref<Unit::UnitSkillUI> uiSkillDetail;
    PlayerBase::SkillInfo skillInfo;
    Engine::Ref<ToolTipUI> uiToolTip;
};
