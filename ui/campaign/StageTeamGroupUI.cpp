/*
 * Draws the home and away teams of a stage with the game situation it starts from, and lets the
 * user pick another owned roster through a tool tip. The group hands the same info and roster
 * number to both units, and each works out from the settings whether it is the user's side. A
 * picked roster travels through OnChangeRoster and the group's callback to the owner; currRoster
 * changes only when Apply runs again. Update must keep running, because it notes when a tool tip
 * was closed from elsewhere.
 */
#include "ui/campaign/StageTeamGroupUI.h"

#include "base/Format.h"
#include "club/campaign/StageBoxSetInfo.h"
#include "club/roster/Roster.h"
#include "club/roster/TeamFactory.h"
#include "club/roster/UserTeamManager.h"
#include "club/teambuff/TeamRating.h"
#include "club/uniform/TeamUniformUtility.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/loop/Time.h"
#include "tables/Utility.h"
#include "tables/ai/AiTeamTBL.h"
#include "tables/content/TeamListTBL.h"
#include "ui/campaign/CampaignStageToolTipUI.h"
#include "ui/framework/UIResc.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISprite.h"
#include "ui/toolkit/UITexture.h"

#include <string>

VESK_COMPONENT(StageTeamUnitUI, "StageTeamUnitUI", UIBase) {
    f.Field("go_MyTeam", &StageTeamUnitUI::go_MyTeam);
    f.Field("label_Rating", &StageTeamUnitUI::label_Rating);
    f.Field("label_Score", &StageTeamUnitUI::label_Score);
    f.Field("go_ImgRoot", &StageTeamUnitUI::go_ImgRoot);
    f.Field("texture_Badge", &StageTeamUnitUI::texture_Badge);
    f.Field("go_BtnGroup", &StageTeamUnitUI::go_BtnGroup);
    f.Field("go_ToolTipRoot", &StageTeamUnitUI::go_ToolTipRoot);
    f.Field("btn_Rosters", &StageTeamUnitUI::btn_Rosters);
    f.Field("img_Rosters", &StageTeamUnitUI::img_Rosters);
    f.Field("img_Select", &StageTeamUnitUI::img_Select);
}

VESK_COMPONENT(StageTeamGroupUI, "StageTeamGroupUI", UIBase) {
    f.Field("homeTeamUnitUI", &StageTeamGroupUI::homeTeamUnitUI);
    f.Field("awayTeamUnitUI", &StageTeamGroupUI::awayTeamUnitUI);
    f.Field("label_Inning", &StageTeamGroupUI::label_Inning);
    f.Field("label_BallStrike", &StageTeamGroupUI::label_BallStrike);
    f.Field("label_Out", &StageTeamGroupUI::label_Out);
    f.Field("go_Bases", &StageTeamGroupUI::go_Bases);
}

namespace {
[[maybe_unused]] const bool teamUnitMethods =
    (Engine::Methods<StageTeamUnitUI>::Register("OnClickRoster", &StageTeamUnitUI::OnClickRoster), true);

constexpr int InningTop = 0;
constexpr int InningBottom = 1;
}  // namespace

void StageTeamUnitUI::Apply(const StageBoxSetInfo& info, bool isHome, int rosterNo) {
    setInfo = &info;
    settingData = info.settingData();
    currRoster = rosterNo;
    if (!settingData) return;
    const bool myHome = settingData->isMyHome();
    // True when this unit shows the user's side. If the user plays away, myHome is false, so the
    // unit with isHome false gets true and the home unit gets false.
    isMyTeam = (myHome && isHome) || (!myHome && !isHome);
    teamData = isMyTeam ? info.myTeamData() : info.aiTeamData();
    // Missing side data counts as not run by the computer: badge and rating then come from the
    // user's team, and the score is 0.
    const bool isAi = teamData && teamData->isAi();

    UIUtil::SetActive(go_MyTeam.get(), isMyTeam);
    // The starting score is a number: handed to the text-id form it would show whatever text
    // has the score's id, and log a missing text for every score without one.
    UIUtil::SetText(label_Score.get(), "{0}", teamData ? teamData->score : 0);
    // The buttons choose among the user's own rosters, so they are hidden for the opponent and for
    // a user side that the computer runs.
    UIUtil::SetActive(go_BtnGroup.get(), isMyTeam && !isAi);

    const AiTeamData* aiTeam = isAi ? AiTeamTBL::GetData(teamData->aiTeamID) : nullptr;
    const int teamTID = isAi ? (aiTeam ? aiTeam->teamID : 0) : UserTeamManager::Inst().teamTID;
    if (const TeamListData* team = TeamListTBL::GetData(teamTID); team && texture_Badge)
        texture_Badge->SetTexture(TeamUniform::Utility::GetBadgeImage(team->teamEmblemName));
    if (go_ImgRoot) {
        // The user's side is enlarged. The 1.0 is set explicitly so that a unit which changes
        // sides between stages returns to normal size.
        const float scale = isMyTeam ? 1.3f : 1.0f;
        go_ImgRoot->transform()->SetLocalScale({scale, scale, 1.0f});
    }

    // A roster outside the owned list shows no rating rather than another roster's.
    const std::shared_ptr<Roster> roster =
        isAi ? TeamFactory::Make_AiRoster(teamData->aiTeamID) : UserTeamManager::Inst()[currRoster];
    if (roster) {
        UIUtil::SetText(label_Rating.get(), 1061013,
                        Manage::Utility::GetMoneyText(Manage::Rating::TeamRating::GetRatingByRoster(roster.get())));
    } else {
        UIUtil::SetText(label_Rating.get(), std::string_view());
    }

    const int owned = UserTeamManager::Inst().rosterCount();
    // The three lists are matched by index but may differ in length, hence the separate bounds
    // checks. With 5 buttons and 3 owned rosters, buttons 0 to 2 can be tapped and show state 0,
    // while 3 and 4 are disabled and show state 1.
    for (int i = 0; i < static_cast<int>(btn_Rosters.size()); ++i) {
        if (i < static_cast<int>(img_Select.size())) UIUtil::SetActive(img_Select[i].get(), i == currRoster);
        if (btn_Rosters[i]) btn_Rosters[i]->SetInteractable(i < owned);
        if (i < static_cast<int>(img_Rosters.size()) && img_Rosters[i]) img_Rosters[i]->UpdateState(i < owned ? 0 : 1, false);
    }
}

bool StageTeamUnitUI::isToolTipOpen() const { return uiToolTip && uiToolTip->isActive() && toolTipIndex >= 0; }

void StageTeamUnitUI::Update() {
    // Every touch closes the open tool tips before the tap reaches a button: remember when ours
    // went, so the tap that closed it counts as the second tap on its button.
    if (toolTipIndex >= 0 && !isToolTipOpen()) {
        // CloseToolTip resets toolTipIndex itself, so this branch is reached only when something
        // else closed the tip.
        closedFrame = Engine::Time::frameCount();
        uiToolTip = nullptr;
        toolTipIndex = -1;
    }
}

bool StageTeamUnitUI::ClosedByThisTap() const {
    // An index still set means Update has not yet noticed the closing. Otherwise the tap may come
    // in the noted frame or the one after: with closedFrame 100, taps in frames 100 and 101 count,
    // and one in frame 102 opens a tip again. A closedFrame of -1 means no closing is waiting to
    // be matched.
    return toolTipIndex >= 0 || (closedFrame >= 0 && Engine::Time::frameCount() - closedFrame <= 1);
}

void StageTeamUnitUI::CloseToolTip() {
    if (uiToolTip) uiToolTip->Close(true);
    uiToolTip = nullptr;
    toolTipIndex = -1;
}

void StageTeamUnitUI::OnClickRoster(int index) {
    if (isToolTipOpen() || ClosedByThisTap()) {
        CloseToolTip();
        // Forgetting the frame lets the next tap open a tip, even one that follows within the
        // one-frame window.
        closedFrame = -1;
        return;
    }
    // The same bound that makes the buttons interactable, checked again because the roster count
    // is read afresh at the tap.
    if (index < 0 || index >= UserTeamManager::Inst().rosterCount()) return;
    if (index >= static_cast<int>(go_ToolTipRoot.size()) || !go_ToolTipRoot[index]) {
        Engine::Debug::LogError(Text::Format("[Campaign] the stage box has no tool-tip root for roster {0}", index));
        return;
    }
    const bool myHome = settingData && settingData->isMyHome();
    ToolTipUI* tip = ToolTipUI::Active(go_ToolTipRoot[index].get(), UIResc("Campaign", "CampaignStageToolTipUI"),
                                       myHome ? ToolTipUI::AlignType::CenterLeft : ToolTipUI::AlignType::CenterRight);
    // The cast turns content of another type into null, which is handled like a failed opening.
    // uiToolTip and toolTipIndex are set only after this check, so a failed attempt is not taken
    // for an open tip.
    auto* content = tip && !tip->lstUIPrefab.empty() ? dynamic_cast<CampaignStageToolTipUI*>(tip->lstUIPrefab[0].get()) : nullptr;
    if (!content) {
        Engine::Debug::LogError("[Campaign] the roster tool tip Campaign/CampaignStageToolTipUI could not be opened");
        return;
    }
    uiToolTip = tip;
    toolTipIndex = index;
    content->Init();
    Engine::Ref<StageTeamUnitUI> self(this);
    content->onClickRoster = [self](int rosterNo) {
        if (self) self->OnChangeRoster(rosterNo);
    };
    // The local shared_ptr keeps the roster alive while Apply works with the raw pointer.
    const std::shared_ptr<Roster> roster = UserTeamManager::Inst()[index];
    content->Apply(roster.get(), currRoster);
}

void StageTeamUnitUI::OnChangeRoster(int rosterNo) {
    // The tip is closed before the owner is told, so its state is already cleared if the callback
    // leads straight to a new Apply.
    CloseToolTip();
    if (onChangeRoster) onChangeRoster(rosterNo);
}

void StageTeamGroupUI::Init() {
    UIBase::Init();
    Engine::Ref<StageTeamGroupUI> self(this);
    // Either unit can be the user's side, depending on the stage, so both forward their choice to
    // the group's callback.
    for (StageTeamUnitUI* unit : {homeTeamUnitUI.get(), awayTeamUnitUI.get()}) {
        if (!unit) continue;
        unit->Init();
        unit->onChangeRoster = [self](int rosterNo) {
            if (self && self->onChangeRoster) self->onChangeRoster(rosterNo);
        };
    }
}

void StageTeamGroupUI::Enter() {
    SetActive(true);
    if (onEnter) onEnter();
}

void StageTeamGroupUI::Apply(const StageBoxSetInfo& info) {
    settingData = info.settingData();
    if (homeTeamUnitUI) homeTeamUnitUI->Apply(info, true, info.currRoster);
    if (awayTeamUnitUI) awayTeamUnitUI->Apply(info, false, info.currRoster);
    if (!settingData) return;
    // An inningType other than these two empties the label, so the former stage's inning does not
    // remain.
    if (settingData->inningType == InningTop)
        UIUtil::SetText(label_Inning.get(), 1061014, settingData->startInning);
    else if (settingData->inningType == InningBottom)
        UIUtil::SetText(label_Inning.get(), 1061015, settingData->startInning);
    else
        UIUtil::SetText(label_Inning.get(), std::string_view());
    UIUtil::SetText(label_BallStrike.get(), 1061016, settingData->ballCount, settingData->strikeCount);
    UIUtil::SetText(label_Out.get(), 1061017, settingData->outCount);
    const int bases[] = {settingData->base1_LineupIndex, settingData->base2_LineupIndex, settingData->base3_LineupIndex};
    // A lineup index above 0 marks a base as occupied: indexes 4, 0 and 7 light the first and
    // third bases. The loop also stops at the end of go_Bases if it holds fewer than three.
    for (int i = 0; i < 3 && i < static_cast<int>(go_Bases.size()); ++i) UIUtil::SetActive(go_Bases[i].get(), bases[i] > 0);
}
