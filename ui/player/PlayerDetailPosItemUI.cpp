/*
 * Shows one position's short name beside the grade that its value earns. The grade's text and
 * colour come from the same table row, so the two change together.
 */
#include "ui/player/PlayerDetailPosItemUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/define/PlayerDefinePitchGradeTBL.h"
#include "ui/framework/UIUtil.h"

VESK_COMPONENT(PlayerDetailPosItemUI, "PlayerDetailPosItemUI", UIBase) {
    f.Field("label_Title", &PlayerDetailPosItemUI::label_Title);
    f.Field("label_Value", &PlayerDetailPosItemUI::label_Value);
}

void PlayerDetailPosItemUI::Apply(PlayerPosition position, int value) {
    // A position without a name gives an empty title, so the name from an earlier use of the item
    // does not remain.
    UIUtil::SetText(label_Title.get(), Manage::Utility::GetPositionNameENG(position).value_or(std::string()));
    // Without a grade row the label keeps the text it had.
    if (const PlayerDefinePitchGradeData* grade = PlayerDefinePitchGradeTBL::GetDataByValue(value)) {
        UIUtil::SetText(label_Value.get(), grade->gradeStringID);
        UIUtil::SetColor(label_Value.get(), grade->gradeColorID);
    }
}
