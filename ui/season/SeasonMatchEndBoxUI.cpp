/*
 * Fills the box with both sides of the current match and hides it again after a countdown. Apply
 * reads the season singleton, shows the object and restarts the time that Update runs down. When
 * season data is absent the labels keep their text, but the box still appears.
 */
#include "ui/season/SeasonMatchEndBoxUI.h"

#include "base/Format.h"
#include "club/season/SeasonManager.h"
#include "engine/loop/Time.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/season/SeasonTeamName.h"
#include "ui/toolkit/UILabel.h"

#include <string>

VESK_COMPONENT(SeasonMatchEndBoxUI, "SeasonMatchEndBoxUI", UIBase) {
    f.Field("label_Team", &SeasonMatchEndBoxUI::label_Team);
    f.Field("label_Score", &SeasonMatchEndBoxUI::label_Score);
    f.Field("label_Result", &SeasonMatchEndBoxUI::label_Result);
}

namespace {

// Gives null past the end, so a shorter label list just shows less.
Vesk::UI::UILabel* At(const std::vector<Engine::Ref<Vesk::UI::UILabel>>& labels, std::size_t index) {
    return index < labels.size() ? labels[index].get() : nullptr;
}

}  // namespace

void SeasonMatchEndBoxUI::Apply() {
    SeasonManager& season = SeasonManager::Inst();
    if (season.seasonInfo && season.seasonRound) {
        const int matchNo = season.seasonInfo->matchNo;
        const int userTeam = season.seasonInfo->teamID;
        for (std::size_t side = 0; side < 2; ++side) {
            // The loop counter is both the inning side and the label index, so the two orders must
            // agree.
            const SeasonRound::Round* round = season.seasonRound->FindRound(static_cast<Match::InningType>(side), matchNo);
            if (!round) continue;
            if (auto* team = At(label_Team, side)) SeasonTeamName::Set(*team, round->teamID);
            if (auto* score = At(label_Score, side)) score->SetText(Text::Format("{0}", round->score));
            // Only the user's own round sets the result, so the other side cannot overwrite it.
            if (round->teamID != userTeam || !label_Result) continue;
            switch (round->roundResult) {
                case 0: label_Result->SetText("WIN"); break;
                case 1: label_Result->SetText("LOSE"); break;
                case 2: label_Result->SetText("DRAW"); break;
                default: break;
            }
        }
    }
    SetActive(true);
    remaining_ = ShowSeconds;
}

void SeasonMatchEndBoxUI::Update() {
    // Once the time has run out this returns early, so the box is hidden once per showing.
    if (remaining_ <= 0.0f) return;
    remaining_ -= Engine::Time::deltaTime();
    if (remaining_ <= 0.0f) SetActive(false);
}
