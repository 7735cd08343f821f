/*
 * Shows the name of the item's position and the grade of a value passed in, where the position
 * comes from the serialized field and not from the caller.
 */
#include "ui/player/PlayerDetailBatterItemUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/define/PlayerDefinePositionGradeTBL.h"
#include "ui/framework/UIUtil.h"

#include <algorithm>

VESK_COMPONENT(PlayerDetailBatterItemUI, "PlayerDetailBatterItemUI", UIBase) {
    f.Field("label_Pos", &PlayerDetailBatterItemUI::label_Pos);
    f.Field("label_Grade", &PlayerDetailBatterItemUI::label_Grade);
    f.Field("posType", &PlayerDetailBatterItemUI::posType);
}

void PlayerDetailBatterItemUI::Apply(int value) {
    // A position without an English name empties the label.
    UIUtil::SetText(label_Pos.get(), Manage::Utility::GetPositionNameENG(posType).value_or(std::string()));
    // Without a row for the value the grade label stays unchanged.
    if (const PlayerDefinePositionGradeData* grade = PlayerDefinePositionGradeTBL::GetData(std::max(0, value))) {
        UIUtil::SetText(label_Grade.get(), grade->gradeName);
        UIUtil::SetColor(label_Grade.get(), grade->gradeColorID);
    }
}
