/*
 * Shows the ratings of one roster in a bubble and offers to switch to it. Init writes the fixed
 * labels; Apply fills in the roster's values and remembers its number in roster, which
 * OnClickChange later passes to the callback. The number -1 means that no roster is on offer.
 */
#include "ui/campaign/CampaignStageToolTipUI.h"

#include "club/roster/Roster.h"
#include "club/teambuff/TeamRating.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/Utility.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISprite.h"

VESK_COMPONENT(CampaignStageToolTipUI, "CampaignStageToolTipUI", UIBaseTooltip) {
    f.Field("img_Roster", &CampaignStageToolTipUI::img_Roster);
    f.Field("label_TotalRating", &CampaignStageToolTipUI::label_TotalRating);
    f.Field("label_Pitcher", &CampaignStageToolTipUI::label_Pitcher);
    f.Field("label_PitcherRating", &CampaignStageToolTipUI::label_PitcherRating);
    f.Field("label_Batter", &CampaignStageToolTipUI::label_Batter);
    f.Field("label_BatterRating", &CampaignStageToolTipUI::label_BatterRating);
    f.Field("label_RosterChange", &CampaignStageToolTipUI::label_RosterChange);
    f.Field("btn_Change", &CampaignStageToolTipUI::btn_Change);
}

namespace {
[[maybe_unused]] const bool toolTipMethods =
    (Engine::Methods<CampaignStageToolTipUI>::Register("OnClickChange", &CampaignStageToolTipUI::OnClickChange), true);
}  // namespace

void CampaignStageToolTipUI::Init() {
    UIBaseTooltip::Init();
    UIUtil::SetText(label_Batter.get(), 1061007);
    UIUtil::SetText(label_Pitcher.get(), 1061006);
    UIUtil::SetText(label_RosterChange.get(), 1061034);
}

void CampaignStageToolTipUI::Apply(const Roster* rosterData, int currRoster) {
    if (!rosterData) {
        // Nothing to pick: a reused bubble must not offer the roster it showed before.
        roster = -1;
        UIUtil::SetActive(btn_Change.get(), false);
        return;
    }
    using Manage::Rating::TeamRating;
    roster = rosterData->rosterNo;
    if (img_Roster) img_Roster->UpdateState(roster, false);
    // Three separate rating calls: the total is not summed here from the pitcher and batter
    // values.
    UIUtil::SetText(label_TotalRating.get(), Manage::Utility::GetMoneyText(TeamRating::GetRatingByRoster(rosterData)));
    UIUtil::SetText(label_PitcherRating.get(),
                    Manage::Utility::GetMoneyText(TeamRating::GetRatingByRosterPitchers(rosterData)));
    UIUtil::SetText(label_BatterRating.get(), Manage::Utility::GetMoneyText(TeamRating::GetRatingByRosterBatters(rosterData)));
    // The roster already in use is not offered again: showing roster 1 with currRoster 1 hides the
    // button, with currRoster 0 it appears.
    UIUtil::SetActive(btn_Change.get(), roster != currRoster);
}

void CampaignStageToolTipUI::OnClickChange() {
    // Tested here as well as by hiding the button: -1 does not reach the callback, while 0 is a
    // valid roster number and does.
    if (roster >= 0 && onClickRoster) onClickRoster(roster);
}
