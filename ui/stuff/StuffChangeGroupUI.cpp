/*
 * Draws the worn piece next to its possible replacement. The two sides are set separately:
 * SetTarget ignores null and leaves the worn side as it was, while SetDestItem takes null as a
 * state of its own and switches to the empty notice.
 */
#include "ui/stuff/StuffChangeGroupUI.h"

#include "base/SpriteAtlasType.h"
#include "club/stuff/StuffBase.h"
#include "club/stuff/StuffUtility.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/progression/StuffListTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/stuff/StuffItemUI.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <string>

VESK_COMPONENT(StuffChangeGroupUI, "StuffChangeGroupUI", UIBase) {
    f.Field("uiTarget", &StuffChangeGroupUI::uiTarget);
    f.Field("label_Target", &StuffChangeGroupUI::label_Target);
    f.Field("sprite_Arrow", &StuffChangeGroupUI::sprite_Arrow);
    f.Field("goMaterialGroup", &StuffChangeGroupUI::goMaterialGroup);
    f.Field("goEmptyGroup", &StuffChangeGroupUI::goEmptyGroup);
    f.Field("uiMaterial", &StuffChangeGroupUI::uiMaterial);
    f.Field("label_Material", &StuffChangeGroupUI::label_Material);
    f.Field("label_Empty", &StuffChangeGroupUI::label_Empty);
}

namespace {

// Grade and name; "-" for a piece without a design row.
std::string GradeAndName(const StuffBase& entry) {
    // Both grade and name are read from the design row, so without it neither can be shown.
    const StuffData* row = entry.stuffData();
    return row ? Manage::StuffUtility::GetStuffGradeByName(row->grade, row->nameStr) : std::string("-");
}

}  // namespace

// The notice text is fixed, so it is written once here and SetDestItem has no need to touch it.
void StuffChangeGroupUI::Init() { UIUtil::SetText(label_Empty.get(), EmptyString); }

void StuffChangeGroupUI::SetTarget(const std::shared_ptr<StuffBase>& target) {
    if (!target) return;
    if (uiTarget) uiTarget->Apply(target);
    UIUtil::SetText(label_Target.get(), GradeAndName(*target));
}

void StuffChangeGroupUI::SetDestItem(const std::shared_ptr<StuffBase>& material) {
    UIUtil::SetActive(goMaterialGroup.get(), material != nullptr);
    UIUtil::SetActive(goEmptyGroup.get(), !material);
    UIUtil::SetSpritePatchImage(sprite_Arrow.get(), SpriteAtlasType::PlayerManage, material ? ArrowChosen : ArrowEmpty, false);
    // The previous material's item and text stay in place in the hidden group; the next choice
    // overwrites them.
    if (!material) return;
    if (uiMaterial) uiMaterial->Apply(material);
    UIUtil::SetText(label_Material.get(), GradeAndName(*material));
}
