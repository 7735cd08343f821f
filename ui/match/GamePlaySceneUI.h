#pragma once

#include "base/EnumNames.h"
#include "club/roster/GameMode.h"
#include "engine/object/Ref.h"
#include "match/hub/MatchParts.h"
#include "ui/framework/UIManager.h"
#include "ui/match/GameStateUI.h"
#include "ui/match/IGameStateUI.h"

#include <memory>

namespace Match {
class DataManager;
class GameInterface;
class IPresentationWatcher;
struct MatchScreenTexts;
class Team;
}  // namespace Match

class ActionPlayUI;
class MatchBatterUI;
class MatchDefenderUI;
class MatchGameOptionUI;
class MatchGamePlayUI;
class MatchHitResultUI;
class MatchPitcherUI;
class MatchRunnerUI;
class ModulePlayUI;
class ModuleUI;

// The screen of the game-play scene: holds the match's heads-up layer and passes every change
// of the game state to the parts registered with it. The current module UI drives it; the
// module play UI it shows is a child object it does not own (its module UI does).
class GamePlaySceneUI : public UIManager, public IGameStateUI {
public:
    VESK_ENUM_NESTED(UIType, int, (GamePlayUI, 0), (BatterUI, 1), (RunnerUI, 2), (PitcherUI, 3), (DefenderUI, 4),
                     (ActionPlayUI, 5), (StadiumDisplay, 6), (StadiumTime, 7), (StadiumHR, 8), (GameOption, 9),
                     (Max, 10))

    // Also sets up the hit-result panel the screen's template holds and has it follow the state.
    void Init() override;
    void Clear() override;
    // Whom the screen tells, at each state it enters, what it shows then; none for nobody.
    void Watch(Match::IPresentationWatcher* watcher) { watcher_ = watcher; }
    // The texts the screen shows now: the score, inning and count of the options panel's
    // readout, the runners on the field and the announcement of the hit-result panel.
    Match::MatchScreenTexts ShownTexts() const;
    MatchHitResultUI* uiHitResult() const { return hitResult_.get(); }

    // None for a type without a module UI.
    std::unique_ptr<ModuleUI> CreateModuleUI(Match::PlayModuleType type);
    // CreateModuleUI of this screen as the match flow's factory; none once the screen is gone.
    Match::ModuleUIFactory ModuleUIFactory();
    void Set_ModulePlayUI(ModulePlayUI* playUI);

    // The panels in slots 0 to 5 of the module play UI; none without one.
    MatchGamePlayUI* uiGamePlay() const;
    MatchBatterUI* uiBatterCtrl() const;
    MatchRunnerUI* uiRunnerCtrl() const;
    MatchPitcherUI* uiPitcherCtrl() const;
    MatchDefenderUI* uiDefenderCtrl() const;
    ActionPlayUI* uiActionPlay() const;
    // Slot 9 of a module play UI that has one; otherwise this screen's own slot 9, made from
    // its template when empty and registered as a follower each time activation gives it.
    MatchGameOptionUI* uiGameOption() { return GetMatchGameOptionUI(); }
    MatchGameOptionUI* GetMatchGameOptionUI();

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;

    void ActiveDisplayUI() {}
    void OnModuleChange() {}

    static Match::DataManager* dataMgr();
    static Match::GameInterface* gameInterface();
    static Match::Team* attackTeam();
    static Match::Team* defenseTeam();

    std::unique_ptr<GameStateUI> gameStateUI;
    Engine::Ref<ModulePlayUI> modulePlayUI;

private:
    template <class T>
    T* PlaySlot(int index) const;

    Match::IPresentationWatcher* watcher_ = nullptr;
    Engine::Ref<MatchHitResultUI> hitResult_;
};
