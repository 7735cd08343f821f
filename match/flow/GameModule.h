#pragma once

#include "club/roster/GameMode.h"
#include "match/hub/GameStateType.h"
#include "match/hub/Module.h"

#include <functional>
#include <memory>

namespace Match {

class GameManager;

// The holder of the current play module. Its owner hands it the maker of the modules by type;
// a type the maker has no module for cannot be created.
class GameModule {
public:
    using Maker = std::function<std::unique_ptr<Module>(PlayModuleType)>;

    // Only SinglePlay, SingleView and CampaignSingleView have modules; other types are refused.
    GameModule(GameManager* gm, Maker maker) : gameMgr(gm), maker_(std::move(maker)) {}

    // Null, with the failure logged, for a type without a module.
    std::unique_ptr<Module> Create(PlayModuleType type) const;
    void SetNextModule(PlayModuleType type) { nextModuleType = type; }
    void SetNextInningModule(PlayModuleType type) { nextInningModuleType = type; }
    bool Change(PlayModuleType type, bool force, GameStateType state);
    void OnChange();
    void OnChangeInning();
    void Enter(GameStateType state);
    void Update(GameStateType state);
    void Exit(GameStateType state);

    PlayModuleType moduleType() const { return curModule ? curModule->GetModuleType() : PlayModuleType::Max; }
    Module* module() const { return curModule.get(); }
    // Frees the module without its Destroy hook: the match is going away, not switching.
    void Release() { curModule.reset(); }

    GameManager* gameMgr = nullptr;
    PlayModuleType nextModuleType = PlayModuleType::None;
    PlayModuleType nextInningModuleType = PlayModuleType::None;

private:
    Maker maker_;
    std::unique_ptr<Module> curModule;
};

}  // namespace Match
