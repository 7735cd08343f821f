/*
 * Shows one stage as a dialog and keeps the player's picks in setInfo, the state its pages,
 * rewards and start callback share. Open or Refresh leads to Apply, which stores the stage, writes
 * the labels and changes the page state; the group pages are filled from their onEnter callbacks.
 * A roster or card change writes setInfo first and then runs Apply again on the same stage. Init
 * must have wired the pages before the first Apply.
 */
#include "ui/campaign/CampaignStageBoxUI.h"

#include "club/campaign/StageBase.h"
#include "club/card/PlayerBase.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/Utility.h"
#include "tables/progression/CampaignStageTBL.h"
#include "ui/campaign/StagePlayerGroupUI.h"
#include "ui/campaign/StageRewardGroupUI.h"
#include "ui/campaign/StageTeamGroupUI.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToastUI.h"
#include "ui/roster/PlayerChangeBoxUI.h"
#include "ui/toolkit/UILabel.h"

VESK_COMPONENT(CampaignStageBoxUI, "CampaignStageBoxUI", UIManager) {
    f.Field("label_Title", &CampaignStageBoxUI::label_Title);
    f.Field("label_Desc", &CampaignStageBoxUI::label_Desc);
    f.Field("label_GameStart", &CampaignStageBoxUI::label_GameStart);
    f.Field("label_Time", &CampaignStageBoxUI::label_Time);
    f.Field("rewardGroupUI", &CampaignStageBoxUI::rewardGroupUI);
}

namespace {
[[maybe_unused]] const bool stageBoxMethods =
    (Engine::Methods<CampaignStageBoxUI>::Register("OnGameStart", &CampaignStageBoxUI::OnGameStart),
     Engine::Methods<CampaignStageBoxUI>::Register("OnClose", &CampaignStageBoxUI::OnClose), true);

constexpr int StageBoxDepth = 930;

// Gives 0 for a number outside 0 to 2, which OnChangeRoster takes as having no name: 1 gives
// 1061004, while 3 gives 0 and GetString is not called.
int RosterNameString(int rosterNo) {
    switch (rosterNo) {
        case 0: return 1061003;
        case 1: return 1061004;
        case 2: return 1061005;
        default: return 0;
    }
}
}  // namespace

CampaignStageBoxUI* CampaignStageBoxUI::Open(const std::shared_ptr<Campaign::StageBase>& stage) {
    auto* box = MainUI::ActiveUI<CampaignStageBoxUI>(eUIRootType::Overlay, UI::SatgeBoxUI,
                                                     UIResc("Campaign", "CampaignStageBoxUI"), StageBoxDepth, true, false);
    if (!box) {
        Engine::Debug::LogError("[Campaign] the stage box Campaign/CampaignStageBoxUI could not be opened");
        return nullptr;
    }
    // A null stage still opens the box, with its content left as it was.
    if (stage) box->Apply(stage);
    return box;
}

void CampaignStageBoxUI::Refresh(const std::shared_ptr<Campaign::StageBase>& stage) {
    if (auto* box = MainUI::GetUI<CampaignStageBoxUI>(UI::SatgeBoxUI)) box->Apply(stage);
}

void CampaignStageBoxUI::Init() {
    // The pages' slots first: the manager's own start checks that they exist.
    NewBases(3);
    UIManager::Init();
    // The enum value is also the slot number, so Team goes to slot 0 and Player to slot 1 of the
    // three made above; Tutorial gets no page object here.
    teamGroupUI = AddByFind<StageTeamGroupUI>(static_cast<int>(Page::Team), UIResc("TeamGroupUI"), gameObject(), false);
    playerGroupUI = AddByFind<StagePlayerGroupUI>(static_cast<int>(Page::Player), UIResc("PlayerGroupUI"), gameObject(), false);
    if (!teamGroupUI) Engine::Debug::LogError("[Campaign] the stage box has no TeamGroupUI");
    if (!playerGroupUI) Engine::Debug::LogError("[Campaign] the stage box has no PlayerGroupUI");
    if (teamGroupUI) stateMgr.Add(Page::Team, teamGroupUI.get());
    if (playerGroupUI) stateMgr.Add(Page::Player, playerGroupUI.get());
    if (rewardGroupUI) rewardGroupUI->Init();
    // The callbacks are stored in other objects, so they hold a Ref and test it before use instead
    // of capturing a bare this.
    Engine::Ref<CampaignStageBoxUI> self(this);
    if (teamGroupUI) {
        teamGroupUI->Init();
        teamGroupUI->onEnter = [self] {
            if (self) self->TeamGroupApply();
        };
        teamGroupUI->onChangeRoster = [self](int rosterNo) {
            if (self) self->OnChangeRoster(rosterNo);
        };
    }
    if (playerGroupUI) {
        playerGroupUI->Init();
        playerGroupUI->onEnter = [self] {
            if (self) self->PlayerGroupApply();
        };
        playerGroupUI->onClickChange = [self] {
            if (self) self->OnClickChange();
        };
    }
    UIUtil::SetText(label_GameStart.get(), 1061018);
}

bool CampaignStageBoxUI::Shuts() {
    SetActiveAll(false);
    SetActive(false);
    return true;
}

void CampaignStageBoxUI::Apply(const std::shared_ptr<Campaign::StageBase>& stage) {
    if (!stage) return;
    // Stored before anything is read back: the chapter string and the mode below come from
    // setInfo, not from the stage argument.
    setInfo.SetStageBase(stage);
    const CampaignStageData* data = stage->stageData;
    UIUtil::SetText(label_Title.get(), 1061009, setInfo.GetChapterString(), data ? data->StepNo : 0);
    UIUtil::SetText(label_Desc.get(), data ? data->nameID : 0);

    Page page = Page::Tutorial;
    // Batter and Pitcher share the Player page; a mode not named here falls to Tutorial.
    switch (setInfo.type()) {
        case Campaign::ModeType::Team: page = Page::Team; break;
        case Campaign::ModeType::Batter:
        case Campaign::ModeType::Pitcher: page = Page::Player; break;
        default: page = Page::Tutorial; break;
    }
    // The group pages get their data through onEnter alone, so Apply relies on this call to refill
    // them, also when the page is the same as before.
    stateMgr.ChangeState(page, true);

    if (rewardGroupUI) rewardGroupUI->Apply(setInfo);
    const int expire = data ? data->expireSec : 0;
    // A missing row counts as 0 seconds, which hides the label; 90 shows it with the formatted
    // time.
    UIUtil::SetActive(label_Time.get(), expire > 0);
    if (expire > 0) UIUtil::SetText(label_Time.get(), Manage::Utility::ToExpireTimerString_Colon(expire));
}

void CampaignStageBoxUI::TeamGroupApply() {
    if (teamGroupUI) teamGroupUI->Apply(setInfo);
}

void CampaignStageBoxUI::PlayerGroupApply() {
    if (playerGroupUI) playerGroupUI->Apply(setInfo);
}

void CampaignStageBoxUI::OnChangeRoster(int rosterNo) {
    // The choice goes into setInfo before Apply, because the pages are filled from there; Apply
    // gets the stage already held, so just the roster differs.
    setInfo.SetRoster(rosterNo);
    const int name = RosterNameString(rosterNo);
    ToastUI::Active(Manage::Utility::GetStringFormat(1061035, name ? Manage::Utility::GetString(name) : std::string()),
                    ToastUI::defaultSeconds);
    Apply(setInfo.stageBase);
}

void CampaignStageBoxUI::OnClickChange() {
    const std::shared_ptr<PlayerBase> current = setInfo.pBase();
    const StageBoxSetInfo::CardList candidates = setInfo.lstPlayer();
    PlayerChangeBoxUI* box = PlayerChangeBoxUI::Open(current ? current->lineupIndex() : -1, current, &candidates);
    if (!box) {
        Engine::Debug::LogError("[Campaign] the player change box could not be opened");
        return;
    }
    Engine::Ref<CampaignStageBoxUI> self(this);
    box->onClickChange = [self](const std::shared_ptr<PlayerBase>& card) {
        if (self) self->PlayerGroupAdjust(card);
    };
}

void CampaignStageBoxUI::PlayerGroupAdjust(const std::shared_ptr<PlayerBase>& card) {
    setInfo.SetPlayerBase(card);
    if (auto* box = MainUI::GetUI<PlayerChangeBoxUI>(UI::PlayerChangeBoxUI)) box->Close();
    Apply(setInfo.stageBase);
}

void CampaignStageBoxUI::OnGameStart() {
    // The callback gets a reference to the live setInfo, so a receiver that needs it later must
    // copy it. The box does not close itself here.
    if (onGameStart) onGameStart(setInfo);
}
