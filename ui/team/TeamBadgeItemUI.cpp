/*
 * Shows one badge in the grid and reports clicks on it by badge ID. The item decides nothing about
 * its marks: its owner sets them through SetSelect and SetEquip after Apply, and handles the click
 * in onClickItem.
 */
#include "ui/team/TeamBadgeItemUI.h"

#include "club/uniform/TeamUniformUtility.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RawImage.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/units/UnitStringUI.h"

VESK_COMPONENT(TeamBadgeItemUI, "TeamBadgeItemUI", UIBase) {
    f.Field("stringUI", &TeamBadgeItemUI::stringUI);
    f.Field("texture_Badge", &TeamBadgeItemUI::texture_Badge);
    f.Field("selectGroup", &TeamBadgeItemUI::selectGroup);
    f.Field("equipGroup", &TeamBadgeItemUI::equipGroup);
}

namespace {

constexpr int EquipString = 1021017;

[[maybe_unused]] const bool badgeItemMethods = [] {
    Engine::Methods<TeamBadgeItemUI>::Register("OnClickItem", &TeamBadgeItemUI::OnClickItem);
    return true;
}();

}  // namespace

void TeamBadgeItemUI::Init() { Unit::UnitStringUI::Set(stringUI.get(), 0, EquipString); }

void TeamBadgeItemUI::Apply(const TeamBadgeData& row) {
    // From here on badgeID() returns the row's ID instead of 0, and clicks are passed on.
    hasData_ = true;
    badgeID_ = row.badgeID;
    // Both marks start off, since a pooled item may still carry those of the badge it showed
    // before.
    SetSelect(false);
    SetEquip(false);
    SetBadge(row);
}

void TeamBadgeItemUI::SetSelect(bool value) { UIUtil::SetActive(selectGroup.get(), value); }

void TeamBadgeItemUI::SetEquip(bool value) { UIUtil::SetActive(equipGroup.get(), value); }

void TeamBadgeItemUI::SetBadge(const TeamBadgeData& row) {
    UIUtil::SetRawImage(texture_Badge.get(), TeamUniform::Utility::GetBadgeImage(row.rescName));
}

void TeamBadgeItemUI::OnClickItem() {
    // Without data or a callback the click is ignored.
    if (hasData_ && onClickItem) onClickItem(badgeID_);
}
