/*
 * Runs the campaign from scene entry to the start of a match. CampaignScene::Start makes the
 * settings, protocol, page manager and UI root, then chooses the first page. Pages send requests
 * through GProtocol; CampaignSceneProtocol takes the answers, lets GProtocol read them, and then
 * changes or refreshes the page. The pages share the scene's CampaignSetInfo, which gathers the
 * chosen chapter, stage and roster until OnGameStart turns them into the prepared match in
 * GameData.
 */
#include "boot/scenes/CampaignScene.h"

#include "base/Format.h"
#include "boot/scenes/CampaignSceneUI.h"
#include "boot/scenes/GameData.h"
#include "club/account/UserInfo.h"
#include "club/campaign/CampaignSetInfo.h"
#include "club/campaign/StageBoxSetInfo.h"
#include "club/roster/UserTeamManager.h"
#include "core/app/AppCrash.h"
#include "core/bindings/MainBottomPackets.h"
#include "core/bindings/MainTopPackets.h"
#include "core/effects/EffectChapterOpenInfo.h"
#include "core/effects/EventActionManager.h"
#include "core/flow/AppScene.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/ComponentRegistry.h"
#include "net/answers/PacketHandler.h"
#include "net/requests/GProtocol.h"
#include "ui/campaign/CampaignChapterSceneUI.h"
#include "ui/campaign/CampaignStageBoxUI.h"
#include "ui/campaign/CampaignStageSceneUI.h"
#include "ui/campaign/EffectCampaignUnLockBoxUI.h"
#include "ui/framework/MainUI.h"
#include "ui/lobby/MainBottomUI.h"
#include "ui/lobby/MainTopUI.h"
#include "ui/message/MessageBoxUI.h"
#include "ui/overlay/ToastUI.h"

#include <algorithm>
#include <exception>

VESK_COMPONENT(CampaignScene, "CampaignScene", Engine::MonoBehaviour) {}

namespace {

using Net::GProtocol;
using Net::PROTOCOL_TYPE;
using CampaignSub = CampaignSubSceneType;

constexpr float ToastSeconds = 2.0f;
// "The match could not be set up": a side of the stage cannot be built.
constexpr int MatchNotSetUpString = 1061041;
// "The result did not reach the server": the stage is not recorded as cleared.
constexpr int EndNotReportedString = 1061042;

// The page actions of one page entry, under the campaign's UI slot.
std::unique_ptr<PacketRegister> RegisterAdjust(CampaignSubScene& page, PROTOCOL_TYPE answer, CampaignScene* scene) {
    auto packets = std::make_unique<PacketRegister>();
    Engine::Ref<CampaignScene> owner(scene);
    const CampaignSub type = page.sceneType;
    // The action captures the page's type and a Ref to the scene, not the page itself. The page is
    // looked up again on every call, so an action that runs after the manager is gone finds
    // nothing and does nothing. The same action serves the page's own answer and item use.
    auto adjust = [owner, type] {
        CampaignScene* live = owner.get();
        auto* manager = live ? live->sceneMgr() : nullptr;
        if (auto* sub = manager ? dynamic_cast<CampaignSubScene*>(manager->Find(type)) : nullptr) sub->Adjust();
    };
    packets->Regist(answer, UI::CampaignScene, adjust);
    packets->Regist(PROTOCOL_TYPE::A_ITEM_USE, UI::CampaignScene, adjust);
    return packets;
}

}  // namespace

void CampaignSceneProtocol::OnRecvMessage(Net::PROTOCOL_TYPE type, Net::PacketRead& reader) {
    switch (type) {
        case PROTOCOL_TYPE::A_CAMPAIGN: return OnRecv_A_CAMPAIGN(reader);
        case PROTOCOL_TYPE::A_CAMPAIGN_STAGE: return OnRecv_A_CAMPAIGN_STAGE(reader);
        case PROTOCOL_TYPE::A_CAMPAIGN_NEW_CHAPTER: return OnRecv_A_CAMPAIGN_NEW_CHAPTER(reader);
        case PROTOCOL_TYPE::A_CAMPAIGN_CHAPTER_REWARD: return OnRecv_A_CAMPAIGN_CHAPTER_REWARD(reader);
        case PROTOCOL_TYPE::A_CAMPAIGN_STAGE_REWARD: return OnRecv_A_CAMPAIGN_STAGE_REWARD(reader);
        // Types the campaign does not handle itself go on to the base protocol.
        default: PassOn(type, reader);
    }
}

void CampaignSceneProtocol::OnFailed(const Net::Result& result) {
    const std::string text = result.ToString();
    ToastUI::Active(text, ToastSeconds, true);
    Engine::Debug::LogError(Text::Format("#Network : OnRecv_{0} Error {1}", result.packetName(), text));
}

void CampaignSceneProtocol::OnRecv_A_CAMPAIGN(Net::PacketRead& reader) {
    // The answer is read before the move, because entering the chapter page applies the chapter
    // list at once.
    GProtocol::OnRecv_A_CAMPAIGN(reader);
    if (CampaignScene* owner = scene(); owner && owner->sceneMgr()) owner->sceneMgr()->Move(CampaignSub::Chapter);
}

void CampaignSceneProtocol::OnRecv_A_CAMPAIGN_STAGE(Net::PacketRead& reader) {
    GProtocol::OnRecv_A_CAMPAIGN_STAGE(reader);
    // Actions registered for this answer get the current chapter while the old page is still
    // current; the move to the stage map follows.
    Net::PacketHandler::PacketAction(PROTOCOL_TYPE::A_CAMPAIGN_STAGE, CampaignManager::Inst().GetCurrChapterBase());
    if (CampaignScene* owner = scene(); owner && owner->sceneMgr()) owner->sceneMgr()->Move(CampaignSub::Stage);
}

void CampaignSceneProtocol::OnRecv_A_CAMPAIGN_NEW_CHAPTER(Net::PacketRead& reader) {
    const Net::Result result = GProtocol::OnRecv_A_CAMPAIGN_NEW_CHAPTER(reader);
    // A failed answer ends here, so no unlock effect is queued and the page is not refreshed.
    if (!result.isOK()) return OnFailed(result);
    // The unlock box finishes the effect when it closes, so the effect queue goes on.
    EventActionManager::Inst().PushEvent(std::make_shared<EffectChapterOpenInfo>([](EffectChapterOpenInfo& effect) {
        // The effect's address is kept for the box's closing callback. The outer lambda returns
        // whether the box opened, so the effect learns when there is no box to wait for.
        IEventAction* self = &effect;
        return EffectCampaignUnLockBoxUI::Open([self] {
                   // The queue may have been cleared while the box was up.
                   const auto& queued = EventActionManager::Inst().events();
                   // The saved address is only compared with the queued events, and is
                   // dereferenced only after a match. If the effect has left the queue, closing
                   // the box does nothing.
                   if (std::any_of(queued.begin(), queued.end(), [self](const auto& e) { return e.get() == self; }))
                       self->Finish();
               }) != nullptr;
    }));
    if (CampaignScene* owner = scene()) owner->Adjust();
}

void CampaignSceneProtocol::OnRecv_A_CAMPAIGN_CHAPTER_REWARD(Net::PacketRead& reader) {
    const Net::Result result = GProtocol::OnRecv_A_CAMPAIGN_CHAPTER_REWARD(reader);
    if (!result.isOK()) return OnFailed(result);
    if (CampaignScene* owner = scene()) owner->Adjust();
}

void CampaignSceneProtocol::OnRecv_A_CAMPAIGN_STAGE_REWARD(Net::PacketRead& reader) {
    const Net::Result result = GProtocol::OnRecv_A_CAMPAIGN_STAGE_REWARD(reader);
    if (!result.isOK()) return OnFailed(result);
    if (CampaignScene* owner = scene()) owner->Adjust();
}

// This and the two accessors below return null when the page has no scene or the scene has not
// made that part, so callers test the result before use.
CampaignSceneUI* CampaignSubScene::sceneUI() const { return scene() ? scene()->sceneUI() : nullptr; }

CampaignSceneProtocol* CampaignSubScene::sceneProtocol() const { return scene() ? scene()->sceneProtocol() : nullptr; }

std::shared_ptr<CampaignSetInfo> CampaignSubScene::setInfo() const { return scene() ? scene()->setInfo() : nullptr; }

// Fetches the page from its slot without showing it, which is what Adjust needs: a refresh must
// not bring up a page. Enter uses ActiveUI instead. The slot index is the sub-scene's enum value.
CampaignChapterSceneUI* CampaignChapterScene::ui() const {
    CampaignSceneUI* root = sceneUI();
    return root ? root->GetUI<CampaignChapterSceneUI>(static_cast<int>(CampaignSub::Chapter)) : nullptr;
}

void CampaignChapterScene::Enter() {
    CampaignSubScene::Enter();
    packetEvent_ = RegisterAdjust(*this, PROTOCOL_TYPE::A_CAMPAIGN, scene());
    CampaignSceneUI* root = sceneUI();
    auto* page = root ? root->ActiveUI<CampaignChapterSceneUI>(CampaignSub::Chapter) : nullptr;
    // Without a page there is nothing to connect, and no new chapters are claimed either. The page
    // actions registered above stay in place.
    if (!page) return;
    Engine::Ref<CampaignScene> owner(scene());
    // This page object belongs to the scene's manager, while the UI page can outlive it. Each
    // callback therefore checks the Ref to the scene before it touches this.
    page->onClickItem = [this, owner](int id) {
        if (owner) OnChapterChoice(id);
    };
    page->onClickBack = [this, owner] {
        if (owner) Back();
    };
    page->onClickReward = [this, owner](int id) {
        if (owner) OnChapterReward(id);
    };
    page->Apply(CampaignSetInfo::lstChapters());
    const auto info = setInfo();
    const std::vector<int> ids = info ? info->GetNoneOpenChapterList() : std::vector<int>{};
    // An empty list sends no request. Otherwise the answer arrives in
    // OnRecv_A_CAMPAIGN_NEW_CHAPTER, which queues the unlock box and refreshes this page.
    if (!ids.empty()) GProtocol::OnSend_R_CAMPAIGN_NEW_CHAPTER(std::vector<std::int32_t>(ids.begin(), ids.end()));
}

// Only hides the page. packetEvent_ is left alone until the next Enter replaces it.
void CampaignChapterScene::Exit() {
    if (CampaignSceneUI* root = sceneUI()) root->InActiveUI(CampaignSub::Chapter);
}

void CampaignChapterScene::Adjust() {
    if (CampaignChapterSceneUI* page = ui()) page->Apply(CampaignSetInfo::lstChapters());
}

void CampaignChapterScene::OnChapterChoice(int chapterID) {
    // The choice is stored before the request goes out, since its answer leads to the stage map,
    // which is filled from the same settings.
    if (const auto info = setInfo()) info->SetChapter(chapterID);
    GProtocol::OnSend_R_CAMPAIGN_STAGE(chapterID);
}

void CampaignChapterScene::OnChapterReward(int chapterID) { GProtocol::OnSend_R_CAMPAIGN_CHAPTER_REWARD(chapterID); }

CampaignStageSceneUI* CampaignStageScene::ui() const {
    CampaignSceneUI* root = sceneUI();
    return root ? root->GetUI<CampaignStageSceneUI>(static_cast<int>(CampaignSub::Stage)) : nullptr;
}

void CampaignStageScene::Enter() {
    CampaignSubScene::Enter();
    // Back from a match whose end the game server did not get: its stage stays as the server has it.
    CampaignManager& campaign = CampaignManager::Inst();
    // Zero means that no stage is pending. The mark is reset before the box opens, so the message
    // appears once and not on the next entry.
    if (campaign.unreportedStage != 0) {
        campaign.unreportedStage = 0;
        MessageBoxUI::Open(MsgType::Ok, EndNotReportedString);
    }
    CampaignSceneUI* root = sceneUI();
    // A missing page skips only the callbacks and the first fill. Unlike in the chapter page, the
    // rest of Enter still runs and registers the page actions.
    if (auto* page = root ? root->ActiveUI<CampaignStageSceneUI>(CampaignSub::Stage) : nullptr) {
        Engine::Ref<CampaignScene> owner(scene());
        page->onClickBack = [this, owner] {
            if (owner) Back();
        };
        page->onClickStage = [this, owner](const std::shared_ptr<Campaign::StageBase>& stage) {
            if (owner) OnStageChoice(stage);
        };
        page->onClickRewardItem = [this, owner](int id) {
            if (owner) OnStageReward(id);
        };
        page->Apply(setInfo());
    }
    packetEvent_ = RegisterAdjust(*this, PROTOCOL_TYPE::A_CAMPAIGN_STAGE_REWARD, scene());
}

void CampaignStageScene::Exit() {
    if (CampaignSceneUI* root = sceneUI()) root->InActiveUI(CampaignSub::Stage);
}

void CampaignStageScene::Adjust() {
    // Refreshes the stages on the existing page; the full Apply with the settings happens only on
    // entry.
    if (CampaignStageSceneUI* page = ui()) page->AdjustStage();
}

void CampaignStageScene::OnStageReward(int stageID) { GProtocol::OnSend_R_CAMPAIGN_STAGE_REWARD(stageID); }

void CampaignStageScene::OnStageChoice(const std::shared_ptr<Campaign::StageBase>& stage) {
    if (!stage) return;
    // The tapped stage is recorded before the box opens. OnGameStart sets it again from the box,
    // whose stage is the one that counts for the match.
    if (const auto info = setInfo()) info->SetStage(stage->stageID());
    CampaignStageBoxUI* box = CampaignStageBoxUI::Open(stage);
    if (!box) return;
    Engine::Ref<CampaignScene> owner(scene());
    box->onGameStart = [this, owner](const StageBoxSetInfo& info) {
        if (owner) OnGameStart(info);
    };
}

// Copies the box's stage, player and roster into the shared settings, and only then asks for the
// match data. A box without a stage sets stage 0. Without settings nothing happens at all.
void CampaignStageScene::OnGameStart(const StageBoxSetInfo& box) {
    const auto info = setInfo();
    if (!info) return;
    info->SetStage(box.stageBase ? box.stageBase->stageID() : 0);
    info->SetPlayer(box.pBase());
    info->SetRoster(box.currRoster);
    // The stage's match becomes the campaign mode's prepared match, which the game-play scene plays.
    bool prepared = info->SetMatchData();
    // Setting up takes two steps. SetMatchData must succeed first; OnMatchMode then takes the
    // match the campaign handed over and builds the manager from it. That second step can still
    // leave null, for example when one team is missing, so the result is checked again.
    if (prepared) {
        GameData::OnMatchMode(Match::GameMode::Campaign);
        prepared = GameData::matchDataMgr() != nullptr;
    }
    if (!prepared) {
        Engine::Debug::LogError("[Campaign] the stage's match could not be set up; the stage does not start");
        MessageBoxUI::Open(MsgType::Ok, MatchNotSetUpString);
        return;
    }
    // Reached only with a prepared match. On failure the bottom bar stays, and the player remains
    // on the stage map with a message.
    MainBottomUI::Active(false);
    AppScene::Load(SceneType::GamePlayScene, true);
}

// The base class gets the page shape and a factory that makes both pages for a scene. The pages
// are handed over as unique pointers, so the receiver owns them.
CampaignSceneManager::CampaignSceneManager()
    : SubSceneManager(CampaignShape, [](CampaignScene& scene) {
          std::vector<std::unique_ptr<Base>> pages;
          pages.push_back(std::make_unique<CampaignChapterScene>(&scene));
          pages.push_back(std::make_unique<CampaignStageScene>(&scene));
          return pages;
      }) {}

bool CampaignSceneManager::OnBack() {
    // After a match the scene can open directly on the stage map, with no list beneath it. With a
    // stack count of 1 on the stage map, back moves to the chapter list; with a count of 2 it
    // returns one step. On the list itself it is always Return.
    if (stackCount() < 2 && currentScene() != CampaignSub::Chapter) return Move(CampaignSub::Chapter);
    return Return();
}

void CampaignScene::RegisterScene(ScreenSceneServices services) {
    // The services are stored in the lambda because it makes the scene object on a later load.
    // They are copied, not moved, so the lambda can run again. They must reach services_ before
    // Start, which builds the protocol from them.
    Engine::SceneManager::RegisterScene(SceneName, [services = std::move(services)](Engine::Scene) {
        Engine::GameObject::Create(SceneName)->AddComponent<CampaignScene>()->services_ = services;
    });
}

void CampaignScene::Start() {
    try {
        AppScene::Push(this);
        Net::PacketHandler::Initialize();
        // A roster number the club does not hold would leave the stage without the user's team:
        // the campaign plays with the account's selected roster until the stage box picks another.
        CampaignManager& campaign = CampaignManager::Inst();
        if (!UserTeamManager::Inst().FindRoster(campaign.currRoster)) campaign.SetPlayRoster(UserInfo::selectRosterNo());
        setInfo_ = std::make_shared<CampaignSetInfo>();
        sceneProtocol_ = std::make_unique<CampaignSceneProtocol>(services_);
        // An early return here or after the page manager's Initialize leaves the later parts null,
        // which is why the scene's accessors and handlers test for them.
        if (!sceneProtocol_->Initialize(this)) return;
        sceneMgr_ = std::make_unique<CampaignSceneManager>();
        if (!sceneMgr_->Initialize(this)) return;
        sceneUI_ = MainUI::ActiveUI<CampaignSceneUI>(eUIRootType::Camera, UI::CampaignScene,
                                                     UIResc("Campaign", "CampaignSceneUI"), 9000, true, false);
        // A failed load is only logged and the scene goes on; pages then find no UI root and skip
        // their page work.
        if (!sceneUI_) Engine::Debug::LogError("[ CampaignSceneUI ] Load failed!! ");
        MainTopUI::Active(true, MainTopPackets::Make());
        MainBottomUI::Active(true, MainBottomPackets::Make());
        // The first page is chosen last, because its Enter needs the UI root. For 0 no page is
        // shown yet: the answer to the request makes the move to the chapter list. Any value other
        // than 0 and 1 opens the list without asking.
        switch (AppScene::Inst().subSceneType()) {
            case 0: GProtocol::OnSend_R_CAMPAIGN(); break;
            case 1: sceneMgr_->Move(CampaignSub::Stage); break;
            default: sceneMgr_->Move(CampaignSub::Chapter); break;
        }
    } catch (...) {
        AppCrash::CrashProcess(std::current_exception());
    }
}

// The pages go first, while the protocol and UI root they reach through the scene still exist.
// Resetting the manager also makes any later page action a no-op.
void CampaignScene::OnDestroy() {
    if (sceneMgr_) {
        sceneMgr_->DestroyScenes();
        sceneMgr_.reset();
    }
    if (sceneProtocol_) sceneProtocol_->Destroy();
    sceneProtocol_.reset();
    // The UI is cleaned up only if this scene had a root. The Ref is emptied first, so sceneUI()
    // gives null during the cleanup.
    if (sceneUI_) {
        sceneUI_ = nullptr;
        MainUI::CleanUIs();
    }
}

bool CampaignScene::OnMove(int subScene, int) {
    if (!sceneMgr_) return false;
    sceneMgr_->Move(static_cast<CampaignSub>(subScene));
    return true;
}

void CampaignScene::Adjust() {
    if (!sceneMgr_) return;
    auto* current = dynamic_cast<CampaignSubScene*>(sceneMgr_->currentObject());
    // Refreshes only when the current page object and the manager's current type agree, so a page
    // that does not match the current type is left alone.
    if (current && current->sceneType == sceneMgr_->currentScene()) current->Adjust();
}
