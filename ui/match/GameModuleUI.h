#pragma once

#include "club/roster/GameMode.h"
#include "match/hub/GameStateType.h"
#include "match/hub/MatchParts.h"
#include "ui/match/ModuleUI.h"

#include <functional>
#include <memory>

// The match screen's module UI of the current play module, made by a factory that the match's
// load step binds to the screen. Owned by the match's manager and sole owner of the current
// module UI.
class GameModuleUI : public Match::IGameModuleUI {
public:
    using dgOnGetModuleUI = std::function<std::unique_ptr<ModuleUI>(Match::PlayModuleType)>;

    ~GameModuleUI() override;

    // False, changing nothing, when a module UI is current and either has this type or force
    // is off; false, leaving none, without a factory or for a type without a module UI; false,
    // keeping the new one, when it fails to initialise.
    bool Change(Match::PlayModuleType type, bool force, Match::GameStateType state) override;
    // The flow's factory gives its own module UI kind; only ours can be held here.
    void SetModuleUIFactory(Match::ModuleUIFactory factory) override;
    std::unique_ptr<ModuleUI> Create(Match::PlayModuleType type) const;
    void Enter(Match::GameStateType state);
    void Update(Match::GameStateType state);
    void Exit(Match::GameStateType state);

    ModuleUI* curModuleUI() const override { return curModuleUI_.get(); }

    dgOnGetModuleUI onGetModuleUI;

private:
    std::unique_ptr<ModuleUI> curModuleUI_;
};
