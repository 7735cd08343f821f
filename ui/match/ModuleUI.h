#pragma once

#include "club/roster/GameMode.h"
#include "engine/object/Ref.h"
#include "match/hub/MatchParts.h"

class GamePlaySceneUI;

// The match screen's side of one play module: told about every state entry and exit and every
// frame, which it passes to the screen. Owned by GameModuleUI from one Change to the next; the
// screen belongs to its object and may be gone, in which case the calls do nothing.
class ModuleUI : public Match::IModuleUI {
public:
    explicit ModuleUI(GamePlaySceneUI* screen);

    virtual Match::PlayModuleType GetModuleType() const = 0;
    virtual bool Initialize() = 0;
    virtual void Destroy() = 0;
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;
    virtual void OnModuleChanged(Match::PlayModuleType) {}

    Engine::Ref<GamePlaySceneUI> sceneUI;

protected:
    // Empties the screen's followers and hides every filled slot of the screen.
    void ReleaseScreen();
};
