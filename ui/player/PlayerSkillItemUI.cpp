/*
 * Draws one skill icon and runs the tool tip that a tap opens. Apply keeps a copy of the skill,
 * and the tap later hands that copy to the lines of the tool tip. The tap also turns the selection
 * mark on; FixedUpdate watches the tool tip and turns the mark off again, so closing the tool tip
 * needs no callback to this icon.
 */
#include "ui/player/PlayerSkillItemUI.h"

#include "base/SpriteAtlasType.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "tables/progression/SkillListTBL.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/player/SkillToolTipItemUI.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitSkillUI.h"

VESK_COMPONENT(PlayerSkillItemUI, "PlayerSkillItemUI", UIBase) {
    f.Field("goTooltipRoot", &PlayerSkillItemUI::goTooltipRoot);
    f.Field("img_BG", &PlayerSkillItemUI::img_BG);
    f.Field("img_icon", &PlayerSkillItemUI::img_icon);
    f.Field("img_Edge", &PlayerSkillItemUI::img_Edge);
    f.Field("img_Mask", &PlayerSkillItemUI::img_Mask);
    f.Field("img_Select", &PlayerSkillItemUI::img_Select);
    f.Field("uiSkillDetail", &PlayerSkillItemUI::uiSkillDetail);
}

namespace {

[[maybe_unused]] const bool skillItemMethods = [] {
    Engine::Methods<PlayerSkillItemUI>::Register("OnClickActiveToolTip", &PlayerSkillItemUI::OnClickActiveToolTip);
    return true;
}();

}  // namespace

void PlayerSkillItemUI::Apply(const PlayerBase::SkillInfo& skill, int /*skillGroup*/) {
    UIUtil::SetActive(img_Select.get(), false);
    UIUtil::SetActive(img_Edge.get(), true);
    skillInfo = skill;
    // An invalid skill is looked up at level 1 instead of its own skillLevel, so there is still a
    // row to draw; a valid skill at level 3 uses the level 3 row.
    const SkillData* row = SkillListTBL::GetData(skill.skillID, skill.isValid() ? skill.skillLevel : 1);
    if (!row) return;
    if (uiSkillDetail) uiSkillDetail->Apply(skill);
    UIUtil::SetActive(img_Mask.get(), !skill.isValid());
    UIUtil::SetSpritePatchImage(img_BG.get(), SpriteAtlasType::PlayerSkill, row->skillBG, false);
    UIUtil::SetSpritePatchImage(img_icon.get(), SpriteAtlasType::PlayerSkill, row->skillIcon, false);
    UIUtil::SetSpritePatchImage(img_Edge.get(), SpriteAtlasType::PlayerSkill, row->skillEdge, false);
}

void PlayerSkillItemUI::ResetUIs() { UIUtil::SetActive(img_Select.get(), false); }

void PlayerSkillItemUI::OnClickActiveToolTip() {
    // A second tap replaces this icon's open tool tip instead of stacking another.
    if (uiToolTip && uiToolTip->isActive() && ToolTipUI::tooltipPool) {
        ToolTipUI::tooltipPool->Delete(uiToolTip->gameObject());
    }
    uiToolTip = ToolTipUI::Active(goTooltipRoot.get(), UIResc("PlayerDetailUI/SkillToolTipItemUI"),
                                  ToolTipUI::AlignType::UpRight, false, true, toolTipLines);
    if (uiToolTip) {
        // Levels follow the order in which the lines are found, not the card's own skill level:
        // three lines get 1, 2 and 3.
        int level = 1;
        for (SkillToolTipItemUI* line : uiToolTip->gameObject()->GetComponentsInChildren<SkillToolTipItemUI>(true)) {
            line->Apply(skillInfo, level++);
        }
    }
    UIUtil::SetActive(img_Select.get(), true);
}

void PlayerSkillItemUI::FixedUpdate() {
    // Dropping the reference makes this run once per closed tool tip; later steps then leave the
    // mark alone until the next tap.
    if (uiToolTip && !uiToolTip->isActiveInHierarchy()) {
        UIUtil::SetActive(img_Select.get(), false);
        uiToolTip = nullptr;
    }
}
