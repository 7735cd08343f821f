/*
 * Writes the match and round numbers from the season header to two labels, adding 1 so that a
 * stored 0 reads as 1.
 */
#include "ui/season/SeasonMenuUI.h"

#include "base/Format.h"
#include "club/season/SeasonManager.h"
#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/toolkit/UILabel.h"

VESK_COMPONENT(SeasonMenuUI, "SeasonMenuUI", UIBase) {
    f.Field("label_MatchNo", &SeasonMenuUI::label_MatchNo);
    f.Field("label_MatchRound", &SeasonMenuUI::label_MatchRound);
}

void SeasonMenuUI::Adjust() {
    const auto& info = SeasonManager::Inst().seasonInfo;
    // Without a header the labels keep their previous text and an error is logged.
    if (!info) {
        Engine::Debug::LogError("[SeasonMenuUI] no season header to show");
        return;
    }
    if (label_MatchNo) label_MatchNo->SetText(Text::Format("MatchNo.{0}", info->matchNo + 1));
    if (label_MatchRound) label_MatchRound->SetText(Text::Format("RoundNo.{0}", info->roundNo + 1));
}
