/*
 * Fills one row with a pitch's name and with the grade looked up from the pitch's average. Apply
 * also keeps a copy of the pitch, and OnClickToolTip later builds the velocity text from that
 * copy, so the tooltip belongs to the pitch applied last.
 */
#include "ui/player/PlayerDetailBallItemUI.h"

#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/define/PlayerDefinePitchGradeTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToolTipUI.h"

VESK_COMPONENT(PlayerDetailBallItemUI, "PlayerDetailBallItemUI", UIBase) {
    f.Field("label_Title", &PlayerDetailBallItemUI::label_Title);
    f.Field("label_Value", &PlayerDetailBallItemUI::label_Value);
    f.Field("goTooltipRoot", &PlayerDetailBallItemUI::goTooltipRoot);
}

namespace {

constexpr int VelocityString = 1050056;

[[maybe_unused]] const bool ballItemMethods = [] {
    Engine::Methods<PlayerDetailBallItemUI>::Register("OnClickToolTip", &PlayerDetailBallItemUI::OnClickToolTip);
    return true;
}();

}  // namespace

void PlayerDetailBallItemUI::Apply(const PlayerPitchStat& pitch) {
    pitchData = pitch;
    UIUtil::SetText(label_Title.get(), Manage::Utility::GetPitchTypeString(pitch.pitchTID));
    // An average without a grade row leaves the label's text and colour as they were.
    if (const PlayerDefinePitchGradeData* grade = PlayerDefinePitchGradeTBL::GetDataByValue(pitch.average())) {
        UIUtil::SetText(label_Value.get(), grade->gradeStringID);
        UIUtil::SetColor(label_Value.get(), grade->gradeColorID);
    }
}

void PlayerDetailBallItemUI::OnClickToolTip() {
    // The order maximum, average, minimum has to match the placeholders of the string.
    const std::string text = Manage::Utility::GetStringFormat(VelocityString, pitchData.velocityMax(), pitchData.velocityAvg(),
                                                              pitchData.velocityMin());
    uiToolTip = ToolTipUI::Active(goTooltipRoot.get(), std::string_view(text), ToolTipUI::AlignType::UpCenter, false, true, 1);
}
