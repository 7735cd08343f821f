#include "ui/match/GamePlaySceneUI.h"

#include "core/AppScene.h"
#include "engine/serialize/ComponentRegistry.h"
#include "match/flow/Instance.h"
#include "match/scene/GamePlayScene.h"
#include "ui/framework/UIResc.h"
#include "ui/match/ActionPlayUI.h"
#include "ui/match/CampaignSingleViewModuleUI.h"
#include "ui/match/GameStateUI.h"
#include "ui/match/MatchBatterUI.h"
#include "ui/match/MatchDefenderUI.h"
#include "ui/match/MatchGameOptionUI.h"
#include "ui/match/MatchGamePlayUI.h"
#include "ui/match/MatchPitcherUI.h"
#include "ui/match/MatchRunnerUI.h"
#include "ui/match/ModulePlayUI.h"
#include "ui/match/SinglePlayModuleUI.h"
#include "ui/match/SingleViewModuleUI.h"

VESK_COMPONENT(GamePlaySceneUI, "GamePlaySceneUI", UIManager) {}

void GamePlaySceneUI::Init() {
    NewBases(static_cast<int>(UIType::Max));
    UIManager::Init();
    if (hideLobbyTopBar) hideLobbyTopBar();
    gameStateUI = std::make_unique<GameStateUI>();
}

void GamePlaySceneUI::Clear() {
    if (gameStateUI) gameStateUI->Clear();
    gameStateUI.reset();
    UIManager::Clear();
}

std::unique_ptr<ModuleUI> GamePlaySceneUI::CreateModuleUI(Match::PlayModuleType type) {
    switch (type) {
        case Match::PlayModuleType::CampaignSingleView:
            return std::make_unique<CampaignSingleViewModuleUI>(this);
        case Match::PlayModuleType::SingleView:
            return std::make_unique<SingleViewModuleUI>(this);
        case Match::PlayModuleType::SinglePlay:
            return std::make_unique<SinglePlayModuleUI>(this);
        default:
            return nullptr;
    }
}

GamePlayScene* GamePlaySceneUI::gamePlayScene() { return dynamic_cast<GamePlayScene*>(AppScene::scene()); }

IGamePlaySceneProtocol* GamePlaySceneUI::sceneProtocol() {
    GamePlayScene* scene = gamePlayScene();
    return scene ? scene->sceneProtocol() : nullptr;
}

Match::ModuleUIFactory GamePlaySceneUI::ModuleUIFactory() {
    Engine::Ref<GamePlaySceneUI> self(this);
    return [self](Match::PlayModuleType type) -> std::unique_ptr<Match::IModuleUI> {
        GamePlaySceneUI* screen = self.get();
        return screen ? screen->CreateModuleUI(type) : nullptr;
    };
}

void GamePlaySceneUI::Set_ModulePlayUI(ModulePlayUI* playUI) { modulePlayUI = playUI; }

template <class T>
T* GamePlaySceneUI::PlaySlot(int index) const {
    ModulePlayUI* playUI = modulePlayUI.get();
    return playUI ? playUI->GetUI<T>(index) : nullptr;
}

MatchGamePlayUI* GamePlaySceneUI::uiGamePlay() const { return PlaySlot<MatchGamePlayUI>(0); }
MatchBatterUI* GamePlaySceneUI::uiBatterCtrl() const { return PlaySlot<MatchBatterUI>(1); }
MatchRunnerUI* GamePlaySceneUI::uiRunnerCtrl() const { return PlaySlot<MatchRunnerUI>(2); }
MatchPitcherUI* GamePlaySceneUI::uiPitcherCtrl() const { return PlaySlot<MatchPitcherUI>(3); }
MatchDefenderUI* GamePlaySceneUI::uiDefenderCtrl() const { return PlaySlot<MatchDefenderUI>(4); }
ActionPlayUI* GamePlaySceneUI::uiActionPlay() const { return PlaySlot<ActionPlayUI>(5); }

MatchGameOptionUI* GamePlaySceneUI::GetMatchGameOptionUI() {
    const int slot = static_cast<int>(UIType::GameOption);
    if (ModulePlayUI* playUI = modulePlayUI.get(); playUI && playUI->slotCount() > slot) {
        return playUI->GetUI<MatchGameOptionUI>(slot);
    }
    MatchGameOptionUI* panel = Active<MatchGameOptionUI>(
        slot, UIResc("GamePlay/Campaign", "MatchCampaignGameOptionUI"), gameObject(), false, true);
    if (panel && gameStateUI) gameStateUI->Add(panel);
    return panel;
}

void GamePlaySceneUI::OnEnter(Match::GameStateType state) {
    if (gameStateUI) gameStateUI->OnEnter(state);
}

void GamePlaySceneUI::OnUpdate(Match::GameStateType state) {
    if (gameStateUI) gameStateUI->OnUpdate(state);
}

void GamePlaySceneUI::OnExit(Match::GameStateType state) {
    if (gameStateUI) gameStateUI->OnExit(state);
}

Match::DataManager* GamePlaySceneUI::dataMgr() { return Match::Instance::dataMgr(); }
Match::GameInterface* GamePlaySceneUI::gameInterface() { return Match::Instance::gameInterface(); }
Match::Team* GamePlaySceneUI::attackTeam() { return Match::Instance::attackTeam(); }
Match::Team* GamePlaySceneUI::defenseTeam() { return Match::Instance::defenseTeam(); }
