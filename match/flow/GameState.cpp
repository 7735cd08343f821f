#include "match/flow/GameState.h"

#include "base/Log.h"
#include "match/flow/GameModule.h"
#include "match/hub/GameManager.h"
#include "match/hub/MatchParts.h"

namespace Match {

void GameState::SetState(GameStateType type, bool force) {
    if (nextState_ != GameStateType::None) Vesk::Log::Warning(log, "Already Change GameState : {0}", EnumName(nextState_));
    nextState_ = type;
    if (force) OnNextState();
}

void GameState::Update() {
    if (!gameMgr_) return;
    if (IGameModuleUI* ui = gameMgr_->gameModuleUI()) {
        if (IModuleUI* moduleUI = ui->curModuleUI()) moduleUI->OnUpdate(state_);
    }
}

void GameState::FixedUpdate() {
    if (gameMgr_ && gameMgr_->gameModule()) gameMgr_->gameModule()->Update(state_);
    OnNextState();
}

void GameState::OnNextState() {
    if (nextState_ == GameStateType::None) return;
    GameModule* module = gameMgr_ ? gameMgr_->gameModule() : nullptr;
    IGameModuleUI* ui = gameMgr_ ? gameMgr_->gameModuleUI() : nullptr;
    if (nextState_ == state_) {
        Vesk::Log::Warning(log, "Same GameState : {0}", EnumName(state_));
    } else {
        if (module) module->Exit(state_);
        if (ui) {
            if (IModuleUI* moduleUI = ui->curModuleUI()) moduleUI->OnExit(state_);
        }
        if (nextState_ == GameStateType::ChangeInning && module) module->OnChangeInning();
        if (state_ == GameStateType::TurnEnd && module) {
            module->OnChange();
            if (ui) ui->Change(module->nextModuleType, true, nextState_);
        }
        state_ = nextState_;
    }
    nextState_ = GameStateType::None;
    if (module) module->Enter(state_);
    if (ui) {
        if (IModuleUI* moduleUI = ui->curModuleUI()) moduleUI->OnEnter(state_);
    }
}

}  // namespace Match
