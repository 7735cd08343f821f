/*
 * Swaps the match screen's module UI and forwards state entry, update and exit to it, doing
 * nothing while there is none. Change() destroys the old one before asking the factory, so the old
 * has let go before the new initialises.
 */
#include "ui/match/GameModuleUI.h"

#include "engine/log/Debug.h"

GameModuleUI::~GameModuleUI() {
    // The match is going away: the module UI lets go of the screen as on a change.
    if (curModuleUI_) curModuleUI_->Destroy();
}

bool GameModuleUI::Change(Match::PlayModuleType type, bool force, Match::GameStateType state) {
    if (curModuleUI_) {
        if (curModuleUI_->GetModuleType() == type || !force) return false;
        curModuleUI_->Destroy();
        curModuleUI_.reset();
    }
    if (!onGetModuleUI) return false;
    curModuleUI_ = Create(type);
    if (!curModuleUI_) return false;
    if (!curModuleUI_->Initialize()) return false;
    // The new module UI hears of the change before any state. Only a forced change enters the
    // state here; an unforced first one waits for a later Enter().
    curModuleUI_->OnModuleChanged(curModuleUI_->GetModuleType());
    if (force) curModuleUI_->OnEnter(state);
    return true;
}

std::unique_ptr<ModuleUI> GameModuleUI::Create(Match::PlayModuleType type) const {
    return onGetModuleUI ? onGetModuleUI(type) : nullptr;
}

void GameModuleUI::Enter(Match::GameStateType state) {
    if (curModuleUI_) curModuleUI_->OnEnter(state);
}

void GameModuleUI::Update(Match::GameStateType state) {
    if (curModuleUI_) curModuleUI_->OnUpdate(state);
}

void GameModuleUI::Exit(Match::GameStateType state) {
    if (curModuleUI_) curModuleUI_->OnExit(state);
}

void GameModuleUI::SetModuleUIFactory(Match::ModuleUIFactory factory) {
    if (!factory) {
        onGetModuleUI = nullptr;
        return;
    }
    onGetModuleUI = [factory = std::move(factory)](Match::PlayModuleType type) -> std::unique_ptr<ModuleUI> {
        std::unique_ptr<Match::IModuleUI> made = factory(type);
        if (auto* ours = dynamic_cast<ModuleUI*>(made.get())) {
            // Ownership moves only once the cast has succeeded; until then made still owns the
            // object, so one of another kind is deleted on return.
            made.release();
            return std::unique_ptr<ModuleUI>(ours);
        }
        if (made) Engine::Debug::LogError("[UI] module ui of another kind refused");
        return nullptr;
    };
}
