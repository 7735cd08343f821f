#include "match/flow/GameModule.h"

#include "engine/log/Debug.h"
#include "match/acts/GameForceSystem.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"

#include <string>
#include <unordered_map>

namespace Match {

namespace {

// The trace line of a state, made once per state: the flow changes state thousands of times a match.
const std::string& StateTrace(GameStateType state) {
    static std::unordered_map<GameStateType, std::string> made;
    auto it = made.find(state);
    if (it == made.end()) it = made.emplace(state, "#GameStateType: " + EnumName(state)).first;
    return it->second;
}

bool HasModule(PlayModuleType type) {
    return type == PlayModuleType::SinglePlay || type == PlayModuleType::SingleView ||
           type == PlayModuleType::CampaignSingleView;
}

}  // namespace

std::unique_ptr<Module> GameModule::Create(PlayModuleType type) const {
    std::unique_ptr<Module> module;
    if (HasModule(type)) {
        if (maker_) module = maker_(type);
    }
    if (!module) Engine::Debug::LogError("Failed GameModule Create : " + EnumName(type));
    return module;
}

bool GameModule::Change(PlayModuleType type, bool force, GameStateType state) {
    nextModuleType = type;
    nextInningModuleType = type;
    if (force) {
        OnChange();
        Enter(state);
    }
    return true;
}

void GameModule::OnChange() {
    if (moduleType() == nextModuleType || nextModuleType == PlayModuleType::None) return;
    std::unique_ptr<Module> next = Create(nextModuleType);
    if (!next) return;
    if (curModule) curModule->Destroy();
    curModule = std::move(next);
    curModule->Initialize(gameMgr);
    if (gameMgr && gameMgr->gameForce()) gameMgr->gameForce()->End();
    Instance::OnLinkProtocol();
}

void GameModule::OnChangeInning() {
    if (nextInningModuleType == PlayModuleType::None) return;
    if (curModule && nextInningModuleType == curModule->GetModuleType()) return;
    nextModuleType = nextInningModuleType;
}

void GameModule::Enter(GameStateType state) {
    // A trace of every state change, not a fault: shown only at the debug log level.
    Engine::Debug::Log(StateTrace(state));
    if (curModule) curModule->OnEnter(state);
}

void GameModule::Update(GameStateType state) {
    if (curModule) curModule->OnUpdate(state);
}

void GameModule::Exit(GameStateType state) {
    if (curModule) curModule->OnExit(state);
}

}  // namespace Match
