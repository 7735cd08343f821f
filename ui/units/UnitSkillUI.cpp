/*
 * Shows one skill in three labels, taking texts and numbers from the skill table row and the
 * colour from whether the skill is valid. Apply looks the row up once and hands it to the three
 * setters, which all write through the same helper. The setters are public, but two of them need a
 * row the caller has already found.
 */
#include "ui/units/UnitSkillUI.h"

#include "club/card/PlayerBaseSkill.h"
#include "tables/Utility.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/content/ContentsColorTBL.h"
#include "tables/progression/SkillListTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"

#include <algorithm>
#include <string>

VESK_COMPONENT(Unit::UnitSkillUI, "Unit.UnitSkillUI", UIBase) {
    f.Field("label_SkillName", &Unit::UnitSkillUI::label_SkillName);
    f.Field("label_Rating", &Unit::UnitSkillUI::label_Rating);
    f.Field("label_Value", &Unit::UnitSkillUI::label_Value);
}

namespace Unit {

namespace {

constexpr int NameString = 1050104;
constexpr int RatingString = 1050105;
constexpr int ValueString = 1050018;
constexpr int InvalidColor = 96;

// A label the template left empty is skipped. The qualified SetColor call runs Engine::Graphic's
// own version, even if a derived label overrides it.
void Write(Vesk::UI::UILabel* label, const std::string& text, int colorID) {
    if (!label) return;
    UIUtil::SetText(label, text);
    label->Engine::Graphic::SetColor(ContentsColorTBL::GetColor(colorID));
}

}  // namespace

void UnitSkillUI::Apply(const PlayerBase::SkillInfo& info) {
    // Level 0 is raised to 1 for the lookup, so a skill at level 0 shows the level 1 name and
    // rating. Its colour still comes from info.isValid(), not from the raised level.
    const SkillData* row = SkillListTBL::GetData(info.skillID, std::max(info.skillLevel, 1));
    // Without a row, the labels keep whatever an earlier call wrote.
    if (!row) return;
    SetLabel_SkillName(*row, info);
    SetLabel_Rating(info);
    SetLabel_Value(*row, info);
}

void UnitSkillUI::SetLabel_SkillName(const SkillData& row, const PlayerBase::SkillInfo& info) {
    Write(label_SkillName.get(),
          Manage::Utility::GetStringFormat(NameString, Manage::Utility::GetString(row.skillNameStringID), row.skillLevel),
          info.isValid() ? 99 : InvalidColor);
}

void UnitSkillUI::SetLabel_Rating(const PlayerBase::SkillInfo& info) {
    Write(label_Rating.get(), Manage::Utility::GetString(RatingString), info.isValid() ? 5 : InvalidColor);
}

void UnitSkillUI::SetLabel_Value(const SkillData& row, const PlayerBase::SkillInfo& info) {
    Write(label_Value.get(),
          Manage::Utility::GetStringFormat(ValueString, Manage::Utility::GetNumberString(row.GetRating())),
          info.isValid() ? 99 : InvalidColor);
}

}  // namespace Unit
