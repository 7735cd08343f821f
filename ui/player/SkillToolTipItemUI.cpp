/*
 * Fills one level line of a skill tool tip from its table row. Apply compares the card's skill
 * level with the row's to choose between the owned and the locked look; SetTitle and
 * SetDescription replace single texts without touching colours or the mask.
 */
#include "ui/player/SkillToolTipItemUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/progression/SkillListTBL.h"
#include "ui/framework/UIUtil.h"

VESK_COMPONENT(SkillToolTipItemUI, "SkillToolTipItemUI", UIBase) {
    f.Field("img_Mask", &SkillToolTipItemUI::img_Mask);
    f.Field("img_Rating", &SkillToolTipItemUI::img_Rating);
    f.Field("label_Title", &SkillToolTipItemUI::label_Title);
    f.Field("label_Rating", &SkillToolTipItemUI::label_Rating);
    f.Field("label_LockDesc", &SkillToolTipItemUI::label_LockDesc);
    f.Field("label_Desc", &SkillToolTipItemUI::label_Desc);
}

namespace {

constexpr int LockString = 1050111;
constexpr int SkillToolTipRatingString = 1050110;
constexpr int SkillToolTipTitleString = 1050104;

// Colour rows for the three texts of a line, so that each look is one set.
struct LineColors {
    int title;
    int rating;
    int desc;
};
constexpr LineColors OwnedColors{98, 1, 14};
constexpr LineColors LockedColors{2, 2, 2};

}  // namespace

void SkillToolTipItemUI::Apply(const PlayerBase::SkillInfo& skill, int level) {
    const SkillData* row = SkillListTBL::GetData(skill.skillID, level);
    if (!row) return;
    // With a skill at level 3, the rows of levels 1 to 3 count as owned and the row of level 4 is
    // locked.
    const bool owned = skill.skillLevel >= row->skillLevel;
    UIUtil::SetActive(img_Mask.get(), !owned);
    UIUtil::SetActive(label_LockDesc.get(), !owned);
    UIUtil::SetActive(img_Rating.get(), owned);
    const LineColors& colors = owned ? OwnedColors : LockedColors;
    UIUtil::SetColor(label_Title.get(), colors.title);
    UIUtil::SetColor(label_Rating.get(), colors.rating);
    UIUtil::SetColor(label_Desc.get(), colors.desc);
    // Written for owned lines too; there the label is hidden by the SetActive above.
    UIUtil::SetText(label_LockDesc.get(), LockString);
    UIUtil::SetText(label_Rating.get(), SkillToolTipRatingString, row->rating);
    UIUtil::SetText(label_Title.get(), SkillToolTipTitleString, Manage::Utility::GetString(row->skillNameStringID), row->skillLevel);
    UIUtil::SetText(label_Desc.get(), Manage::Utility::GetString(row->skillDescStringID));
}

// Apply writes the same label, so a title set here lasts only until the next Apply that finds a
// row.
void SkillToolTipItemUI::SetTitle(std::string_view text) { UIUtil::SetText(label_Title.get(), text); }

void SkillToolTipItemUI::SetDescription(std::string_view text) { UIUtil::SetText(label_Desc.get(), text); }
