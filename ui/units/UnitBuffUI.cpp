/*
 * Fills a team buff card from one table row: background sprite, season and condition text. Apply
 * is the entry point and calls the setters in turn, with groupType as the state that
 * SetActiveGroup relies on.
 */
#include "ui/units/UnitBuffUI.h"

#include "base/Format.h"
#include "base/SpriteAtlasType.h"
#include "club/teambuff/ITeamBuff.h"
#include "club/teambuff/TeamBuffUtility.h"
#include "tables/Utility.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/progression/TeamBuffTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <string>

VESK_COMPONENT(Unit::UnitBuffUI, "Unit.UnitBuffUI", UIBase) {
    f.Field("sprite_BG", &Unit::UnitBuffUI::sprite_BG);
    f.Field("yearGroup", &Unit::UnitBuffUI::yearGroup);
    f.Field("label_Year", &Unit::UnitBuffUI::label_Year);
    f.Field("label_Condition", &Unit::UnitBuffUI::label_Condition);
}

namespace Unit {

// A null buff or row leaves the card showing what it showed before.
void UnitBuffUI::Apply(const TeamBuff::ITeamBuff* buff) {
    if (buff) Apply(buff->buffData());
}

void UnitBuffUI::Apply(const TeamBuffData* row) {
    if (!row) return;
    // Stored before SetActiveGroup, which reads it to decide whether the season group is
    // concerned.
    groupType = row->groupType();
    SetBG(*row);
    SetYear(*row);
    SetCondition(*row);
    SetActiveGroup(true);
}

void UnitBuffUI::SetBG(const TeamBuffData& row) {
    UIUtil::SetSpritePatchImage(sprite_BG.get(), SpriteAtlasType::TeamBuff,
                                TeamBuff::Utility::GetTeamBuffBGName(row.teamGroupTID(), row.cardKind()), false);
}

// For other group types the group is hidden and its label keeps its old text.
void UnitBuffUI::SetYear(const TeamBuffData& row) {
    const bool season = row.groupType() == TeamBuff::GroupType::Year;
    UIUtil::SetActive(yearGroup.get(), season);
    if (season) UIUtil::SetText(label_Year.get(), "{0}", row.year);
}

void UnitBuffUI::SetCondition(const TeamBuffData& row) {
    UIUtil::SetText(label_Condition.get(),
                    Manage::Utility::GetStringFormat(GetConditionString(row.conditionType), row.conditionValue));
}

int UnitBuffUI::GetConditionString(TeamBuff::BuffPlayerType condition) {
    const int value = static_cast<int>(condition);
    // Values 1 to 3 give 1010004 to 1010006; 0 or 4 gives 0.
    return value >= 1 && value <= 3 ? value + 1010003 : 0;
}

void UnitBuffUI::SetActiveGroup(bool value) {
    // The season group is touched only for season buffs, so switching the card on does not bring
    // back the group that SetYear has just hidden.
    if (groupType == TeamBuff::GroupType::Year) UIUtil::SetActive(yearGroup.get(), value);
    UIUtil::SetActive(label_Condition.get(), value);
}

}  // namespace Unit
